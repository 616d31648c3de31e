/*
 * Runs the milk meal as a chain of three drags: bottle to glass, straw to glass, glass to mouth.
 * Each drag's step starts animations, and the delays around them are matched by hand to their
 * lengths, so changing one means changing the others. The filling, straw and draining methods also
 * serve the juice meal.
 */
#include "engine/engine.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr Vec2 kBottleAt{197, 251};
constexpr Vec2 kGlassAt{570, 250};
constexpr Vec2 kStrawAt{195, 145};

constexpr Hint kBottleHint{{195, 420}, {562, 436}};
constexpr Hint kStrawHint{{189, 228}, {531, 422}};
// The glass rides from where the hand takes it, left of its middle: the hint ends with the straw's open end between
// her lips.
constexpr Hint kGlassHint{{475, 246}, {453, 343}};

// The bottle's mouth and neck, in its picture, which pour wherever they are over the glass, however low its belly
// hangs.
constexpr Rect kBottleMouth = Rect::between({54, 300}, {115, 368});

}  // namespace

Meal dieat_view::milkMeal() {
    Sprite* glass = kitchen.milkGlass;
    // The straw's tip is worked out while this list is built, so the props must exist by then. The
    // bottle's drag ends in pouringMilk, and it is pourMilk that moves on to milkStrawWaits; the
    // straw's ends directly in milkWaits, where the glass can be taken.
    std::vector<Drag> drags{
        drag(Stage::milkBottleWaits, Stage::milkBottleHeld, Stage::pouringMilk,
             {kitchen.milkBottle, kBottleAt, {.inkIn = kBottleMouth}},
             onto(Target::spaceOf(glass, kOverTheGlass), [this] { pourMilk(); }), kFliesHintingSooner, {kBottleHint}),
        drag(Stage::milkStrawWaits, Stage::milkStrawHeld, Stage::milkWaits,
             {kitchen.milkStrawButton, kStrawAt, {kStrawEnd}},
             onto(Target::spaceOf(glass, kInTheGlass),
                  [this] { putStrawIn(kitchen.milkStrawButton, kitchen.milkStraw, kGlassHint); }),
             kSnaps, {kStrawHint}, {.heldRotation = kStrawHeld}),
        drag(Stage::milkWaits, Stage::milkHeld, Stage::milkServed, {glass, kGlassAt, {strawTip(kitchen.milkStraw)}},
             onto(mouth(), [this] { drinkMilk(); }), kSnaps, {kGlassHint}),
    };
    return recipe(milkStage, &dieat_view::beginMilk, 2.6f, {}, std::move(drags));
}

void dieat_view::beginMilk() {
    turnHand(kPointingDown);
    // The props start at 1.6 and slide for 1 second, so the hint comes as they land, at 2.6, the
    // arrival time given to recipe.
    hint(kBottleHint, 2.6f);
    kitchen.milkBottle->after(1.6f, coming(slideTo(kBottleAt)));
    kitchen.milkGlass->after(1.6f, slideTo(kGlassAt));
}

void dieat_view::pourMilk() {
    hint(kStrawHint, 5.2f);
    kitchen.milkBottle->setPosition({440, 353});
    // The pour takes 3.2 seconds and leaving takes 1, so the straw comes at 4.2. Its slide ends at
    // 5.2, when the hint and the next stage are due.
    kitchen.milkBottle->run(sequence(pouring("milk.png", "milk-Ani-%d.png", 10), leavingBy(kBottleAt)));
    fillGlass(kitchen.milkInGlass);
    kitchen.milkStrawButton->after(4.2f, coming(slideTo(kStrawAt)));
    praiseAfter(2.7f);
    moveOn(milkStage, 5.2f, Stage::milkStrawWaits);
}

void dieat_view::drinkMilk() {
    kitchen.milkGlass->setPosition(kGlassAtHerMouth - Vec2{0, 5});
    drain(kitchen.milkInGlass, "delicious.mp3");
    // The glass is empty at 0.2 + 5 = 5.2 seconds; two half-second moves then end at 6.2, the time
    // given to endMeal.
    kitchen.milkGlass->after(5.2f, sequence(moveTo(0.5f, {205, 246}), going(moveTo(0.5f, {1200, 251}))));
    endMeal(6.2f);
}

void dieat_view::fillGlass(Sprite* drink) {
    drink->after(1.6f, sequence(show(), scaleTo(1.5f, 1)));
}

void dieat_view::putStrawIn(Sprite* loose, Sprite* inGlass, Hint next) {
    turnHand(kPointingRight);
    hint(next, 0.1f);
    audio().play("coloring_selected.mp3");
    // The loose straw is swapped for one that is a child of the glass, so it travels with the
    // glass from here on.
    loose->setVisible(false);
    inGlass->setVisible(true);
    praiseAfter(0.1f);
}

void dieat_view::drain(Sprite* drink, const char* verdict) {
    sip(5.3f);
    // Filling ended at full width; starting from 0.9 here lets only the height shrink.
    drink->setScale({0.9f, 1});
    drink->after(0.2f, sequence(withSound("drink.mp3", scaleTo(5, {0.9f, 0})), sound(verdict), hide()));
}

}  // namespace game
