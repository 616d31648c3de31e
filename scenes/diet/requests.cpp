/*
 * Runs the round of requests. random_popup asks for a meal that has not been asked for yet,
 * chooseMeal clears the buttons away and starts that meal, and endMeal either brings the buttons
 * back with the next request or starts the finale. mealAsked carries the progress between them,
 * and chosenMeal tells all_button_go how the buttons leave.
 */
#include "engine/engine.h"
#include "scenes/common/feedback.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr float kButtonsY = 70;
constexpr const char* kWhoosh = "woosh-03.mp3";

// Seconds to wait, then seconds to sink. Buttons right of the chosen one go at once; it and those
// to its left follow later. For meal 2, button 0 waits 1.4 and is gone at 1.6.
struct Exit {
    float delay;
    float seconds;
};

/// How each button leaves the table: a row for each meal that may have been chosen.
constexpr Exit kButtonExits[kMeals][kMeals] = {
    {{1.0f, 0.2f}, {0, 0.8f}, {0, 0.6f}, {0, 0.4f}, {0, 0.2f}},
    {{1.0f, 0.2f}, {0.8f, 0.2f}, {0, 0.6f}, {0, 0.4f}, {0, 0.2f}},
    {{1.4f, 0.2f}, {1.2f, 0.2f}, {1.0f, 0.2f}, {0, 0.4f}, {0, 0.2f}},
    {{1.6f, 0.2f}, {1.4f, 0.2f}, {1.2f, 0.2f}, {1.0f, 0.4f}, {0, 0.2f}},
    {{1.8f, 0.2f}, {1.6f, 0.2f}, {1.4f, 0.2f}, {1.2f, 0.2f}, {1.0f, 0.2f}},
};
constexpr int kSoup = 4;

}  // namespace

void dieat_view::random_popup() {
    const int meal = chance().between(0, kMeals - 1);
    // Draws again until it hits an unasked meal, so at least one must be left or it would go on
    // forever; endMeal checks that first. The retry goes through the scheduler rather than calling
    // itself.
    if (mealAsked[meal]) return scheduleOnce(&dieat_view::random_popup, 0.00001f);

    mealAsked[meal] = true;
    kitchen.mealPopups[meal]->run(withSound("pop_up_open.mp3", scaleTo(1, 1)));
    // The stage turns to asked only when the popup has finished its second of growing.
    after(1, [this, meal] { *menu[meal].stage = Stage::asked; });
}

void dieat_view::chooseMeal(int meal) {
    // Must be set before all_button_go runs, 0.1 seconds from now, as that picks its row by it.
    chosenMeal = meal;
    audio().play("item_selection_1.mp3");
    kitchen.mealPopups[meal]->run(withSound("pop_up_close.mp3", scaleTo(1, 0)));
    kitchen.mealButtons[meal]->run(sequence(easeBackInOut(rotateTo(0.5f, -180)), easeBackInOut(rotateTo(0.5f, 0))));
    scheduleOnce(&dieat_view::all_button_go, 0.1f);
    menu[meal].begin();
    proceed(*menu[meal].stage, Stage::arriving, menu[meal].arrivalSeconds, Stage::begun);
}

void dieat_view::all_button_go() {
    for (int button = 0; button < kMeals; ++button) {
        const Exit exit = kButtonExits[chosenMeal][button];
        const Action sink = easeBackIn(moveTo(exit.seconds, {kButtonX[button], kButtonsAway}));
        // Soup's own button whooshes after it has sunk; in every other case the sound starts with
        // the move.
        const bool soundsLate = chosenMeal == kSoup && button == kSoup;
        kitchen.mealButtons[button]->after(exit.delay,
                                           soundsLate ? sequence(sink, sound(kWhoosh)) : withSound(kWhoosh, sink));
    }
}

void dieat_view::all_button_come() {
    for (int button = 0; button < kMeals; ++button) {
        // All set off together, but the leftmost arrives after 0.2 seconds and the last after 1.
        const float seconds = 0.2f * static_cast<float>(button + 1);
        kitchen.mealButtons[button]->run(
            withSound(kWhoosh, easeBackOut(moveTo(seconds, {kButtonX[button], kButtonsY}))));
    }
}

void dieat_view::endMeal(float secondsUntilNext) {
    // A meal is marked when it is asked for, not when it is finished, so this count reaches zero
    // as the last meal ends.
    if (std::ranges::count(mealAsked, false) > 0) {
        scheduleOnce(&dieat_view::all_button_come, secondsUntilNext);
        scheduleOnce(&dieat_view::random_popup, secondsUntilNext);
        return;
    }
    scheduleOnce(&dieat_view::end_particle, 0.1f);
    showNext({pulse(0.5f, 0.9f)});
}

void dieat_view::end_particle() {
    burst(this, {.effect = "okicon.plist", .z = 10, .seconds = 5}, {392, 512});
    burst(this, {.effect = "effect_juqing01_star01.plist", .z = 10, .seconds = -1}, {512, 512});
    burst(this, {.effect = "effect_juqing03_star01.plist", .z = 10, .seconds = 5}, {377, 427});
    audio().play("Claping.mp3");
    audio().play("cheer.mp3");
}

}  // namespace game
