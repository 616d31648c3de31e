#include "scenes/babycare/care_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using game::babycare::Props;
using game::babycare::Stage;

// A hand rubs this far around the middle of what it massages.
constexpr float kMassage = 70;

Intent chooseDiaper(const Props& props) {
    const auto slots = props.babySkeleton->slotAlphas();  // none, if its file is damaged
    const bool wearsOne = std::ranges::any_of(
        slots, [](const auto& slot) { return slot.first.starts_with("Daiper_") && slot.second > 0; });
    return press(wearsOne || slots.empty() ? props.doneButton : props.panelDiapers[0]);
}

/// Where the tool works, from the finger that holds it, as its row says.
Vec2 workingEndFromFinger(const game::Tool& tool) {
    const Sprite* picture = tool.inHand;
    return tool.grip + game::whereItWorks(picture, tool.end) - picture->position();
}

/// What shows where a target is: what it is counted on, or else the mark on it.
const Sprite* showing(const game::Target& target) {
    return target.sprite ? target.sprite : target.shownBy;
}

/// The first target that is left to work on: one that is done goes out of reach, and one rubbed away fades.
const game::Target* nextTarget(const std::vector<game::Target>& targets, const game::Scrub* scrub) {
    const auto left = std::ranges::find_if(targets, [scrub](const game::Target& target) {
        const Sprite* shown = showing(target);
        if (!shown) return true;
        return shown->position() != game::kOutOfReach && (!scrub || shown->opacity() >= scrub->lastOpacity);
    });
    return left == targets.end() ? nullptr : &*left;
}

/// Where a target stands: the middle of what shows it, or where its puppet draws it.
Vec2 middleOf(const game::Target& target) {
    const Sprite* shown = showing(target);
    return shown ? boxOf(shown).centre() : target.part.value_or(game::Circle{}).centre;
}

/// Brings the held tool's working end to its next target: onto it, or rubbing over it.
Intent work(const game::ToolRow<Stage>& held) {
    const Vec2 end = workingEndFromFinger(held.tool);
    if (const auto* reach = std::get_if<game::Reach>(&held.work)) {
        const game::Target* target = nextTarget(reach->targets, nullptr);
        return target ? carryTo(middleOf(*target) - end) : wait();
    }
    const auto* rubbing = std::get_if<game::Rub>(&held.work);
    const game::Target* target = rubbing ? nextTarget(rubbing->targets, &rubbing->scrub) : nullptr;
    if (!target) return wait();
    const Rect box = boxOf(target->sprite);
    // What is drawn of a hand's target is large: it is massaged about its middle.
    if (box.width > 2 * kMassage && box.height > 2 * kMassage) return rub(box.centre() - end, kMassage);
    return rub({box.x - end.x, box.y - end.y, box.width, box.height});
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
    if (const auto* held = scene.heldTool()) return work(*held);
    switch (scene.stage()) {
        case Stage::dirtyDiaperWaits: return press(props.dirtyDiaper);
        case Stage::powderWaits: return press(props.powderButton);
        case Stage::diaperButtonWaits: return press(props.diaperButton);
        case Stage::choiceWaits: return chooseDiaper(props);
        case Stage::noseTissueWaits: return press(props.tissueButton);
        case Stage::oilWaits: return press(props.oilButton);
        case Stage::oilyHandWaits: return press(props.oilyHand);
        case Stage::planeWaits: return press(props.planeButton);
        case Stage::firstSockWaits: return press(props.socks[0]);
        case Stage::secondSockWaits: return press(props.socks[1]);
        case Stage::feetTissueWaits: return press(props.tissueBoxButton);
        case Stage::feetOilWaits: return press(props.feetOilButton);
        case Stage::feetHandWaits: return press(props.feetOilyHand);
        case Stage::featherWaits: return ring->isVisible() ? press(props.featherButton) : wait();
        default: return wait();
    }
}

}  // namespace drive
