#include "scenes/babycare/care_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using game::babycare::Props;
using game::babycare::Stage;

// Where the baby is drawn.
constexpr Vec2 kTummy{385, 385};
constexpr std::array<Vec2, 2> kSoles{{{185, 340}, {580, 355}}};

// Where the feather's tip is drawn, from the finger that holds it.
constexpr Vec2 kFeatherTip{-200, 0};

Intent chooseDiaper(const Props& props) {
    const auto slots = props.babySkeleton->slotAlphas();  // none, if its file is damaged
    const bool wearsOne = std::ranges::any_of(
        slots, [](const auto& slot) { return slot.first.starts_with("Daiper_") && slot.second > 0; });
    return press(wearsOne || slots.empty() ? props.doneButton : props.panelDiapers[0]);
}

/// The first of them that is still in sight, or the last.
template <std::size_t count>
std::size_t firstShown(const std::array<Sprite*, count>& pointers) {
    return static_cast<std::size_t>(std::find_if(pointers.begin(), pointers.end() - 1, std::mem_fn(&Node::isVisible)) -
                                    pointers.begin());
}

}  // namespace

Intent playBabyCare(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::Care_View&>(screen);
    const Props& props = scene.props();
    const Sprite* ring = props.featherRings[firstShown(props.featherRings)];
    switch (scene.stage()) {
        case Stage::dirtyDiaperWaits: return press(props.dirtyDiaper);
        case Stage::powderWaits: return press(props.powderButton);
        case Stage::powderHeld: return carryTo(props.targetRing->position());
        case Stage::diaperButtonWaits: return press(props.diaperButton);
        case Stage::choiceWaits: return chooseDiaper(props);
        case Stage::noseTissueWaits: return press(props.tissueButton);
        case Stage::noseTissueHeld: return rub(boxOf(props.noseMucus));
        case Stage::oilWaits: return press(props.oilButton);
        case Stage::oilHeld: return carryTo(props.oilPalm->position());
        case Stage::oilyHandWaits: return press(props.oilyHand);
        case Stage::oilyHandHeld: return rub(kTummy, 70);
        case Stage::planeWaits: return press(props.planeButton);
        case Stage::firstSockWaits: return press(props.socks[0]);
        case Stage::secondSockWaits: return press(props.socks[1]);
        case Stage::feetTissueWaits: return press(props.tissueBoxButton);
        case Stage::feetTissueHeld: return rub(boxOf(props.feetDust[firstShown(props.dustHands)]));
        case Stage::feetOilWaits: return press(props.feetOilButton);
        case Stage::feetOilHeld: return carryTo(props.feetOilPalm->position());
        case Stage::feetHandWaits: return press(props.feetOilyHand);
        case Stage::feetHandHeld: return rub(kSoles[firstShown(props.footHands)], 70);
        case Stage::featherWaits: return ring->isVisible() ? press(props.featherButton) : wait();
        case Stage::featherHeld: return ring->isVisible() ? carryTo(ring->position() - kFeatherTip) : wait();
        default: return wait();
    }
}

}  // namespace drive
