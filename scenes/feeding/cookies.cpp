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
/// The plate's middle, as its picture draws it.
constexpr Circle kPlateMiddle{{155, 118}, 40};
constexpr Vec2 kPlateInOven{300, 106};
/// The oven's open mouth, from its left wall to its right and from its floor to its top, as its picture draws it.
constexpr Rect kOvenMouth{30, 80, 235, 175};
constexpr Vec2 kProxyInOven{570, 399};
constexpr float kBakingSeconds = 6;

// Where the hint hand stands to point at the oven's door, and at the plate on the table.
constexpr Vec2 kHintAtOven{482, 364};
constexpr Vec2 kHintAtPlate{89, 269};

/// A plate let go short of its spot flies back, and so does the proxy that bears its marker, which then says so.
auto flyBack(Sprite* proxy, Vec2 home, Marker marker) {
    return [proxy, home, marker] { toolReturn(proxy, sequence(moveTo(0.6f, home), fadeToMarker(0.1f, marker))); };
}

void hintOven(HintHand* hand, float secondsUntilShown) {
    hand->perform(kHintAtOven, beckon());
    hand->after(secondsUntilShown, show());
}

}  // namespace

auto Eating_View::cookieTools() -> std::vector<Row> {
    Sprite* proxy = table.touchProxy;
    // The plate is carried by its layer, with the proxy that bears its marker at the finger. Its test is the scene's
    // own because its first move, not its pick, ends the hint that the pick puts up, and the proxy rides along.
    const auto plate = [this](Vec2 home) {
        return Tool{.thumb = table.plate,
                    .inHand = table.plate,
                    .home = home,
                    .grip = kPlateFromFinger,
                    .end = {.drawn = kPlateMiddle},
                    .layer = table.plateLayer};
    };
    const auto plateWaits = [this, proxy](CookieStage when, Marker marker) {
        return [this, proxy, when, marker](Vec2 point) {
            return cookieStage == when && opacityMarker(proxy) == marker && table.plate->contains(inPlateLayer(point));
        };
    };

    std::vector<Row> rows{
        row(plate({}),
            Contact{.check =
                        [this](Vec2 finger) {
                            carryPlate(finger);
                            return game::touchesTarget(table.plate, {.drawn = kPlateMiddle},
                                                       Target::partOf(table.oven, kOvenMouth));
                        },
                    .reached = std::bind_front(&Eating_View::bake, this)},
            {.way = kLayerFliesBack,
             .voices = {kClick},
             .picked = [this](Vec2) { graspPlate(Marker::held); },
             .letGo =
                 [this, back = flyBack(proxy, kTouchProxyAt, Marker::ready)] {
                     back();
                     hintAtOven();
                 },
             .takenAt = plateWaits(CookieStage::bake, Marker::ready),
             .ridesWhereTaken = true,
             .endsTheHint = false,
             .follows = whileHeld(proxy)}),
        // Taken out of the oven, it follows the finger only a moment after the touch.
        row(plate(kPlateInOven),
            Contact{.check =
                        [this](Vec2 finger) {
                            carryPlate(finger);
                            return game::touchesTarget(table.plate, {.drawn = kPlateMiddle},
                                                       {table.servingSpot, kServingRadius});
                        },
                    .reached = std::bind_front(&Eating_View::serve, this)},
            {.way = kLayerFliesBack,
             .voices = {kClick},
             .picked =
                 [this, proxy](Vec2) {
                     graspPlate(kPlateGrasped);
                     table.ovenDoor->after(0.3f, [proxy] { mark(proxy, kPlateComingOut); });
                 },
             .letGo = flyBack(proxy, kProxyInOven, Marker::used),
             .takenAt = plateWaits(CookieStage::takeOut, Marker::used),
             .ridesWhereTaken = true,
             .endsTheHint = false,
             .follows = [proxy] { return opacityMarker(proxy) == kPlateComingOut; },
             .goesHome = [this] { return isOutOfSight(table.plate); }}),
    };
    // From front to back, where they overlap.
    for (std::size_t i = table.cookies.size(); i-- > 0;) rows.push_back(cookieRow(i));
    return rows;
}

