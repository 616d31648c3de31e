// The two masks, the shampoo, and the rinse after each.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

constexpr int kCovered = 220;  // opacities
constexpr int kRinsed = 30;
constexpr float kEnoughHairRinse = 80;

constexpr Vec2 kShowerRose{-20, 140};
constexpr Vec2 kCrown{320, 916};
constexpr Vec2 kShampooPoursAt{412.67f, 872.78f};

}  // namespace

void Spa_view::dragBrush(Vec2 /*point*/) {
    const bool onFace = present == Stage::faceMask;
    Sprite* mask = onFace ? room.faceMask : room.tummyMask;
    if (mask->opacity() < kCovered && room.progressBar->percent() < kEnough) return;

    mask->setOpacity(255);
    finishRub(onFace ? Effect::face : Effect::tummy, onFace ? 1 : 0.5f);
    room.maskBrush->run(sequence(room.maskBrush.goHome(0.7f), together(room.maskBrush.leave(), cue(Sfx::slide))));
    room.maskBowl->after(0.7f, room.maskBowl.leave());
    room.shower.enter(3, cue(Sfx::slide));
    room.progressBack.enter(3.1f);
}

void Spa_view::dragShower(Vec2 point) {
    room.showerWater->setPosition(point + kShowerRose);
}

void Spa_view::dragShowerOverFace(Vec2 point) {
    dragShower(point);
    Sprite* mask = room.faceMask;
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

void Spa_view::dragShampoo(Vec2 /*point*/) {
    const spa::Tool& bottle = room.shampooBottle;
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
    room.soapBubbles->setPosition(point);
}

bool Spa_view::latherBubble(std::size_t bubble, bool /*rubbed*/) {
    Sprite* lather = room.bubbles[bubble];
    if (lather->opacity() < kCovered || room.progressBar->percent() < kEnough) return false;
    finishLather(lather);
    return true;
}

void Spa_view::finishLather(Sprite* bubble) {
    bubble->setOpacity(255);
    room.shampooBlob->setVisible(false);
    finishRub(Effect::hair, 0.5f);
    const spa::Tool& hand = room.shampooHand;
    hand->after(0.5f, sequence(hand.goHome(0.7f), together(hand.leave(), cue(Sfx::slide))));
    room.shower.enter(3, cue(Sfx::slide));
    room.progressBack.enter(4);
}

bool Spa_view::rinseBubble(std::size_t bubble, bool /*rubbed*/) {
    if (room.bubbles[bubble]->opacity() > kRinsed || room.progressBar->percent() < kEnoughHairRinse) return false;
    finishHairRinse();
    return true;
}

void Spa_view::finishHairRinse() {
    for (Sprite* bubble : room.bubbles) bubble->setVisible(false);
    finishRub(Effect::hair, 0.5f);
    room.shower->after(0.5f, sequence(room.shower.goHome(0.7f), together(room.shower.leave(), cue(Sfx::slide)),
                                      hint(Hint::tapSteamBox)));
}

}  // namespace game
