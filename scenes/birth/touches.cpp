// Picking a tool up, dragging it and letting it go.

#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

namespace {

constexpr WayHome kFlyHome{.sound = "tool_fly_back copy.mp3", .ease = easeBackInOut};
/// How far from the middle of a cable's pad a finger takes the cable, should its picture be missing: about the pad's
/// drawn radius.
constexpr float kPadReach = 40;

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

void keepOnTheBed(Vec2& tool) {
    if (tool.y >= 1000) tool.y = 999;
}

void keepOffTheFace(Vec2& tool) {
    if (tool.y >= 396) tool.y = 395;
}

/// A pill is taken only while it is on the tray, and not once it is swallowed.
bool offersPill(const Sprite* pill, Vec2 point) {
    return opacityMarker(pill) == Marker::ready && pill->contains(point);
}

/// A tap on a button, or on the unseen box over what it stands for. One whose picture is missing is tapped where it
/// stands, as large as what it stands for, as a missing thumb is taken, so that no step waits for it.
bool tapped(const Sprite* button, Vec2 point, const Sprite* standsFor = nullptr) {
    return touchesThumb(button, standsFor ? standsFor : button, point);
}

/// Waiting, held and done follow one another.
ToolRow<Step> row(Step waiting, Tool tool, Work work, Handling use) {
    const auto next = [waiting](int by) { return static_cast<Step>(static_cast<int>(waiting) + by); };
    return {waiting, next(1), next(2), std::move(tool), std::move(work), std::move(use)};
}

/// A tool works where its working part is drawn: a small circle of its picture, or all that it draws within a part.
Tool withEnd(Tool tool, Circle end) {
    tool.end = {.drawn = end};
    return tool;
}
Tool withEnd(Tool tool, Rect part) {
    tool.end = {.inkIn = part};
    return tool;
}
/// The same, for a part drawn far from the middle of a picture of this size, which still works where it would be drawn
/// should the picture be missing.
Tool withEnd(Tool tool, Circle end, Size picture) {
    tool.end = {.drawn = end, .drawnIn = picture};
    return tool;
}

}  // namespace

/// What a pick does besides: the tool stops sliding in.
auto BornView::picked(const Tool& tool, void (BornView::*also)()) {
    return [this, inHand = tool.inHand, also](Vec2 /*finger*/) {
        hold(inHand);
        if (also) (this->*also)();
    };
}

/// A tool that reaches one target: what the mother's rig draws, or the ring.
Reach BornView::reach(Target target, Did (BornView::*reached)()) {
    return {.targets = {target}, .reached = [this, reached](std::size_t) { return (this->*reached)(); }};
}

