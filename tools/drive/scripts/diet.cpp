#include "scenes/common/tools.h"
#include "scenes/diet/dieat_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::diet;

/// What a prop is carried to, as the scene draws it.
const Sprite* targetOf(const Drag& drag, const Props& props) {
    if (const auto* reach = std::get_if<game::Reach>(&drag.work)) return reach->targets.front().sprite;
    // The props whose scene finds them there: a straw in the juice, the spoon in the soup and a fruit in the jar.
    if (drag.tool.inHand == props.juiceStrawButton) return props.juiceGlassFront;
    if (drag.tool.inHand == props.soupSpoon) return props.soupInBowl;
    return props.mixerJar;
}

/// Where the prop's working end is drawn, from the finger that carries it.
Vec2 workingEnd(const Drag& drag) {
    const Sprite* prop = drag.tool.inHand;
    if (!drag.tool.end.drawn) return {};
    return prop->toScreen(drag.tool.end.drawn->centre) - prop->parent()->toScreen(prop->position());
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
        return carryTo(targetOf(*held, scene.props())->screenBox().centre() - workingEnd(*held));
    }
    for (int index = 0; index < kMeals; ++index) {
        const Meal& meal = scene.meals()[index];
        if (*meal.stage == Stage::asked) return press(scene.props().mealButtons[index]);
        if (const Sprite* thing = waitingIn(meal)) return press(thing);
    }
    return wait();
}

}  // namespace drive
