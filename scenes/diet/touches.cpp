#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

void dieat_view::onTouchesBegan(Vec2 point) {
    for (int meal = 0; meal < kMeals; ++meal) {
        if (*menu[meal].stage == Stage::asked && kitchen.mealButtons[meal]->contains(point)) return chooseMeal(meal);
    }
    touchMeal(menu[chosenMeal], point);
}

void dieat_view::touchMeal(const Meal& meal, Vec2 point) {
    for (const Tap& tap : meal.taps) {
        if (*meal.stage == tap.waiting && tap.on->contains(point)) return tap.then();
    }
    for (const Drag& drag : meal.drags) {
        if (*meal.stage == drag.waiting && drag.canBePickedAt(point)) return pick(meal, drag);
    }
}

void dieat_view::pick(const Meal& meal, const Drag& drag) {
    dismissHint();
    audio().play("button_touch.mp3");
    cancelReturn(drag.prop);
    drag.prop->setRotation(drag.heldRotation);
    if (drag.marked) mark(drag.prop, Marker::held);
    if (drag.onPick) drag.onPick();
    *meal.stage = drag.held;
    held = &drag;
}

void dieat_view::onTouchesMoved(Vec2 point) {
    if (isStirring()) return stir(point);
    if (!held) return;
    held->placeAt(point);
    if (!held->hasArrived()) return;

    const Drag& drag = *std::exchange(held, nullptr);
    if (drag.marked) mark(drag.prop, Marker::used);
    drag.onDrop();
}

void dieat_view::onTouchesEnded(Vec2 /*point*/) {
    if (!held) return;
    const Drag& drag = *std::exchange(held, nullptr);
    if (drag.way.flies) {
        audio().play("return_tool.mp3");
        toolReturn(drag.prop, easeBackInOut(moveTo(0.3f, drag.home)));
    } else {
        audio().play("woosh-03.mp3");
        drag.placeAt(drag.home);
    }
    drag.prop->setRotation(drag.homeRotation);
    if (drag.marked) mark(drag.prop, Marker::ready);
    if (!drag.dropsSoFar || *drag.dropsSoFar == 0) hint(drag.hint, drag.way.hintAfter);
    *menu[chosenMeal].stage = drag.waiting;
}

}  // namespace game
