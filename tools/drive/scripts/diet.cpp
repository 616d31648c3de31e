#include "scenes/common/tools.h"
#include "scenes/diet/dieat_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::diet;

// Where things are drawn.
constexpr Vec2 kMouth{437, 508};
constexpr Vec2 kSandwichPlate{565, 160};
constexpr Vec2 kJarOpening{590, 590};
constexpr Vec2 kJuiceGlassRim{205, 360};
constexpr Vec2 kMilkGlassRim{570, 364};
constexpr Vec2 kFlourOrBowl{120, 290};
constexpr Vec2 kPan{434, 260};
constexpr Vec2 kBowlBeforeHer{434, 215};
constexpr Rect kInThePan{370, 270, 150, 70};

Vec2 aimOf(const Drag& drag, const Props& props) {
    const Sprite* prop = drag.tool.inHand;
    const auto* reach = std::get_if<game::Reach>(&drag.work);
    const Sprite* zone = reach ? reach->targets.front().sprite : nullptr;
    if (prop == props.mixerJar || prop == props.juiceStrawButton) return kJuiceGlassRim;
    if (zone == props.mouthZone) return kMouth;
    if (zone == props.plateZone) return kSandwichPlate;
    if (std::ranges::find(props.juiceFruits, prop) != props.juiceFruits.end()) return kJarOpening;
    if (zone == props.milkGlass) return kMilkGlassRim;
    if (zone == props.packetZone) return kFlourOrBowl;
    if (zone == props.panZone) return kPan;
    return kBowlBeforeHer;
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
    if (scene.isStirring()) return rub(kInThePan);
    if (const Drag* held = scene.heldProp()) return carryTo(aimOf(*held, scene.props()));
    for (int index = 0; index < kMeals; ++index) {
        const Meal& meal = scene.meals()[index];
        if (*meal.stage == Stage::asked) return press(scene.props().mealButtons[index]);
        if (const Sprite* thing = waitingIn(meal)) return press(thing);
    }
    return wait();
}

}  // namespace drive
