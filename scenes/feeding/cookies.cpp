// The plate goes into the oven and comes out again, and the baby eats its three cookies.

#include "engine/engine.h"
#include "scenes/feeding/eating_view.h"
#include "scenes/feeding/hints.h"

namespace game {

using namespace feeding;

namespace {

// In the plate's layer. A cookie that has been let go comes back a little higher than it first lay.
constexpr Vec2 kPlateAt{173, 223};
constexpr std::array<Vec2, 3> kCookiesAt{{{126, 224}, {202, 250}, {202, 204}}};
constexpr Vec2 kReturnLift{0, 10};
/// Where an eaten cookie goes in, in the plate's layer.
constexpr Vec2 kEatenAt{395, 562};

constexpr Vec2 kOvenAt{564, 377};
constexpr Vec2 kPlateFromFinger{-174, -295};
constexpr Rect kInsideOven{511, 380, 100, 100};
constexpr Vec2 kPlateInOven{300, 106};
constexpr Vec2 kProxyInOven{570, 399};
constexpr Rect kServingSpot{181, 291, 100, 100};
constexpr float kBakingSeconds = 6;

// Where the hint hand stands to point at the oven's door, and at the plate on the table.
constexpr Vec2 kHintAtOven{482, 364};
constexpr Vec2 kHintAtPlate{89, 269};

void hintOven(HintHand* hand, float secondsUntilShown) {
    hand->perform(kHintAtOven, beckon());
    hand->after(secondsUntilShown, show());
}

}  // namespace

void Eating_View::startCookies() {
    table.plate->run(moveTo(0.5f, kPlateAt));
    for (std::size_t i = 0; i < kCookiesAt.size(); ++i) table.cookies[i]->run(moveTo(0.5f, kCookiesAt[i]));
    toolSlide({table.oven, table.ovenDoor}, sequence(delay(0.5f), moveTo(0.5f, kOvenAt)));
    pointRight(table.hintHand);
    hintOven(table.hintHand, 0.5f);
    cookieStage = CookieStage::openOven;
}

void Eating_View::touchCookies(Vec2 point) {
    const Vec2 pointOnPlate = table.plateLayer->transform().inverse().value().apply(point);
    const bool onPlate = table.plate->contains(pointOnPlate);
    const Marker plateState = opacityMarker(table.touchProxy);
    switch (cookieStage) {
        case CookieStage::idle: break;
        case CookieStage::openOven:
            if (table.ovenDoor->contains(point)) openOven();
            break;
        case CookieStage::bake:
            if (onPlate && plateState == Marker::ready) graspPlate(Marker::held);
            break;
        case CookieStage::takeOut:
            if (!onPlate || plateState != Marker::used) break;
            graspPlate(kPlateGrasped);
            table.ovenDoor->after(0.3f, [proxy = table.touchProxy] { mark(proxy, kPlateComingOut); });
            break;
        case CookieStage::feed: pickCookie(pointOnPlate); break;
    }
}

void Eating_View::openOven() {
    audio().play("button_touch.mp3");
    mark(table.ovenDoor, Marker::held);
    table.ovenDoor->setImage("oven_open_door.png");
    hintDrag(table.hintHand, kHintAtPlate, {516, 361}, 0.5f);
    cookieStage = CookieStage::bake;
}

void Eating_View::graspPlate(Marker marker) {
    mark(table.touchProxy, marker);
    audio().play("button_touch.mp3");
    table.ovenDoor->setImage("oven_open_door.png");
    hintDrag(table.hintHand, {516, 400}, kHintAtPlate, 0.5f);
}

void Eating_View::carryPlate(Vec2 point) {
    table.hintHand->dismiss();
    carry(table.plateLayer, point + kPlateFromFinger);
    carry(table.touchProxy, point);
}

void Eating_View::dragPlateToOven(Vec2 point) {
    carryPlate(point);
    if (!table.touchProxy->meets(kInsideOven)) return;

    audio().play("tool_pick_up.mp3");
    audio().play("NFF-clock-tick.mp3");
    table.touchProxy->setPosition(kProxyInOven);
    mark(table.touchProxy, Marker::used);
    table.plateLayer->setPosition(kPlateInOven);
    mark(table.ovenDoor, Marker::used);
    table.ovenDoor->setImage("oven_close_door.png");

    runClock();
    hintOven(table.hintHand, 5.5f);
    scheduleOnce(&Eating_View::Cookie_baked, 2.5f);
    after(kBakingSeconds, [this] {
        cookieStage = CookieStage::takeOut;
        audio().stopAll();
        audio().play("oven_ready.mp3");
    });
}

void Eating_View::releasePlate() {
    flyHome(table.touchProxy, kTouchProxyAt);
    toolReturn(table.plateLayer, moveTo(0.6f, {}));
}

void Eating_View::runClock() {
    table.clockLayer->run(moveTo(0.5f, {}));
    table.clockMinuteHand->after(0.5f, rotateBy(5, 360));
    table.clockHourHand->after(0.5f, rotateBy(5, 15));
    table.clockLayer->run(forever(delay(0.5f), jumpBy(0.5f, {}, 20, 2)));
    table.clockLayer->after(kBakingSeconds, moveTo(0.5f, kParkedLeft));
}

void Eating_View::Cookie_baked() {
    for (Sprite* cookie : table.cookies) cookie->setImage("eating_oven_cookie.png");
}

void Eating_View::dragPlateToTable(Vec2 point) {
    carryPlate(point);
    if (!table.touchProxy->meets(kServingSpot)) return;

    cookieStage = CookieStage::feed;
    table.plateLayer->setPosition({});
    mark(table.touchProxy, kPlateServed);
    table.ovenDoor->setImage("oven_close_door.png");
    audio().play("bubble_pop.mp3");
    Appreciation();
    toolSlide({table.ovenDoor, table.oven}, sequence(delay(0.5f), moveTo(0.5f, {1500, kOvenAt.y})));
    hintDrag(table.hintHand, kHintAtPlate, {332, 576}, 1);
    burst(this, {"progressDoneParticles_final_edit.plist"}, {188, 284});
}

void Eating_View::pickCookie(Vec2 pointOnPlate) {
    // From front to back, where they overlap.
    for (std::size_t i = table.cookies.size(); i-- > 0;) {
        if (!canPick(table.cookies[i], pointOnPlate)) continue;
        heldCookie = i;
        return pickUp(table.cookies[i]);
    }
}

void Eating_View::dragCookie(Vec2 point) {
    Sprite* cookie = table.cookies[*heldCookie];
    carry(cookie, point);
    // Its picture is far taller than the cookie drawn in it, so it counts only where it is seen at the mouth.
    if (!kBabyMouth.contains(table.plateLayer->transform().apply(cookie->box()).centre())) return;

    burst(this, {.effect = "eating.plist", .sound = "eat.mp3"}, {384, 578});
    audio().play("yummy.mp3");
    mark(cookie, Marker::used);  // or one that was eaten without a pick could be picked as it shrinks, and count twice
    cookie->setPosition(kEatenAt);
    cookie->run(scaleTo(0.5f, 0));
    heldCookie.reset();
    react(Reaction::ate);
    if (++cookiesEaten < table.cookies.size()) return;

    Appreciation();
    table.cookieDirt->run(fadeIn(0.5f));
    reactLater(Reaction::dirtyFace, 1);
    table.plate->run(moveBy(0.5f, kParkedLeft));
}

void Eating_View::releaseCookie() {
    Sprite* cookie = table.cookies[*heldCookie];
    if (!goesHomeWhenReleased(cookie)) return;
    toolReturn(cookie,
               sequence(moveTo(0.5f, kCookiesAt[*heldCookie] + kReturnLift), fadeToMarker(0.5f, Marker::ready)));
}

// Let go out of sight, the baked plate goes back into the oven, to be taken out again.
void Eating_View::releaseBakedPlate() {
    audio().play("tool_fly_back.mp3");
    toolReturn(table.plateLayer, moveTo(0.6f, kPlateInOven));
    toolReturn(table.touchProxy, sequence(moveTo(0.6f, kProxyInOven), fadeToMarker(0.1f, Marker::used)));
}

}  // namespace game
