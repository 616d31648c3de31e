// The two masks, the shampoo, and the rinse after each.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

constexpr Scrub kPaintMask{.opacityStep = 1, .lastOpacity = 254, .barStep = 0.4};
constexpr Scrub kRinseMask{.opacityStep = -1, .lastOpacity = 1, .barStep = 0.4};
constexpr Scrub kRaiseLather{.opacityStep = 1, .lastOpacity = 249, .barStep = 0.02};
constexpr Scrub kRinseLather{.opacityStep = -2, .lastOpacity = 2, .barStep = 0.04};

constexpr int kCovered = 220;  // opacities
constexpr int kRinsed = 30;
constexpr float kEnoughHairRinse = 80;

constexpr Vec2 kShowerReach{-20, 110};
constexpr Vec2 kShowerRose{-20, 140};
constexpr Vec2 kCrown{320, 916};
constexpr Vec2 kShampooPoursAt{412.67f, 872.78f};

}  // namespace

void Spa_view::dragBrush(Vec2 point) {
    const bool onFace = present == Stage::faceMask;
    Sprite* mask = onFace ? room.faceMask : room.tummyMask;
    room.maskBrush->setPosition(point);
    rub(room.maskBrush.sprite, mask, kPaintMask);
    if (mask->opacity() < kCovered && room.progressBar->percent() < kEnough) return;

    mask->setOpacity(255);
    finishRub(onFace ? Effect::face : Effect::tummy, onFace ? 1 : 0.5f);
    room.maskBrush->run(sequence(room.maskBrush.goHome(0.7f), together(room.maskBrush.leave(), cue(Sfx::slide))));
    room.maskBowl->after(0.7f, room.maskBowl.leave());
    room.shower.enter(3, cue(Sfx::slide));
    room.progressBack.enter(3.1f);
}

void Spa_view::dragShower(Vec2 point) {
    room.shower->setPosition(point);
    room.showerProxy->setPosition(point + kShowerReach);
    room.showerWater->setPosition(point + kShowerRose);
}

void Spa_view::dragShowerOverFace(Vec2 point) {
    dragShower(point);
    Sprite* mask = room.faceMask;
    rub(room.showerProxy, mask, kRinseMask);
    if (mask->opacity() > kRinsed && room.progressBar->percent() < kEnough) return;

    finishMaskRinse(mask, Effect::face);
    room.progressBack.enter(3);
    room.maskBowl.enter(3);
    room.maskBrush.enter(3, cue(Sfx::slide));
    after(4, hint(Hint::brushToTummy));
}

void Spa_view::dragShowerOverTummy(Vec2 point) {
    dragShower(point);
    Sprite* mask = room.tummyMask;
    rub(room.showerProxy, mask, kRinseMask);
    // Unlike the face, the tummy needs both.
    if (mask->opacity() > kRinsed || room.progressBar->percent() < kEnough) return;

    finishMaskRinse(mask, Effect::tummy);
    room.shampooBottle.enter(3, delay(0), hint(Hint::shampooToHair));
}

void Spa_view::finishMaskRinse(Sprite* mask, Effect sparkle) {
    mask->setOpacity(0);
    finishRub(sparkle, 0.5f);
    room.shower->after(0.5f, sequence(room.shower.goHome(0.5f), room.shower.leave()));
}

void Spa_view::dragShampoo(Vec2 point) {
    const Tool& bottle = room.shampooBottle;
    bottle->setPosition(point);
    bottle->setRotation(-30);
    if (!bottle->contains(kCrown)) return;

    advance();
    audio().play("pink_shampoo.mp3");
    sparkleAfter(2, Effect::hair);
    scheduleOnce(&Spa_view::random, 2);
    bottle->run(sequence(moveTo(0.01f, kShampooPoursAt), moveTo(1, kShampooPoursAt + Vec2{0, 20}),
                         moveTo(1, kShampooPoursAt + Vec2{0, -30}), rotateTo(0.5f, 0), bottle.goHome(0.7f),
                         easeBackOut(moveTo(1, bottle.wings))));
    room.shampooBlob->run(scaleTo(2, 1));
    room.shampooHand.enter(5);
    room.progressBack.enter(6.1f);
}

void Spa_view::dragHand(Vec2 point) {
    room.shampooHand->setPosition(point);
    room.soapBubbles->setPosition(point);
    for (Sprite* bubble : room.bubbles) {
        rub(room.shampooHand.sprite, bubble, kRaiseLather);
        if (bubble->opacity() >= kCovered && room.progressBar->percent() >= kEnough) return finishLather(bubble);
    }
}

void Spa_view::finishLather(Sprite* bubble) {
    bubble->setOpacity(255);
    room.shampooBlob->setVisible(false);
    finishRub(Effect::hair, 0.5f);
    const Tool& hand = room.shampooHand;
    hand->after(0.5f, sequence(hand.goHome(0.7f), together(hand.leave(), cue(Sfx::slide))));
    room.shower.enter(3, cue(Sfx::slide));
    room.progressBack.enter(4);
}

void Spa_view::dragShowerOverHair(Vec2 point) {
    dragShower(point);
    for (Sprite* bubble : room.bubbles) {
        rub(room.showerProxy, bubble, kRinseLather);
        if (bubble->opacity() <= kRinsed && room.progressBar->percent() >= kEnoughHairRinse) return finishHairRinse();
    }
}

void Spa_view::finishHairRinse() {
    for (Sprite* bubble : room.bubbles) bubble->setVisible(false);
    finishRub(Effect::hair, 0.5f);
    room.shower->after(0.5f, sequence(room.shower.goHome(0.7f), together(room.shower.leave(), cue(Sfx::slide)),
                                      hint(Hint::tapSteamBox)));
}

}  // namespace game
