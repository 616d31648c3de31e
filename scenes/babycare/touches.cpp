// Tapping a thing, and the tools: what each meets, and how it goes home.

#include "engine/engine.h"
#include "scenes/babycare/care_view.h"

namespace game {

using namespace babycare;

namespace {

constexpr OldWayHome kIntoItsButton{.sound = "general_tools_back_to_place.mp3"};
// A hand has no button to go back into, and stays in sight.
constexpr OldWayHome kBackToThePalm{.sound = kIntoItsButton.sound, .ease = easeBackOut};
constexpr Vec2 kFeatherTip{-200, 0};

}  // namespace

void Care_View::stockTools() {
    const Props& n = nursery;
    const auto whenFull = [this](ProgressBar* bar, void (Care_View::*finish)(), void (Care_View::*first)() = nullptr) {
        return [this, bar, finish, first](Vec2 /*finger*/) {
            if (first) (this->*first)();
            if (bar->isFull()) (this->*finish)();
        };
    };
    // clang-format off
    tools.stock(hintHand, {
        {.waiting = Stage::powderWaits, .held = Stage::powderHeld,
         .tool = {n.powderButton, n.powderTool, kPowderHome},
         .use = {.way = kIntoItsButton, .targets = {n.targetRing}, .onReach = [this](auto) { powderTummy(); }}},
        {.waiting = Stage::noseTissueWaits, .held = Stage::noseTissueHeld,
         .tool = {n.tissueButton, n.noseTissue, kNoseTissueHome},
         .use = {.way = kIntoItsButton, .loop = "towel.mp3", .targets = {n.noseMucus}, .scrub = Scrub{},
                 .bar = n.noseBar, .afterMove = whenFull(n.noseBar, &Care_View::finishNose)}},
        {.waiting = Stage::oilWaits, .held = Stage::oilHeld,
         .tool = {n.oilButton, n.oilBottle, kOilHome},
         .use = {.way = kIntoItsButton, .targets = {n.oilPalm}, .onReach = [this](auto) { oilPalm(); }}},
        {.waiting = Stage::oilyHandWaits, .held = Stage::oilyHandHeld,
         .tool = {n.oilyHand, n.oilyHand, kPalmAt, {}, n.massageProxy},
         .use = {.way = kBackToThePalm, .loop = "rubbing_cream.mp3", .voices = {"crying1.mp3"},
                 .targets = {n.bodyTarget}, .scrub = Scrub{}, .bar = n.massageBar,
                 .afterMove = whenFull(n.massageBar, &Care_View::finishMassage)}},
        {.waiting = Stage::feetTissueWaits, .held = Stage::feetTissueHeld,
         .tool = {n.tissueBoxButton, n.feetTissue, kFeetTissueHome},
         .use = {.way = kIntoItsButton, .loop = "towel.mp3", .targets = {std::begin(n.feetDust), std::end(n.feetDust)},
                 .scrub = Scrub{.opacityStep = -3}, .bar = n.feetTissueBar,
                 .afterMove = whenFull(n.feetTissueBar, &Care_View::finishFeetTissue, &Care_View::clearDust)}},
        {.waiting = Stage::feetOilWaits, .held = Stage::feetOilHeld,
         .tool = {n.feetOilButton, n.feetOilBottle, kFeetOilHome},
         .use = {.way = kIntoItsButton, .targets = {n.feetOilTarget}, .onReach = [this](auto) { oilFeetPalm(); }}},
        {.waiting = Stage::feetHandWaits, .held = Stage::feetHandHeld,
         .tool = {n.feetOilyHand, n.feetOilyHand, kPalmAt, {}, n.feetMassageProxy},
         .use = {.way = kBackToThePalm, .loop = "rubbing_cream.mp3",
                 .targets = {std::begin(n.footTargets), std::end(n.footTargets)}, .scrub = Scrub{.opacityStep = -2},
                 .bar = n.feetMassageBar,
                 .afterMove = whenFull(n.feetMassageBar, &Care_View::finishFeetMassage, &Care_View::clearFeet)}},
        {.waiting = Stage::featherWaits, .held = Stage::featherHeld,
         .tool = {n.featherButton, n.feather, kFeatherHome, {}, n.featherTipProxy, kFeatherTip},
         .use = {.way = kIntoItsButton, .targets = {std::begin(n.featherRings), std::end(n.featherRings)},
                 .onReach = [this](std::size_t foot) { tickle(foot); }}},
    });
    // clang-format on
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
    tools.pickAt(point);
}

void Care_View::onTouchesMoved(Vec2 point) {
    // The rub that fills a bar leaves the spots of its step at nothing, and they sparkle at the next move.
    clearDust();
    clearFeet();
    tools.carry(point);
}

void Care_View::onTouchesEnded(Vec2 /*point*/) {
    tools.letGo();
}

void Care_View::finishRub(ProgressBar* bar, std::span<Sprite* const> targets, Stage done) {
    toolStep = done;
    bar->setPercent(99);
    for (Sprite* target : targets) {
        target->setOpacity(0);
        target->setPosition(kOutOfReach);
    }
    tools.finish();
    slide({progressBack, bar}, kRight, 1);
}

}  // namespace game
