/*
 * Chooses the player's next intent on the birth screen from the step that the scene is in. A step
 * that waits gets a press on the thing it waits for, and one with something in hand gets a carry
 * or a rub to where that works. Nothing is remembered between calls: the scene is read afresh each
 * time, and a step without a case waits.
 */
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using game::birth::Props;
using game::birth::Step;

// Where the mother is drawn.
constexpr Vec2 kMouth{390, 540};
constexpr Vec2 kSnout{390, 600};
constexpr Vec2 kForehead{400, 720};
constexpr Vec2 kTummy{420, 230};

// Where the pads are drawn, from the middle of their cables.
constexpr Vec2 kSecondCablePad{264, -72};
constexpr Vec2 kFirstCablePad{266, -100};

// Takes the first pill, in the order of the props, whose opacity marks it as ready, and waits if
// none is.
Intent pressNextPill(const Props& props) {
    for (const Sprite* pill : props.pills) {
        if (game::opacityMarker(pill) == game::Marker::ready) return press(pill);
    }
    return wait();
}

/// Where the finger goes to bring the held tool's working end, as its row describes it, to a point.
Vec2 workingEndTo(const game::BornView& scene, Vec2 point) {
    const auto* held = scene.toolbox().holding();
    // With nothing held there is no offset to allow for, so the finger itself goes to the point.
    if (!held) return point;
    // The offset from finger to working end is taken off the point. With the finger at (280, 450)
    // and the end at (300, 500), the offset is (20, 50), so reaching the mouth at (390, 540) takes
    // the finger to (370, 490).
    return point - (game::whereItWorks(held->tool.inHand, held->tool.end) - scene.finger());
}

}  // namespace

Intent playBirth(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::BornView&>(screen);
    const Props& props = scene.props();
    const Vec2 ring = props.targetRing->position();
    switch (scene.step()) {
        case Step::thermometerWaits: return press(props.thermometer.thumb);
        case Step::thermometerHeld: return carryTo(workingEndTo(scene, kMouth));
        case Step::secondCableWaits: return press(props.secondCable.thumb->position() + kSecondCablePad);
        // A cable is brought by the finger alone, without the working-end offset that the
        // stethoscope needs to reach the same ring.
        case Step::secondCableHeld: return carryTo(ring);
        case Step::firstCableWaits: return press(props.firstCable.thumb->position() + kFirstCablePad);
        case Step::firstCableHeld: return carryTo(ring);
        case Step::buttonAWaits: return press(props.buttonA);
        case Step::buttonBWaits: return press(props.buttonB);
        case Step::stethoscopeWaits: return press(props.stethoscope.thumb);
        case Step::stethoscopeHeld: return carryTo(workingEndTo(scene, ring));
        // The pump counts as ready only when it stands exactly at its place; until then the player
        // waits. The press goes to the proxy, not to the pump's own picture.
        case Step::pumpWaits: return props.pump->position() == game::birth::kPumpAt ? press(props.tapProxy) : wait();
        case Step::oxygenMaskWaits: return press(props.oxygenMask.thumb);
        case Step::oxygenMaskHeld: return carryTo(workingEndTo(scene, kSnout));
        case Step::towelWaits: return press(props.towel.thumb);
        // The offset moves the middle of the rub, so it is the towel's working end, not the
        // finger, that circles the forehead.
        case Step::towelHeld: return rub(workingEndTo(scene, kForehead), 40);
        case Step::injectionWaits: return press(props.injection.thumb);
        case Step::injectionHeld: return carryTo(workingEndTo(scene, ring));
        case Step::jellyWaits: return press(props.jelly.thumb);
        case Step::jellyHeld: return carryTo(workingEndTo(scene, kTummy));
        case Step::scannerWaits: return press(props.scanner.thumb);
        case Step::scannerHeld: return rub(workingEndTo(scene, kTummy), 40);
        case Step::bottleWaits: return press(props.bottleAnimation);
        case Step::pillWaits: return pressNextPill(props);
        case Step::pillHeld: return carryTo(kMouth);
        case Step::glassWaits: return press(props.glass.thumb);
        case Step::glassHeld: return carryTo(workingEndTo(scene, kMouth));
        default: return wait();
    }
}

}  // namespace drive
