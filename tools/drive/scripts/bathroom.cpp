#include "scenes/bathroom/bath_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {

namespace {

using namespace game::bathroom;
using game::Bath_View;

// Where things are drawn.
constexpr Vec2 kStickerPlaces[] = {{290, 345}, {430, 385}, {560, 340}};
constexpr Vec2 kShowerHandle{695, 712};

/// The tool of the step: the one in the hand, or the one whose step has just ended.
const game::Tool* toolOfTheStep(const Bath_View& scene) {
    for (const auto& row : scene.toolRows()) {
        if (row.held == scene.step() || row.done == scene.step()) return &row.tool;
    }
    return nullptr;
}

/// Where the finger goes for the tool's working end to be there: the picture rides at its grip from the finger.
Vec2 fingerFor(const Bath_View& scene, Vec2 end) {
    const game::Tool* tool = toolOfTheStep(scene);
    if (!tool) return end;
    const Vec2 finger = tool->inHand->position() - tool->grip;
    return end - (game::whereItWorks(tool->inHand, tool->end) - finger);
}

Vec2 middleOf(const Node* target) {
    return boxOf(target).centre();
}

/// Scribbles with the working end over the middle half of a target.
Intent scrub(const Bath_View& scene, const Node* target) {
    const Rect box = boxOf(target);
    const Vec2 corner = fingerFor(scene, {box.x + box.width / 4, box.y + box.height / 4});
    return rub({corner.x, corner.y, box.width / 2, box.height / 2});
}

Intent mendLeaks(const Bath_View& scene) {
    const Props& props = scene.props();
    for (std::size_t leak = 0; leak < kLeakCount; ++leak) {
        if (scene.leaks()[leak] != LeakState::open) continue;
        if (scene.step() == Step::tubeHeld) return carryTo(fingerFor(scene, middleOf(props.leaks[leak].ring)));
        return scene.step() == Step::tubeWaits ? press(props.tube.button) : wait();
    }
    return wait();
}

Intent decorate(const Bath_View& scene) {
    const std::size_t placed = scene.stickersPlaced();
    // A tub's front whose picture is missing is met where it would be drawn, in a fingertip's box.
    const Sprite* front = scene.props().tubLayers.front;
    if (scene.heldSticker() && !front->hasPicture()) return dropAt(middleOf(front));
    if (scene.heldSticker()) return dropAt(kStickerPlaces[placed % std::size(kStickerPlaces)]);
    if (placed >= std::size(kStickerPlaces)) return press(scene.props().doneButton);
    return press(scene.props().panelStickers[placed * 2]);
}

Intent tidy(const Bath_View& scene) {
    const Props& props = scene.props();
    // A toy rides as it was taken, by the middle where it was pressed, and goes in by that middle.
    if (std::ranges::count(scene.toys(), ToyState::held) > 0) return carryTo(middleOf(props.toyBasketFront));
    for (std::size_t toy = 0; toy < kToyCount; ++toy) {
        if (scene.toys()[toy] == ToyState::waiting) return press(props.toys[toy]);
    }
    return wait();
}

/// Rubs inside the first of the wall's rings that still shows.
Intent rubWall(const Bath_View& scene, Sprite* WallSpot::*ring) {
    for (const WallSpot& spot : scene.props().wallSpots) {
        if ((spot.*ring)->isVisible()) return rub(fingerFor(scene, middleOf(spot.*ring)), 30);
    }
    return wait();
}

}  // namespace

Intent playBathroom(const Layer& screen) {
    const auto& scene = dynamic_cast<const Bath_View&>(screen);
    const Props& props = scene.props();
    switch (scene.step()) {
        case Step::tubeWaits:
        case Step::tubeHeld:
        case Step::leakMended: return mendLeaks(scene);
        case Step::stickersWait: return press(props.stickerButton);
        case Step::sticking: return decorate(scene);
        case Step::tidying: return tidy(scene);
        case Step::broomWaits: return press(props.broom.button);
        // A shower whose picture is missing is pulled where it stands.
        case Step::showerWaits:
            return props.showerButton->hasPicture() ? press(kShowerHandle) : press(props.showerButton);
        case Step::waterBroomWaits: return press(props.waterBroom.button);
        case Step::broomHeld: return scrub(scene, props.floorMess);
        case Step::waterBroomHeld: return scrub(scene, props.floorWater);
        case Step::sprayWaits: return press(props.spray.button);
        case Step::sprayHeld: return rubWall(scene, &WallSpot::sprayRing);
        case Step::spongeWaits: return press(props.sponge.button);
        case Step::spongeHeld: return rubWall(scene, &WallSpot::spongeRing);
        case Step::tubWaits: return press(props.tubLayers.body);
        case Step::bottleWaits: return press(props.liquidBottle);
        case Step::bottleHeld: return carryTo(fingerFor(scene, middleOf(props.tubDirt)));
        case Step::tubSpongeWaits: return press(props.tubSponge);
        case Step::tubSpongeHeld: return scrub(scene, props.tubDirt);
        case Step::pipeWaits: return press(props.pipeButton);
        case Step::pipeHeld: return carryTo(fingerFor(scene, middleOf(props.pipeRing)));
        // A hand does not stop dead, and its last stroke takes the wall's last ring away.
        case Step::sprayDone: return rubWall(scene, &WallSpot::sprayRing);
        case Step::spongeDone: return rubWall(scene, &WallSpot::spongeRing);
        default: return wait();
    }
}

}  // namespace drive