/// The cookie picked last follows every finger until it is eaten.
auto Eating_View::cookieRow(std::size_t i) -> Row {
    Sprite* cookie = table.cookies[i];
    return row({.thumb = cookie, .inHand = cookie, .home = kCookiesAt[i] + kReturnLift, .end = {.allInk = true}},
               Reach{.targets = table.mouthDrawn(), .reached = [this, i](std::size_t) { return feedCookie(i); }},
               {.way = kBackToItsPlace,
                .voices = {kClick},
                .takenAt =
                    [this, cookie](Vec2 point) {
                        return cookieStage == CookieStage::feed && cookie->contains(inPlateLayer(point));
                    },
                .ridesWhereTaken = true,
                .ready = Ready::whenMarked,
                .follows = always,
                .goesHome = [cookie] { return goesHomeWhenReleased(cookie); }});
}

void Eating_View::startCookies() {
    table.plate->run(moveTo(0.5f, kPlateAt));
    for (std::size_t i = 0; i < kCookiesAt.size(); ++i) table.cookies[i]->run(moveTo(0.5f, kCookiesAt[i]));
    toolSlide({table.oven, table.ovenDoor}, sequence(delay(0.5f), moveTo(0.5f, kOvenAt)));
    pointRight(table.hintHand);
    hintOven(table.hintHand, 0.5f);
    cookieStage = CookieStage::openOven;
}

void Eating_View::touchCookies(Vec2 point) {
    if (cookieStage == CookieStage::openOven && table.ovenDoor->contains(point)) openOven();
}

// The plate and the cookies are tested where they stand in their layer.
Vec2 Eating_View::inPlateLayer(Vec2 point) const {
    return table.plateLayer->transform().inverse().value().apply(point);
}

void Eating_View::openOven() {
    audio().play("button_touch.mp3");
    mark(table.ovenDoor, Marker::held);
    table.ovenDoor->setImage("oven_open_door.png");
    hintAtOven();
    cookieStage = CookieStage::bake;
}

/// From the plate on the table into the open oven, as the plate's pick points the other way.
void Eating_View::hintAtOven() {
    hintDrag(table.hintHand, kHintAtPlate, {516, 361}, 0.5f);
}

void Eating_View::graspPlate(Marker marker) {
    mark(table.touchProxy, marker);
    table.ovenDoor->setImage("oven_open_door.png");
    hintDrag(table.hintHand, {516, 400}, kHintAtPlate, 0.5f);
}

void Eating_View::carryPlate(Vec2 point) {
    table.hintHand->dismiss();
    carry(table.touchProxy, point);
}

Did Eating_View::bake() {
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
    return Did::done;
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

Did Eating_View::serve() {
    cookieStage = CookieStage::feed;
    table.plateLayer->setPosition({});
    mark(table.touchProxy, kPlateServed);
    table.ovenDoor->setImage("oven_close_door.png");
    audio().play("bubble_pop.mp3");
    Appreciation();
    toolSlide({table.ovenDoor, table.oven}, sequence(delay(0.5f), moveTo(0.5f, {1500, kOvenAt.y})));
    hintDrag(table.hintHand, kHintAtPlate, {332, 576}, 1);
    burst(this, {"progressDoneParticles_final_edit.plist"}, {188, 284});
    return Did::done;
}

Did Eating_View::feedCookie(std::size_t index) {
    Sprite* cookie = table.cookies[index];
    burst(this, {.effect = "eating.plist", .sound = "eat.mp3"}, {384, 578});
    audio().play("yummy.mp3");
    mark(cookie, Marker::used);  // or one that was eaten without a pick could be picked as it shrinks, and count twice
    cookie->setPosition(kEatenAt);
    cookie->run(scaleTo(0.5f, 0));
    react(Reaction::ate);
    if (++cookiesEaten < table.cookies.size()) return Did::done;

    Appreciation();
    table.cookieDirt->run(fadeIn(0.5f));
    reactLater(Reaction::dirtyFace, 1);
    table.plate->run(moveBy(0.5f, kParkedLeft));
    return Did::done;
}

}  // namespace game