void BornView::stockTools() {
    const Props& w = ward;
    const Target mouth = Target::slotOf(w.motherInBed, "mouth", kMouth);
    const Target ring{w.targetRing, kRingRadius};
    std::vector<ToolRow<Step>> rows;
    rows.push_back(
        row(Step::thermometerWaits, withEnd(w.thermometer, kThermometerTip), reach(mouth, &BornView::placeThermometer),
            fromTheTray(w.thermometer,
                        {.way = kFlyHome, .loop = "Bip_Thermometer.mp3", .loopGoesOnIn = &loopSound, .letGo = [this] {
                             HandOneWay(Hint::thermometer, 0.6f);
                         }})));
    // A cable is placed by its pad: taken by its cord, the finger may be over the ring while the pad is drawn far off.
    const Tool secondCable = withEnd(w.secondCable, kSecondCablePad, kSecondCablePicture);
    rows.push_back(row(Step::secondCableWaits, secondCable, reach(ring, &BornView::placeSecondCable),
                       cable(secondCable, Hint::secondCable, tetherSecondCable)));
    const Tool firstCable = withEnd(w.firstCable, kFirstCablePad, kFirstCablePicture);
    rows.push_back(row(Step::firstCableWaits, firstCable, reach(ring, &BornView::placeFirstCable),
                       cable(firstCable, Hint::firstCable, tetherFirstCable)));
    rows.push_back(
        row(Step::stethoscopeWaits, withEnd(w.stethoscope, kStethoscopeDisc), reach(ring, &BornView::placeStethoscope),
            fromTheTray(
                w.stethoscope,
                {.way = kFlyHome, .loop = "HeartBeat_S.mp3", .loopGoesOnIn = &loopSound, .keptWithin = keepOnTheBed},
                &BornView::swingMonitorIn)));
    rows.push_back(
        row(Step::oxygenMaskWaits, withEnd(w.oxygenMask, kMaskCup),
            // Its cup goes over her snout and mouth.
            Reach{.targets = {Target::slotOf(w.motherInBed, "snout", kSnout), mouth},
                  .reached = [this](std::size_t) { return placeOxygenMask(); }},
            fromTheTray(w.oxygenMask, {.way = kFlyHome, .loop = "A_Breathing.mp3", .loopGoesOnIn = &loopSound})));
    // The whole cloth wipes.
    rows.push_back(row(Step::towelWaits, withEnd(w.towel, kTowelCloth),
                       Rub{.targets = {w.sweatDrop},
                           .scrub = kWipe,
                           .bar = w.bar,
                           .finished = [this](std::size_t) { dryTheDrop(); },
                           .ends = RubEnds::whenFullOrTargetDone,
                           .doneAt = kWipe.lastOpacity - 1},
                       fromTheTray(w.towel, {.way = kFlyHome, .loop = "QT_cotton_rub.mp3"}, &BornView::showBar)));
    rows.push_back(row(Step::injectionWaits, withEnd(w.injection, kNeedleTip), reach(ring, &BornView::placeInjection),
                       fromTheTray(w.injection, {.way = kFlyHome})));
    // The cream goes wherever her belly is drawn.
    rows.push_back(row(Step::jellyWaits, withEnd(w.jelly, kJellyNozzle),
                       reach(Target::slotOf(w.motherInBed, "belly", kTummy), &BornView::placeJelly),
                       fromTheTray(w.jelly, {.way = kFlyHome})));
    // The x-ray shows more with each move of the scanner over the cream, which shows where to scan.
    rows.push_back(
        row(Step::scannerWaits, withEnd(w.scanner, kScannerHead),
            Rub{.targets = {{w.xRayImage, 0, w.cream}},
                .scrub = kScan,
                .bar = nullptr,
                .finished = [this](std::size_t) { finishScan(); },
                .ends = RubEnds::whenFullOrTargetDone,
                .doneAt = kScan.lastOpacity + 1},
            fromTheTray(w.scanner, {.way = kFlyHome, .loop = "BB_Cream.mp3", .keptWithin = keepOffTheFace})));
    rows.push_back(row(Step::glassWaits, withEnd(w.glass, kStrawTip), reach(mouth, &BornView::placeGlass),
                       {.way = kFlyHome,
                        .loop = "baby_drinkk.mp3",
                        .loopGoesOnIn = &loopSound,
                        .picked = picked(w.glass),
                        .home = Home::whereTaken}));
    // Where pills lie over one another, the last of them is the one taken: so they are offered last first.
    for (auto pill = w.pills.rbegin(); pill != w.pills.rend(); ++pill) {
        // All of a pill goes into her mouth.
        const Tool one{.thumb = *pill, .inHand = *pill, .home = {}, .end = {.allInk = true}};
        rows.push_back(
            row(Step::pillWaits, one,
                Reach{.targets = {mouth}, .reached = [this, pill = *pill](std::size_t) { return swallow(pill); }},
                {.way = kFlyHome,
                 .picked = picked(one),
                 .takenAt = [pill = *pill](Vec2 point) { return offersPill(pill, point); },
                 .home = Home::whereTaken}));
    }
    tools.stock(ward.hintHand, std::move(rows));
}

/// A tool that waits on the tray as its thumb, and is dragged as another picture, handled besides as `use` says.
Handling BornView::fromTheTray(const Tool& tool, Handling use, void (BornView::*also)()) {
    use.picked = picked(tool, also);
    use.atHome = AtHome::thumbHides;
    return use;
}

/// A cable runs mostly behind the machine, and its box reaches over the buttons: it is taken only where it shows, and
/// it keeps under the finger the part of it that was taken, be it the pad or the cord, as far as its cord reaches. One
/// whose picture is missing is taken where its pad would be drawn, and works there.
Handling BornView::cable(const Tool& tool, Hint hint, void (*cord)(Vec2&)) {
    return {
        .way = kFlyHome,
        .picked = [this, inHand = tool.inHand](Vec2 /*finger*/) { hold(inHand); },
        .takenAt =
            [this, tool, hint](Vec2 point) {
                if (!tool.thumb->hasPicture() && (point - whereItWorks(tool.inHand, tool.end)).length() <= kPadReach) {
                    return true;
                }
                return (tool.thumb->inks(point) && !ward.machine->inks(point)) || takenAsHinted(hint, point);
            },
        .keptWithin = cord,
        .ridesWhereTaken = true,
        .ready = Ready::whenMarked};
}

/// Nothing may take a tool out of the hand: not its slide in, or the start's reset of the first step.
void BornView::hold(Sprite* tool) {
    tool->stopActions();
    unschedule(&BornView::touchmanage);
}

void BornView::onTouchesBegan(Vec2 point) {
    if (subState == Step::buttonAWaits && tapped(ward.buttonA, point)) return pressButtonA();
    if (subState == Step::buttonBWaits && tapped(ward.buttonB, point)) return pressButtonB();
    if (subState == Step::pumpWaits && tapped(ward.tapProxy, point, ward.pump)) return squeezePump();
    if (subState == Step::bottleWaits && tapped(ward.tapProxy, point, ward.bottleAnimation)) return openBottle();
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

Action BornView::flyHome(const Tool& tool) const {
    return flightHome(kFlyHome, tools.homeOf(tool.inHand));
}

}  // namespace game
