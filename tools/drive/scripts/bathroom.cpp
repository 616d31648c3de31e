#include "scenes/bathroom/bath_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::bathroom;
using game::Bath_View;

// Where things are drawn.
constexpr Vec2 kStickerPlaces[] = {{290, 345}, {430, 385}, {560, 340}};
constexpr Vec2 kBasket{688, 120};
constexpr Rect kFloorDirt{200, 80, 380, 130};
constexpr Rect kTubBottom{170, 400, 420, 150};
constexpr Vec2 kShowerHandle{695, 712};

// Where each tool's working end is drawn, from the finger that holds it.
constexpr Vec2 kTubeNozzle{-80, 40};
constexpr Vec2 kBroomHead{0, -110};
constexpr Vec2 kMist{-60, -70};
constexpr Vec2 kTapFoot{50, 10};

Intent mendLeaks(const Bath_View& scene) {
    const Props& props = scene.props();
    for (std::size_t leak = 0; leak < kLeakCount; ++leak) {
        if (scene.leaks()[leak] != LeakState::open) continue;
        if (scene.step() == Step::tubeHeld) return carryTo(props.leaks[leak].ring->position() - kTubeNozzle);
        return scene.step() == Step::tubeWaits ? press(props.tube.button) : wait();
    }
    return wait();
}

Intent decorate(const Bath_View& scene) {
    const std::size_t placed = scene.stickersPlaced();
    if (scene.heldSticker()) return dropAt(kStickerPlaces[placed % std::size(kStickerPlaces)]);
    if (placed >= std::size(kStickerPlaces)) return press(scene.props().doneButton);
    return press(scene.props().panelStickers[placed * 2]);
}

Intent tidy(const Bath_View& scene) {
    if (std::ranges::count(scene.toys(), ToyState::held) > 0) return carryTo(kBasket);
    for (std::size_t toy = 0; toy < kToyCount; ++toy) {
        if (scene.toys()[toy] == ToyState::waiting) return press(scene.props().toys[toy]);
    }
    return wait();
}

Intent sweepFloor() {
    return rub({kFloorDirt.x - kBroomHead.x, kFloorDirt.y - kBroomHead.y, kFloorDirt.width, kFloorDirt.height});
}

/// Rubs inside the first of the wall's rings that still shows.
Intent rubWall(const Props& props, Sprite* WallSpot::*ring, Vec2 workingEnd) {
    for (const WallSpot& spot : props.wallSpots) {
        if ((spot.*ring)->isVisible()) return rub((spot.*ring)->position() - workingEnd, 30);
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
        case Step::showerWaits: return press(kShowerHandle);
        case Step::waterBroomWaits: return press(props.waterBroom.button);
        case Step::broomHeld:
        case Step::waterBroomHeld: return sweepFloor();
        case Step::sprayWaits: return press(props.spray.button);
        case Step::sprayHeld: return rubWall(props, &WallSpot::sprayRing, kMist);
        case Step::spongeWaits: return press(props.sponge.button);
        case Step::spongeHeld: return rubWall(props, &WallSpot::spongeRing, {});
        case Step::tubWaits: return press(props.tubLayers.body);
        case Step::bottleWaits: return press(props.liquidBottle);
        case Step::bottleHeld: return carryTo(kTubBottom.centre());
        case Step::tubSpongeWaits: return press(props.tubSponge);
        case Step::tubSpongeHeld: return rub(kTubBottom);
        case Step::pipeWaits: return press(props.pipeButton);
        case Step::pipeHeld: return carryTo(props.pipeRing->position() - kTapFoot);
        // A hand does not stop dead, and its last stroke takes the wall's last ring away.
        case Step::sprayDone: return rubWall(props, &WallSpot::sprayRing, kMist);
        case Step::spongeDone: return rubWall(props, &WallSpot::spongeRing, {});
        default: return wait();
    }
}

}  // namespace drive
