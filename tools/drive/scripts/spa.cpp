/*
 * Turns the spa's stage and held tool into one intent. With nothing in hand it presses what the
 * stage calls for; otherwise it steers the tool's working end to its target. No state is kept
 * between calls, so each decision comes from the scene as it stands.
 */
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using game::spa::Props;
using game::spa::Stage;

Vec2 middleOf(const Node* node) {
    return boxOf(node).centre();
}

/// Where the lather is raised and rinsed: amid its bubbles.
Vec2 lather(const Props& props) {
    // Takes the mean of the bubbles' positions, so the list must hold at least one.
    Vec2 sum{};
    for (const Sprite* bubble : props.bubbles) sum = sum + bubble->position();
    return sum * (1.0f / static_cast<float>(props.bubbles.size()));
}

// Takes the stones in list order and waits while none is marked ready.
Intent pressNextStone(const Props& props) {
    for (const game::spa::Slider& stone : props.stones) {
        if (game::opacityMarker(stone.sprite) == game::Marker::ready) return press(stone.sprite);
    }
    return wait();
}

/// Goes for the first drop that is at least so plain to see.
Intent dry(std::span<Sprite* const> drops, int opacity, Vec2 workingEnd) {
    for (const Sprite* drop : drops) {
        // A threshold of 10 passes over a drop at 9, while 255 holds out for full opacity.
        if (drop->opacity() >= opacity) return rub(drop->position() - workingEnd, 30);
    }
    return wait();
}

Intent pickUp(Stage stage, const Props& props) {
    switch (stage) {
        case Stage::faceMask:
        case Stage::tummyMask: return press(props.maskBrush.sprite);
        case Stage::faceRinse:
        case Stage::tummyRinse:
        case Stage::hairRinse: return press(props.shower.sprite);
        case Stage::shampoo: return press(props.shampooBottle.sprite);
        case Stage::lather: return press(props.shampooHand.sprite);
        // The fire is pressed only while the hint hand shows.
        case Stage::steamBox: return props.hintHand->isVisible() ? press(middleOf(props.steamFire)) : wait();
        case Stage::stones: return pressNextStone(props);
        case Stage::aromaOil: return press(props.oilBottles[1].sprite);
        case Stage::jug: return press(props.waterJug.sprite);
        case Stage::towel: return press(props.towel.sprite);
        case Stage::dryer: return press(props.dryer.sprite);
        case Stage::dress: return press(props.hanger.sprite);
        default: return wait();
    }
}

/// Brings the held tool's working end, wherever the tool draws it, to what it works on.
Intent use(Stage stage, const Props& props, Vec2 end) {
    // `end` is the working end's offset from the finger, so target minus `end` is where the finger
    // must go. With an offset of (20, 60) and a target at (300, 400), the finger goes to (280,
    // 340).
    switch (stage) {
        case Stage::faceMask:
        case Stage::faceRinse: return rub(middleOf(props.faceMask) - end, 60);
        case Stage::tummyMask:
        case Stage::tummyRinse: return rub(middleOf(props.tummyMask) - end, 50);
        case Stage::shampoo: return carryTo(game::spa::kHairDrawn.centre - end);
        case Stage::lather:
        case Stage::hairRinse: return rub(lather(props) - end, 50);
        case Stage::towel: return dry(props.bodyDrops, 10, end);
        case Stage::dryer: return dry(props.hairDrops, 255, end);
        case Stage::dress: return carryTo(game::spa::kChestDrawn.centre - end);
        // A held tool whose stage has no case above, such as the jug, goes to the steam fire.
        default: return carryTo(middleOf(props.steamFire) - end);
    }
}

}  // namespace

Intent playSpa(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::Spa_view&>(screen);
    const game::spa::Row* held = scene.heldTool();
    if (!held) return pickUp(scene.stage(), scene.props());
    return use(scene.stage(), scene.props(), game::whereItWorks(held->tool.inHand, held->tool.end) - scene.finger());
}

}  // namespace drive
