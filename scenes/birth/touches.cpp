// Picking a tool up, dragging it and letting it go.

#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

namespace {

constexpr WayHome kFlyHome{.sound = "tool_fly_back copy.mp3", .ease = easeBackInOut};

// The cables' cords reach only so far from the machine, and the tools stay on the bed.
void tetherSecondCable(Vec2& cable) {
    if (cable.x >= 385) cable.x = 386;
    if (cable.y <= 52) cable.x = 50;
    if (cable.y >= 364) cable.y = 365;
    if (cable.y <= 224) cable.y = 225;
}

void tetherFirstCable(Vec2& cable) {
    if (cable.x >= 433) cable.x = 430;
    if (cable.y <= 118) cable.x = 117;
    if (cable.y >= 309) cable.y = 308;
    if (cable.y <= 152) cable.y = 153;
}

void tetherStethoscope(Vec2& tool) {
    if (tool.y >= 1000) tool.y = 999;
}

void tetherScanner(Vec2& tool) {
    if (tool.y >= 396) tool.y = 395;
}

/// A pill is taken only while it is on the tray, and not once it is swallowed.
bool offersPill(const Sprite* pill, Vec2 point) {
    return opacityMarker(pill) == Marker::ready && pill->contains(point);
}

/// Waiting, held and done follow one another.
ToolRow<Step> row(Step waiting, Tool tool, Work work, Handling use) {
    const auto next = [waiting](int by) { return static_cast<Step>(static_cast<int>(waiting) + by); };
    return {waiting, next(1), next(2), std::move(tool), std::move(work), std::move(use)};
}

}  // namespace

/// What a pick does besides: the tool comes to the finger, and goes back to where its thumb was.
auto BornView::picked(const Tool& tool, void (BornView::*also)()) {
    return [this, thumb = tool.thumb, inHand = tool.inHand, grip = tool.grip, also](Vec2 finger) {
        // Caught on its way home, it keeps that home: else a toddler could strand it anywhere, even under the top bar.
        const bool caught = isReturning(inHand);
        hold(inHand);
        inHand->setPosition(finger + grip);
        if (also) (this->*also)();
        if (!caught) homes[inHand] = thumb->position();
        homePoint = homes[inHand];
    };
}

void BornView::stockTools() {
    const Props& w = ward;
    // A tool works where its working part is drawn.
    const auto withEnd = [](Tool tool, Circle end) {
        tool.end = {.drawn = end};
        return tool;
    };
    std::vector<ToolRow<Step>> rows;
    rows.push_back(
        row(Step::thermometerWaits, withEnd(w.thermometer, kThermometerTip),
            contact(w.thermometer, &BornView::thermometerMeets, &BornView::placeThermometer),
            fromTheTray(w.thermometer, "Bip_Thermometer.mp3", true, [this] { HandOneWay(Hint::thermometer, 0.6f); })));
    rows.push_back(
        row(Step::secondCableWaits, withEnd(w.secondCable, kSecondCablePad),
            contact(w.secondCable, &BornView::secondCableMeets, &BornView::placeSecondCable, tetherSecondCable),
            cable(w.secondCable, Hint::secondCable)));
    rows.push_back(row(Step::firstCableWaits, withEnd(w.firstCable, kFirstCablePad),
                       contact(w.firstCable, &BornView::firstCableMeets, &BornView::placeFirstCable, tetherFirstCable),
                       cable(w.firstCable, Hint::firstCable)));
    rows.push_back(
        row(Step::stethoscopeWaits, withEnd(w.stethoscope, kStethoscopeDisc),
            contact(w.stethoscope, &BornView::stethoscopeMeets, &BornView::placeStethoscope, tetherStethoscope),
            fromTheTray(w.stethoscope, "HeartBeat_S.mp3", true, {}, &BornView::swingMonitorIn)));
    rows.push_back(row(Step::oxygenMaskWaits, withEnd(w.oxygenMask, kMaskCup),
                       contact(w.oxygenMask, &BornView::oxygenMaskMeets, &BornView::placeOxygenMask),
                       fromTheTray(w.oxygenMask, "A_Breathing.mp3", true)));
    // The whole cloth wipes.
    rows.push_back(row(Step::towelWaits, withEnd(w.towel, kTowelCloth),
                       Rub{.targets = {w.sweatDrop},
                           .scrub = kWipe,
                           .bar = w.bar,
                           .finished = [this](std::size_t) { dryTheDrop(); },
                           .ends = RubEnds::whenFullOrTargetDone,
                           .doneAt = kWipe.lastOpacity - 1},
                       fromTheTray(w.towel, "QT_cotton_rub.mp3", false, {}, &BornView::showBar)));
    rows.push_back(row(Step::injectionWaits, withEnd(w.injection, kNeedleTip),
                       contact(w.injection, &BornView::injectionMeets, &BornView::placeInjection),
                       fromTheTray(w.injection)));
    // The cream goes wherever her belly is drawn.
    rows.push_back(row(Step::jellyWaits, withEnd(w.jelly, kJellyNozzle),
                       Reach{.targets = {Target::slotOf(w.motherInBed, "belly", {kTummy.at, kTummy.radius})},
                             .reached = [this](std::size_t) { return placeJelly(); }},
                       fromTheTray(w.jelly)));
    // Its loop goes on in the scene only so that the scene's own rub can let it be heard.
    rows.push_back(row(Step::scannerWaits, withEnd(w.scanner, kScannerHead),
                       contact(w.scanner, &BornView::scanOnce, &BornView::finishScan, tetherScanner),
                       fromTheTray(w.scanner, "BB_Cream.mp3", true)));
    rows.push_back(row(Step::glassWaits, withEnd(w.glass, kStrawTip),
                       contact(w.glass, &BornView::glassMeets, &BornView::placeGlass),
                       {.way = kFlyHome,
                        .loop = "baby_drinkk.mp3",
                        .loopGoesOnIn = &loopSound,
                        .picked = picked(w.glass),
                        .homeFromPick = [this] { return homePoint; }}));
    // Where pills lie over one another, the last of them is the one taken: so they are offered last first.
    for (auto pill = w.pills.rbegin(); pill != w.pills.rend(); ++pill) {
        const Tool one{.thumb = *pill, .inHand = *pill, .home = {}};
        rows.push_back(row(Step::pillWaits, one,
                           Contact{.check = [this, pill = *pill](Vec2) { return pillMeets(pill); },
                                   .reached = [this, pill = *pill] { return swallow(pill); }},
                           {.way = kFlyHome,
                            .picked = picked(one),
                            .takenAt = [pill = *pill](Vec2 point) { return offersPill(pill, point); },
                            .homeFromPick = [this] { return homePoint; }}));
    }
    tools.stock(ward.hintHand, std::move(rows));
}

