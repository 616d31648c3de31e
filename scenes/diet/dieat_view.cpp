/*
 * Opens the diet scene and gives its meals their common hints, praise, mother's animations and
 * timed stage changes. A hint is stored as a path and led by the hand when its timer fires; a new
 * hint first dismisses the one before. Meals hand their own stage field to proceed() or moveOn(),
 * which change it in place.
 */
#include "scenes/diet/dieat_view.h"
#include "engine/engine.h"
#include "scenes/common/feedback.h"

namespace game {

using namespace diet;

namespace {

constexpr TopBarRules kTopBar{
    .nextLevel = 4,
    .buttons = {{TopButton::exit, {"dieat_level.png", {80, 960}}},
                {TopButton::moreGames, {"dieat_more-games.png", {180, 960}}},
                {TopButton::next, {.image = "dieat_next.png", .at = {380, 960}, .hidden = true}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {280, 960}}}},
    .order = {TopButton::next, TopButton::moreGames, TopButton::exit, TopButton::levelGrid},
};

// "Perfect" is meant to come twice as often as the others.
constexpr Burst kSuccess{
    .effect = "FINAL_DONUT_MAIN.plist", .z = 10, .scale = 0.5f, .seconds = 0.5f, .sound = "coloring_selected.mp3"};

}  // namespace

ScenePtr dieat_view::createScene() {
    return Scene::of<dieat_view>("dieat_view");
}

// Members are initialised in the order of the header, not of this list: kitchen must stay declared
// above menu, because fruitMeal() copies apple pointers out of it.
dieat_view::dieat_view()
    : Activity("DietView", kTopBar),
      kitchen(buildProps(this)),
      menu{fruitMeal(), sandwichMeal(), juiceMeal(), milkMeal(), soupMeal()} {
    addTopBar();

    all_button_come();
    juice_random();
    scheduleOnce(&dieat_view::random_popup, 1);
}

void dieat_view::hint(Hint path, float delay) {
    dismissHint();
    hintFrom = path.from;
    hintTo = path.to;
    scheduleOnce(&dieat_view::callhandpointer, delay);
}

void dieat_view::callhandpointer() {
    kitchen.hintHand->lead(hintFrom, hintTo, {});
}

void dieat_view::hintTap(Vec2 at, float delay) {
    // Also drops a path hint still waiting, whose timer would otherwise take the hand away from
    // this tap.
    dismissHint();
    kitchen.hintHand->perform(at, pulse(0.5f, 0.7f, 0.8f));
    kitchen.hintHand->after(delay, show());
}

void dieat_view::dismissHint() {
    // A hint still to come would point at a step that a quick child has already done.
    unschedule(&dieat_view::callhandpointer);
    kitchen.hintHand->dismiss();
}

void dieat_view::turnHand(float degrees) {
    kitchen.hintHand->setRotation(degrees);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): the scheduler keeps its timers by method.
void dieat_view::appreciate_sound() {
    praiseSound(Praise::diet);
}

void dieat_view::praiseAfter(float delay) {
    scheduleOnce(&dieat_view::appreciate_sound, delay);
}

void dieat_view::successBurst(Vec2 at) {
    burst(this, kSuccess, at);
    praiseAfter(0.1f);
}

void dieat_view::chew(float seconds) {
    Skeleton* mother = kitchen.motherSkeleton;
    mother->setAnimation(0, "diet-view-eating");
    mother->after(seconds, [mother] { mother->setAnimation(0, "diet-view-brething"); });
}

void dieat_view::sip(float seconds) {
    kitchen.drinkSkeleton->setVisible(true);
    kitchen.drinkSkeleton->after(seconds, hide());
}

void dieat_view::proceed(Stage& stage, Stage busy, float seconds, Stage next) {
    // Set before the wait, so that the step already counts as busy during those seconds.
    stage = busy;
    moveOn(stage, seconds, next);
}

void dieat_view::moveOn(Stage& stage, float seconds, Stage next) {
    // The stage is captured by reference, so it must be a field of the view and not a local. The
    // next stage is written whatever the field holds by then.
    after(seconds, [&stage, next] { stage = next; });
}

}  // namespace game
