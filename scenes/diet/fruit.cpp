/*
 * Serves three apples, which are dragged to the mother's mouth one at a time. A drop starts
 * eatApple(), whose bites end by hiding the apple, while apple_finish() polls until none is
 * visible and then closes the meal.
 */
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr std::array<Vec2, 3> kApplesAt{{{399, 227}, {404, 181}, {478, 199}}};
constexpr Hint kAppleHint{{346, 232}, {375, 500}};
constexpr Vec2 kAtHerMouth{464, 497};
// The apple itself.
constexpr Circle kApple{{54, 52}, 22};

}  // namespace

Meal dieat_view::fruitMeal() {
    std::vector<Drag> drags;
    for (std::size_t index = 0; index < kApplesAt.size(); ++index) {
        Sprite* apple = kitchen.apples[index];
        // She eats one at a time.
        drags.push_back(drag(Stage::appleWaits, Stage::appleHeld, Stage::appleHeld, {apple, kApplesAt[index], {kApple}},
                             onto(mouth(), [this, apple] { eatApple(apple); }), kFliesHintingSooner,
                             {kAppleHint, &applesEaten}, ofGroup(kitchen.apples, apple)));
    }
    return recipe(fruitStage, &dieat_view::beginFruit, 1, {}, std::move(drags));
}

// Plate and apples travel for the one second that fruitMeal() names as the arrival time, and the
// hint is due a second after they land.
void dieat_view::beginFruit() {
    hint(kAppleHint, 2);
    kitchen.fruitPlate->run(coming(moveTo(1, {425, 202})));
    for (std::size_t index = 0; index < kApplesAt.size(); ++index) {
        kitchen.apples[index]->run(moveTo(1, kApplesAt[index]));
    }
}

void dieat_view::eatApple(Sprite* apple) {
    ++applesEaten;
    // A drop need not land exactly here, so the apple is set in place before the bites, which step
    // left to x 451, 439 and 424.
    apple->setPosition(kAtHerMouth);
    apple->run(sequence(bite(apple, "apple-Ani-1.png", kAtHerMouth - Vec2{13, 0}),
                        bite(apple, "apple-Ani-2.png", kAtHerMouth - Vec2{25, 0}),
                        bite(apple, "apple-Ani-3.png", kAtHerMouth - Vec2{40, 0}), delay(0.5f), hide()));
    chew(2);
    praiseAfter(2);
    scheduleEvery(&dieat_view::apple_finish, 0.1f);
    moveOn(fruitStage, 2, Stage::appleWaits);
}

void dieat_view::apple_finish() {
    // An apple still on the plate is visible too, so the poll runs on until the last one is eaten.
    if (std::ranges::any_of(kitchen.apples, &Node::isVisible)) return;
    unschedule(&dieat_view::apple_finish);
    kitchen.fruitPlate->run(going(easeBackOut(moveTo(0.5f, {-200, 202}))));
    // Outlasts the plate's half-second exit by a tenth.
    endMeal(0.6f);
    fruitStage = Stage::fruitServed;
}

}  // namespace game
