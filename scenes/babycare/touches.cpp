// Tapping a thing, and the tools: what each meets, and how it goes home.

#include "engine/engine.h"
#include "scenes/babycare/care_view.h"

namespace game {

using namespace babycare;

namespace {

constexpr WayHome kIntoItsButton{.sound = "general_tools_back_to_place.mp3"};
// A hand has no button to go back into, and stays in sight.
constexpr WayHome kBackToThePalm{.sound = kIntoItsButton.sound, .ease = easeBackOut};

// Where each tool's working part is drawn, in its picture (from its lower left): the powder's cap, a bottle's mouth
// and neck, the oily palm and the feather's soft tip. A tissue works with all of itself.
constexpr Rect kShakerCap{88, 108, 62, 52};
constexpr Rect kBottleMouthAndNeck{56, 136, 56, 48};
constexpr Circle kPalm{{85, 97}, 45};
constexpr Rect kFeatherTip{0, 0, 72, 88};
constexpr WorkingEnd kTissue{.allInk = true};

// The baby's body below its chin, in the massage's picture of it: the head is not massaged.
constexpr Rect kBelowTheChin{0, 0, 500, 400};
// What a foot's puppet draws of it.
constexpr std::initializer_list<const char*> kFoot{"sole", "inner_toe", "outer_toe"};
// Where a ring's dashes and a sole are drawn, about their middles, should a puppet not draw the vest or a foot.
constexpr float kRing = 56;
constexpr float kSole = 110;

/// A foot of the baby, 0 the left and 1 the right, as its puppet draws it: met while the mark on it shows.
Target foot(const Props& n, std::size_t which, const Sprite* mark) {
    const Skeleton* puppet = which == 0 ? n.leftFootSkeleton : n.rightFootSkeleton;
    return Target::slotsOf(puppet, kFoot, {n.footTargets.at(which)->position(), kSole}, mark);
}

template <typename Targets>
std::vector<Target> targets(const Targets& sprites) {
    return {std::begin(sprites), std::end(sprites)};
}

}  // namespace

auto Care_View::reaching(Did (Care_View::*step)()) {
    return [this, step](std::size_t /*target*/) { return (this->*step)(); };
}

auto Care_View::finishing(void (Care_View::*finish)()) {
    return [this, finish](std::size_t /*target*/) { (this->*finish)(); };
}

void Care_View::stockTools() {
    const Props& n = nursery;
    const Handling intoItsButton{.way = kIntoItsButton};
    const Handling rubbing{.way = kIntoItsButton, .loop = "towel.mp3"};
    // clang-format off
    tools.stock(hintHand, {
        {.waiting = Stage::powderWaits, .held = Stage::powderHeld, .done = Stage::powdering,
         .tool = {.thumb = n.powderButton, .inHand = n.powderTool, .home = kPowderHome, .end = {.inkIn = kShakerCap}},
         // The ring marks the tummy, and the powder falls anywhere on the vest.
         .work = Reach{.targets = {Target::slotOf(n.babySkeleton, "top", {n.targetRing->position(), kRing})},
                       .reached = reaching(&Care_View::powderTummy)},
         .use = intoItsButton},
        {.waiting = Stage::noseTissueWaits, .held = Stage::noseTissueHeld, .done = Stage::pageTurns,
         .tool = {.thumb = n.tissueButton, .inHand = n.noseTissue, .home = kNoseTissueHome, .end = kTissue},
         .work = Rub{.targets = {n.noseMucus}, .scrub = Scrub{}, .bar = n.noseBar,
                     .finished = finishing(&Care_View::finishNose)},
         .use = rubbing},
        {.waiting = Stage::oilWaits, .held = Stage::oilHeld, .done = Stage::oilPours,
         .tool = {.thumb = n.oilButton, .inHand = n.oilBottle, .home = kOilHome, .end = {.inkIn = kBottleMouthAndNeck}},
         .work = Reach{.targets = {n.oilPalm}, .reached = reaching(&Care_View::oilPalm)},
         .use = intoItsButton},
        {.waiting = Stage::oilyHandWaits, .held = Stage::oilyHandHeld, .done = Stage::bodyMassaged,
         .tool = {.thumb = n.oilyHand, .inHand = n.oilyHand, .home = kPalmAt, .end = {.drawn = kPalm}},
         .work = Rub{.targets = {Target::countedOn(n.bodyTarget, Target::partOf(n.massageBody, kBelowTheChin))},
                     .scrub = Scrub{}, .bar = n.massageBar, .finished = finishing(&Care_View::finishMassage)},
         .use = {.way = kBackToThePalm, .loop = "rubbing_cream.mp3", .voices = {"crying1.mp3"}, .ridesWhereTaken = true}},
        {.waiting = Stage::feetTissueWaits, .held = Stage::feetTissueHeld, .done = Stage::feetWiped,
         .tool = {.thumb = n.tissueBoxButton, .inHand = n.feetTissue, .home = kFeetTissueHome, .end = kTissue},
         .work = Rub{.targets = targets(n.feetDust), .scrub = Scrub{.opacityStep = -3}, .bar = n.feetTissueBar,
                     .finished = finishing(&Care_View::finishFeetTissue)},
         .use = rubbing},
        {.waiting = Stage::feetOilWaits, .held = Stage::feetOilHeld, .done = Stage::feetOilPours,
         .tool = {.thumb = n.feetOilButton, .inHand = n.feetOilBottle, .home = kFeetOilHome,
                  .end = {.inkIn = kBottleMouthAndNeck}},
         .work = Reach{.targets = {n.feetOilPalm}, .reached = reaching(&Care_View::oilFeetPalm)},
         .use = intoItsButton},
        // Each foot is rubbed on its own counter, until its pointer goes.
        {.waiting = Stage::feetHandWaits, .held = Stage::feetHandHeld, .done = Stage::feetMassaged,
         .tool = {.thumb = n.feetOilyHand, .inHand = n.feetOilyHand, .home = kPalmAt, .end = {.drawn = kPalm}},
         .work = Rub{.targets = {Target::countedOn(n.footTargets[0], foot(n, 0, n.footHands[0])),
                                 Target::countedOn(n.footTargets[1], foot(n, 1, n.footHands[1]))},
                     .scrub = Scrub{.opacityStep = -2}, .bar = n.feetMassageBar,
                     .finished = finishing(&Care_View::finishFeetMassage)},
         .use = {.way = kBackToThePalm, .loop = "rubbing_cream.mp3", .ridesWhereTaken = true}},
        // A foot is tickled while its ring waits on it.
        {.waiting = Stage::featherWaits, .held = Stage::featherHeld, .done = Stage::tickling,
         .tool = {.thumb = n.featherButton, .inHand = n.feather, .home = kFeatherHome, .end = {.inkIn = kFeatherTip}},
         .work = Reach{.targets = {foot(n, 0, n.featherRings[0]), foot(n, 1, n.featherRings[1])},
                       .reached = [this](std::size_t foot) { return tickle(foot); }},
         .use = intoItsButton},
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
    clearSpots();
    tools.carry(point);
    // A spot rubbed away sparkles once the move has rubbed all that the tool meets.
    if (tools.holding()) clearSpots();
}

void Care_View::onTouchesEnded(Vec2 /*point*/) {
    tools.letGo();
}

void Care_View::finishRub(ProgressBar* bar, std::span<Sprite* const> targets) {
    bar->setPercent(99);
    for (Sprite* target : targets) {
        target->setOpacity(0);
        target->setPosition(kOutOfReach);
    }
    slide({progressBack, bar}, kRight, 1);
}

}  // namespace game
