// Tapping a thing, and the tools: what each meets, and how it goes home.

#include "engine/engine.h"
#include "scenes/babycare/care_view.h"

namespace game {

using namespace babycare;

namespace {

constexpr WayHome kIntoItsButton{.sound = "general_tools_back_to_place.mp3"};
// A hand has no button to go back into, and stays in sight.
constexpr WayHome kBackToThePalm{.sound = kIntoItsButton.sound, .ease = easeBackOut};

// Where each tool's working part is drawn, in its picture (from its lower left).
constexpr Circle kShakerTop{{112, 138}, 12};
constexpr Circle kTissue{{64, 64}, 40};
constexpr Circle kBottleMouth{{82, 168}, 14};
constexpr Circle kPalm{{85, 97}, 45};
constexpr Circle kFeatherTip{{16, 42}, 14};

// How far from its middle each target is drawn. A ring's dashes reach 56 from its centre; the hidden boxes of the
// body and the soles (stretched 7 and 5 times at most) stand in the middle of the shirt and shorts, and of each sole.
constexpr float kRing = 56;
constexpr float kTorso = 110.0f / 7;
constexpr float kSole = 110.0f / 5;

template <typename Targets>
std::vector<Target> targets(const Targets& sprites, float circle = 0) {
    std::vector<Target> all;
    all.reserve(std::size(sprites));
    for (Sprite* sprite : sprites) all.emplace_back(sprite, circle);
    return all;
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
         .tool = {.thumb = n.powderButton, .inHand = n.powderTool, .home = kPowderHome, .end = {.drawn = kShakerTop}},
         .work = Reach{.targets = {{n.targetRing, kRing}}, .reached = reaching(&Care_View::powderTummy)},
         .use = intoItsButton},
        {.waiting = Stage::noseTissueWaits, .held = Stage::noseTissueHeld, .done = Stage::pageTurns,
         .tool = {.thumb = n.tissueButton, .inHand = n.noseTissue, .home = kNoseTissueHome, .end = {.drawn = kTissue}},
         .work = Rub{.targets = {n.noseMucus}, .scrub = Scrub{}, .bar = n.noseBar,
                     .finished = finishing(&Care_View::finishNose)},
         .use = rubbing},
        {.waiting = Stage::oilWaits, .held = Stage::oilHeld, .done = Stage::oilPours,
         .tool = {.thumb = n.oilButton, .inHand = n.oilBottle, .home = kOilHome, .end = {.drawn = kBottleMouth}},
         .work = Reach{.targets = {n.oilPalm}, .reached = reaching(&Care_View::oilPalm)},
         .use = intoItsButton},
        {.waiting = Stage::oilyHandWaits, .held = Stage::oilyHandHeld, .done = Stage::bodyMassaged,
         .tool = {.thumb = n.oilyHand, .inHand = n.oilyHand, .home = kPalmAt, .end = {.drawn = kPalm}},
         .work = Rub{.targets = {{n.bodyTarget, kTorso}}, .scrub = Scrub{}, .bar = n.massageBar,
                     .finished = finishing(&Care_View::finishMassage)},
         .use = {.way = kBackToThePalm, .loop = "rubbing_cream.mp3", .voices = {"crying1.mp3"}, .ridesWhereTaken = true}},
        {.waiting = Stage::feetTissueWaits, .held = Stage::feetTissueHeld, .done = Stage::feetWiped,
         .tool = {.thumb = n.tissueBoxButton, .inHand = n.feetTissue, .home = kFeetTissueHome, .end = {.drawn = kTissue}},
         .work = Rub{.targets = targets(n.feetDust), .scrub = Scrub{.opacityStep = -3}, .bar = n.feetTissueBar,
                     .finished = finishing(&Care_View::finishFeetTissue)},
         .use = rubbing},
        {.waiting = Stage::feetOilWaits, .held = Stage::feetOilHeld, .done = Stage::feetOilPours,
         .tool = {.thumb = n.feetOilButton, .inHand = n.feetOilBottle, .home = kFeetOilHome,
                  .end = {.drawn = kBottleMouth}},
         .work = Reach{.targets = {n.feetOilPalm}, .reached = reaching(&Care_View::oilFeetPalm)},
         .use = intoItsButton},
        {.waiting = Stage::feetHandWaits, .held = Stage::feetHandHeld, .done = Stage::feetMassaged,
         .tool = {.thumb = n.feetOilyHand, .inHand = n.feetOilyHand, .home = kPalmAt, .end = {.drawn = kPalm}},
         .work = Rub{.targets = targets(n.footTargets, kSole), .scrub = Scrub{.opacityStep = -2}, .bar = n.feetMassageBar,
                     .finished = finishing(&Care_View::finishFeetMassage)},
         .use = {.way = kBackToThePalm, .loop = "rubbing_cream.mp3", .ridesWhereTaken = true}},
        {.waiting = Stage::featherWaits, .held = Stage::featherHeld, .done = Stage::tickling,
         .tool = {.thumb = n.featherButton, .inHand = n.feather, .home = kFeatherHome, .end = {.drawn = kFeatherTip}},
         .work = Reach{.targets = targets(n.featherRings, kRing),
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
