#include "engine/engine.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr PickSound kPick{"button_touch.mp3"};

}  // namespace

Meal dieat_view::recipe(Stage& stage, void (dieat_view::*begin)(), float arrivalSeconds, std::vector<Tap> taps,
                        std::vector<Drag> drags) {
    Meal meal{&stage, [this, begin] { (this->*begin)(); }, arrivalSeconds, std::move(taps), {stage, kPick}};
    meal.drags.stock(kitchen.hintHand, std::move(drags));
    return meal;
}

Drag dieat_view::drag(Stage waiting, Stage held, Stage done, Prop prop, Work work, Return way, Again again,
                      Quirks quirks) {
    // The props' pictures are padded, and lie over one another on their plates: each is taken where it is drawn.
    auto takenAt = quirks.takenAt ? std::move(quirks.takenAt) : [sprite = prop.sprite](Vec2 point) {
        return touchesDrawing(sprite, sprite, point);
    };
    return {waiting,
            held,
            done,
            {.thumb = prop.sprite,
             .inHand = prop.sprite,
             .home = prop.home,
             .end = prop.end,
             .companions = std::move(quirks.companions)},
            std::move(work),
            {.way = way.way,
             .picked = std::move(quirks.picked),
             .letGo =
                 [this, again, delay = way.hintAfter] {
                     if (!again.dropsSoFar || *again.dropsSoFar == 0) hint(again.hint, delay);
                 },
             .takenAt = std::move(takenAt),
             // Taken anywhere on it, it rides from there and never jumps from under the finger.
             .ridesWhereTaken = true,
             .heldRotation = quirks.heldRotation,
             .homeRotation = quirks.homeRotation,
             .ready = quirks.ready}};
}

const Drag* dieat_view::heldProp() const {
    return menu[chosenMeal].drags.holding();
}

void dieat_view::onTouchesBegan(Vec2 point) {
    for (int meal = 0; meal < kMeals; ++meal) {
        if (*menu[meal].stage == Stage::asked && kitchen.mealButtons[meal]->contains(point)) return chooseMeal(meal);
    }
    touchMeal(menu[chosenMeal], point);
}

void dieat_view::touchMeal(Meal& meal, Vec2 point) {
    for (const Tap& tap : meal.taps) {
        if (*meal.stage == tap.waiting && tap.on->contains(point)) return tap.then();
    }
    // A hint still to come would point at the prop already in the hand.
    if (meal.drags.pickAt(point)) unschedule(&dieat_view::callhandpointer);
}

void dieat_view::onTouchesMoved(Vec2 point) {
    if (isStirring()) return stir(point);
    menu[chosenMeal].drags.carry(point);
}

void dieat_view::onTouchesEnded(Vec2 /*point*/) {
    menu[chosenMeal].drags.letGo();
}

}  // namespace game
