#include "scenes/common/tools.h"
#include "scenes/diet/dieat_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::diet;

/// Where what a prop is carried to is drawn: the middle of what a rig draws in its slots, or of the part of its picture
/// that the prop works on, or of all of it.
Vec2 targetOf(const Drag& drag) {
    const game::Target& target = std::get<game::Reach>(drag.work).targets.front();
    if (target.rig) {
        std::optional<Rect> drawn;
        for (const char* slot : target.slots) {
            for (const Quad& cell : target.rig->slotInk(slot)) {
                drawn = drawn ? drawn->unitedWith(cell.bounds()) : cell.bounds();
            }
        }
        const Vec2 inItsPlace = target.part->centre;
        return target.rig->parent()->toScreen(drawn ? drawn->centre() : inItsPlace);
    }
    // A picture that is missing is met where it would be drawn, in a fingertip's box about where it stands.
    if (!target.sprite->hasPicture()) return target.sprite->screenBox().centre();
    if (target.space) return target.sprite->toScreen(target.space->centre());
    return target.part ? target.sprite->toScreen(target.part->centre) : target.sprite->screenBox().centre();
}

/// What waits for a touch in a meal's present stage, if anything does.
const Sprite* waitingIn(const Meal& meal) {
    for (const Tap& tap : meal.taps) {
        if (tap.waiting == *meal.stage) return tap.on;
    }
    for (const Drag& drag : meal.drags.stocked()) {
        const game::Tool& tool = drag.tool;
        if (drag.waiting == *meal.stage && game::opacityMarker(tool.inHand) == game::Marker::ready) {
            return tool.thumb;
        }
    }
    return nullptr;
}

}  // namespace

Intent playDiet(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::dieat_view&>(screen);
    // Every move stirs, so the finger goes round where the spoon stands.
    if (scene.isStirring()) return rub(scene.props().panSpoon->screenBox().centre(), 40);
    if (const Drag* held = scene.heldProp()) {
        const std::optional<Vec2> end = scene.meals()[scene.chosen()].drags.endFromFinger();
        return carryTo(targetOf(*held) - end.value_or(Vec2{}));
    }
    for (int index = 0; index < kMeals; ++index) {
        const Meal& meal = scene.meals()[index];
        if (*meal.stage == Stage::asked) return press(scene.props().mealButtons[index]);
        if (const Sprite* thing = waitingIn(meal)) return press(thing);
    }
    return wait();
}

}  // namespace drive
