/*
 * Builds the props that chore scenes share and plays their hints, sounds and praise. Free
 * functions place the hidden sprites, hit boxes, rings, ticks and bars, while the Chores methods
 * add the bar's frame and the hand to the scene and drive the hand. addHintHand has to run before
 * showHint or pickEffects, which both go straight to hintHand.
 */
#include "scenes/common/chores.h"

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/common/feedback.h"
#include "scenes/common/tools.h"

namespace game {
namespace {

constexpr Vec2 kBarAt{718.8f, 603.04f};

// "Fantastic" is meant to come twice as often as the others.
}  // namespace

// The row is taken by value, so forcing it hidden leaves the caller's own row unchanged.
Sprite* placeHidden(Node* layer, Placement row) {
    row.hidden = true;
    return place(layer, row);
}

Sprite* addProxy(Node* layer, Vec2 at, Scale scale) {
    return hitProxy(layer, {.image = "Gen_efault.png", .at = at, .scale = scale});
}

Sprite* addRing(Node* layer, Vec2 at, bool hidden) {
    Sprite* ring = place(layer, {.image = "Round.png", .at = at, .hidden = hidden});
    // A full turn takes 5 seconds, which is 72 degrees a second.
    ring->run(forever(rotateBy(5, 360)));
    return ring;
}

Sprite* addTick(Node* layer, Vec2 at, int z, float scale) {
    return place(layer, {.image = "right_img.png", .at = at, .z = z, .scale = scale, .hidden = true});
}

ProgressBar* addBar(Node* layer) {
    return place<ProgressBar>(layer, {"progress_bar_top.png", kBarAt, 200}, ProgressBar::Fills::upwards);
}

void Chores::addProgressBack() {
    // Parked at x = 718.8 + 500 = 1218.8. Frame and bar share z 200, so the order of adding
    // decides which is drawn on top.
    progressBack = place(this, {"progress_bar_back.png", kBarAt + kRight, 200});
}

void Chores::addHintHand() {
    hintHand = place<HintHand>(this, {.image = "Hand_Indicator.png",
                                      .at = {2227.1548f, 319.2f},
                                      .z = 100,
                                      .rotation = kPointsUpLeft.rotation,
                                      .hidden = true});
}

void Chores::showHint(const ChoreHint& hint) {
    hintHand->pose(hint.pose);
    // With a target, the hand glides for the default 1 second and takes 0.5 seconds to return
    // unseen. Without one, it is shown and hidden for 0.5 seconds each.
    if (hint.to) {
        hintHand->lead(hint.from, *hint.to, {.unseen = 0.5f});
    } else {
        hintHand->blinkAt(hint.from, 0.5f);
    }
}

void Chores::pickEffects() {
    audio().play("button_touch123.mp3");
    // The hand keeps its last gesture, so HintHand::resume can bring this hint back.
    hintHand->dismiss();
}

void Chores::sparkle(Vec2 at, float scale) {
    burst(this, {.effect = "Gen_Par.plist", .z = 5000, .scale = scale, .sound = "particles_sound.mp3"}, at);
}

void Chores::celebrate(Vec2 at, float scale, float secondsUntilPraise) {
    sparkle(at, scale);
    scheduleOnce(&Chores::rendomsound, secondsUntilPraise);
}

// NOLINTBEGIN(readability-convert-member-functions-to-static): the scheduler keeps its timers by method.
void Chores::rendomsound() {
    praiseSound(Praise::chores);
}

void Chores::ToolCome_Sound() {
    audio().play("tool_aayu.mp3");
}

void Chores::ToolBack_Sound() {
    audio().play("Pachhu_gayu.mp3");
}
// NOLINTEND(readability-convert-member-functions-to-static)

void Chores::View_End_Method() {
    burst(this, {.effect = "View_End.plist", .z = 5000, .sound = "particles_sound.mp3"}, kScreenCentre);
    audio().play("cheer.mp3");
    scheduleOnce(&Chores::rendomsound, kPraiseDelay);
}

}  // namespace game