/// A tool that waits on the tray as its thumb, and is dragged as another picture.
Handling BornView::fromTheTray(const Tool& tool, const char* loop, bool loopGoesOn, std::function<void()> letGo,
                               void (BornView::*also)()) {
    return {.way = kFlyHome,
            .loop = loop,
            .loopGoesOnIn = loopGoesOn ? &loopSound : nullptr,
            .picked = picked(tool, also),
            .letGo = std::move(letGo),
            .homeFromPick = [this] { return homePoint; },
            .atHome = AtHome::thumbHides};
}

/// A cable runs mostly behind the machine, and its box reaches over the buttons: it is taken only where it shows, and
/// it keeps under the finger the part of it that was taken, be it the pad or the cord.
Handling BornView::cable(const Tool& tool, Hint hint) {
    return {.way = kFlyHome,
            .picked =
                [this, tool](Vec2 /*finger*/) {
                    hold(tool.inHand);
                    homePoint = tool.home;
                },
            .takenAt =
                [this, tool, hint](Vec2 point) {
                    return (tool.thumb->inks(point) && !ward.machine->inks(point)) || takenAsHinted(hint, point);
                },
            .ridesWhereTaken = true,
            .ready = Ready::whenMarked};
}

/// The scene's own test of a tool after each move, once a cord, or the edge of the bed, has held the tool back.
Contact BornView::contact(const Tool& tool, bool (BornView::*check)(), Did (BornView::*reached)(), Tether tether) {
    return {.check =
                [this, tool, check, tether](Vec2 /*finger*/) {
                    if (tether) keepWithin(tool, tether);
                    return (this->*check)();
                },
            .reached = [this, reached] { return (this->*reached)(); }};
}

void BornView::keepWithin(const Tool& tool, Tether tether) {
    Vec2 at = tool.inHand->position();
    tether(at);
    tool.inHand->setPosition(at);
}

/// Nothing may take a tool out of the hand: not its slide in, or the start's reset of the first step.
void BornView::hold(Sprite* tool) {
    tool->stopActions();
    unschedule(&BornView::touchmanage);
}

void BornView::onTouchesBegan(Vec2 point) {
    if (subState == Step::buttonAWaits && ward.buttonA->contains(point)) return pressButtonA();
    if (subState == Step::buttonBWaits && ward.buttonB->contains(point)) return pressButtonB();
    if (subState == Step::pumpWaits && ward.tapProxy->contains(point)) return squeezePump();
    if (subState == Step::bottleWaits && ward.tapProxy->contains(point)) return openBottle();
    if (subState == Step::pillWaits) jumpAsidePills(point);
    tools.pickAt(point);
}

/// Every pill under the finger jumps to it, though only the last of them is taken.
void BornView::jumpAsidePills(Vec2 point) {
    std::vector<Sprite*> under;
    std::ranges::copy_if(ward.pills, std::back_inserter(under),
                         [point](Sprite* pill) { return offersPill(pill, point); });
    if (!under.empty()) under.pop_back();
    for (Sprite* pill : under) {
        audio().play("touch_.mp3");
        ward.hintHand->dismiss();
        cancelReturn(pill);
        hold(pill);
        pill->setPosition(point);
    }
}

void BornView::onTouchesMoved(Vec2 point) {
    touchPoint = point;
    tools.carry(point);
}

void BornView::onTouchesEnded(Vec2 /*point*/) {
    tools.letGo();
}

Action BornView::flyHome() const {
    return kFlyHome.ease(moveTo(kFlyHome.seconds, homePoint));
}

}  // namespace game
