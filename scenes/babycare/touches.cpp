// Tapping a thing, and picking a tool up, dragging it and letting it go.

#include "engine/engine.h"
#include "scenes/babycare/care_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace babycare;

struct Care_View::ToolRule {
    Stage waiting;
    Stage held;
    Sprite* Props::*button;
    Sprite* Props::*tool;
    Vec2 home;
    void (Care_View::*tryIt)();
    const char* loop = nullptr;
    const char* voice = nullptr;  ///< what the baby says to the pick
};

std::span<const Care_View::ToolRule> Care_View::toolRules() {
    // clang-format off
    static constexpr ToolRule kRules[] = {
        {Stage::powderWaits, Stage::powderHeld, &Props::powderButton, &Props::powderTool, kPowderHome,
         &Care_View::tryPowder},
        {Stage::noseTissueWaits, Stage::noseTissueHeld, &Props::tissueButton, &Props::noseTissue, kNoseTissueHome,
         &Care_View::tryNoseTissue, "towel.mp3"},
        {Stage::oilWaits, Stage::oilHeld, &Props::oilButton, &Props::oilBottle, kOilHome,
         &Care_View::tryOil},
        {Stage::oilyHandWaits, Stage::oilyHandHeld, &Props::oilyHand, &Props::oilyHand, kPalmAt,
         &Care_View::tryOilyHand, "rubbing_cream.mp3", "crying1.mp3"},
        {Stage::feetTissueWaits, Stage::feetTissueHeld, &Props::tissueBoxButton, &Props::feetTissue, kFeetTissueHome,
         &Care_View::tryFeetTissue, "towel.mp3"},
        {Stage::feetOilWaits, Stage::feetOilHeld, &Props::feetOilButton, &Props::feetOilBottle, kFeetOilHome,
         &Care_View::tryFeetOil},
        {Stage::feetHandWaits, Stage::feetHandHeld, &Props::feetOilyHand, &Props::feetOilyHand, kPalmAt,
         &Care_View::tryFeetHand, "rubbing_cream.mp3"},
        {Stage::featherWaits, Stage::featherHeld, &Props::featherButton, &Props::feather, kFeatherHome,
         &Care_View::tryFeather},
    };
    // clang-format on
    return kRules;
}

const Care_View::ToolRule* Care_View::heldTool() const {
    const auto rules = toolRules();
    const auto rule = std::ranges::find(rules, toolStep, &ToolRule::held);
    return rule == rules.end() ? nullptr : &*rule;
}

void Care_View::onTouchesBegan(Vec2 point) {
    const auto tapped = [&](Stage waiting, const Node* thing) { return toolStep == waiting && thing->contains(point); };

    if (tapped(Stage::dirtyDiaperWaits, nursery.dirtyDiaper)) return takeOffDiaper();
    if (tapped(Stage::diaperButtonWaits, nursery.diaperButton)) return offerDiapers();
    if (tapped(Stage::choiceWaits, nursery.doneButton)) return finishDiapers();
    if (toolStep == Stage::choiceWaits) return chooseDiaper(point);
    if (tapped(Stage::planeWaits, nursery.planeButton)) return flyPlanes();
    if (tapped(Stage::firstSockWaits, nursery.socks[0])) return takeOffFirstSock();
    if (tapped(Stage::secondSockWaits, nursery.socks[1])) return takeOffSecondSock();
    for (const ToolRule& rule : toolRules()) {
        if (tapped(rule.waiting, nursery.*rule.button)) return pickTool(rule);
    }
}

void Care_View::onTouchesMoved(Vec2 point) {
    // The rub that fills a bar leaves the spots of its step at nothing, and they sparkle at the next move.
    clearDust();
    clearFeet();
    if (const ToolRule* rule = heldTool()) {
        (nursery.*rule->tool)->setPosition(point);
        (this->*rule->tryIt)();
    }
}

void Care_View::onTouchesEnded(Vec2 /*point*/) {
    releaseTool();
}

void Care_View::pickTool(const ToolRule& rule) {
    toolStep = rule.held;
    cancelReturn(nursery.*rule.tool);
    (nursery.*rule.tool)->setVisible(true);
    if (rule.voice) audio().play(rule.voice);
    if (rule.loop) loopSound.arm(rule.loop);
    pickEffects();
}

void Care_View::releaseTool() {
    const ToolRule* rule = heldTool();
    if (!rule) return;
    audio().play("general_tools_back_to_place.mp3");
    toolStep = rule->waiting;
    // A hand has no button to go back into, and stays in sight.
    const Action flight = moveTo(0.5f, rule->home);
    toolReturn(nursery.*rule->tool, rule->tool == rule->button ? easeBackOut(flight) : sequence(flight, hide()));
    loopSound.stop();
}

void Care_View::rub(const Node* tool, Node* target, ProgressBar* bar, int opacityStep) {
    if (tool->meets(target) && scrubProgress(target, bar, {.opacityStep = opacityStep})) loopSound.resume();
}

void Care_View::finishRub(ProgressBar* bar, std::span<Sprite* const> targets, Stage done) {
    toolStep = done;
    bar->setPercent(99);
    for (Sprite* target : targets) {
        target->setOpacity(0);
        target->setPosition(kOutOfReach);
    }
    loopSound.stop();
    slide({progressBack, bar}, kRight, 1);
}

}  // namespace game
