// Picking a tool up, dragging it and letting it go.

#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

namespace {

constexpr OldWayHome kFlyHome{.sound = "tool_fly_back copy.mp3", .ease = easeBackInOut};

void tetherSecondCable(Vec2& cable, Vec2& proxy) {
    if (cable.x >= 385) cable.x = 386, proxy.x = 386;
    if (cable.y <= 52) cable.x = 50, proxy.x = 113;
    if (cable.y >= 364) cable.y = 365, proxy.x = 298;
    if (cable.y <= 224) cable.y = 225, proxy.x = 126;
}

void tetherFirstCable(Vec2& cable, Vec2& proxy) {
    if (cable.x >= 433) cable.x = 430, proxy.x = 390;
    if (cable.y <= 118) cable.x = 117, proxy.x = 0;
    if (cable.y >= 309) cable.y = 308, proxy.x = 335;
    if (cable.y <= 152) cable.y = 153, proxy.x = 155;
}

void tetherStethoscope(Vec2& tool, Vec2& /*proxy*/) {
    if (tool.y >= 1000) tool.y = 999;
}

void tetherOxygenMask(Vec2& tool, Vec2& /*proxy*/) {
    if (tool.x <= 207) tool.x = 209;
}

void tetherScanner(Vec2& tool, Vec2& /*proxy*/) {
    if (tool.y >= 396) tool.y = 395;
}

/// A pill is taken only while it is on the tray, and not once it is swallowed.
bool offersPill(const Sprite* pill, Vec2 point) {
    return opacityMarker(pill) == Marker::ready && pill->contains(point);
}

}  // namespace

void BornView::stockTools() {
    const Props& w = ward;
    const auto test = [this](void (BornView::*tryIt)()) {
        return [this, tryIt](Vec2 /*finger*/) { (this->*tryIt)(); };
    };
    const auto rule = [&](Step waiting, Step held, const OldTool& tool, ToolUse use,
                          void (BornView::*also)() = nullptr) {
        use.thumbHides = tool.thumb != tool.inHand;
        if (!use.onPick) use.onPick = picked(tool, also);
        return ToolRule<Step>{waiting, held, tool, std::move(use)};
    };
    // The hit proxy rides at `reach` from the tool, and the tool at `grip` from the finger.
    const auto withEnd = [&](const OldTool& tool, Vec2 reach, Vec2 grip = {}) {
        return OldTool{tool.thumb, tool.inHand, tool.home, grip, w.hitProxy, reach};
    };
    // A cable runs mostly behind the machine, and its box reaches over the buttons: it is taken only where it shows.
    const auto cable = [this, test](const OldTool& tool, Hint hint, void (BornView::*tryIt)(),
                                    void (*tether)(Vec2&, Vec2&)) {
        return ToolUse{.way = kFlyHome,
                       .afterMove = test(tryIt),
                       .onPick =
                           [this, tool](Vec2 finger) {
                               hold(tool.inHand);
                               // It keeps under the finger the part of it that was taken, be it the pad or the cord.
                               tools.toolHand().setGrip(tool.inHand->position() - finger);
                               homePoint = tool.home;
                           },
                       .takenAt =
                           [this, tool, hint](Vec2 point) {
                               return (tool.thumb->inks(point) && !ward.machine->inks(point)) ||
                                      takenAsHinted(hint, point);
                           },
                       .tether = tether,
                       .marked = true};
    };

    std::vector<ToolRule<Step>> rules = {
        rule(Step::thermometerWaits, Step::thermometerHeld, withEnd(w.thermometer, {40, 56}),
             {.way = kFlyHome,
              .loop = "Bip_Thermometer.mp3",
              .afterMove = test(&BornView::tryThermometer),
              .onLetGo = [this] { HandOneWay(Hint::thermometer, 0.6f); }}),
        rule(Step::secondCableWaits, Step::secondCableHeld, withEnd(w.secondCable, {260, -90}),
             cable(w.secondCable, Hint::secondCable, &BornView::trySecondCable, tetherSecondCable)),
        rule(Step::firstCableWaits, Step::firstCableHeld, withEnd(w.firstCable, {260, -105}),
             cable(w.firstCable, Hint::firstCable, &BornView::tryFirstCable, tetherFirstCable)),
        rule(Step::stethoscopeWaits, Step::stethoscopeHeld, withEnd(w.stethoscope, {60, -30}, {-50, 80}),
             {.way = kFlyHome,
              .loop = "HeartBeat_S.mp3",
              .afterMove = test(&BornView::tryStethoscope),
              .tether = tetherStethoscope},
             &BornView::swingMonitorIn),
        rule(Step::oxygenMaskWaits, Step::oxygenMaskHeld, withEnd(w.oxygenMask, {33, -1}),
             {.way = kFlyHome,
              .loop = "A_Breathing.mp3",
              .afterMove = test(&BornView::tryOxygenMask),
              .tether = tetherOxygenMask}),
        // The towel itself is what wipes; the hit proxy only rides along with it.
        rule(Step::towelWaits, Step::towelHeld, w.towel,
             {.way = kFlyHome,
              .loop = "QT_cotton_rub.mp3",
              .targets = {w.sweatDrop},
              .scrub = kWipe,
              .bar = w.bar,
              .afterMove = test(&BornView::tryTowel),
              .companions = {w.hitProxy}},
             &BornView::showBar),
        rule(Step::injectionWaits, Step::injectionHeld, withEnd(w.injection, {50, -80}),
             {.way = kFlyHome, .afterMove = test(&BornView::tryInjection)}),
        rule(Step::jellyWaits, Step::jellyHeld, withEnd(w.jelly, {-100, -30}),
             {.way = kFlyHome, .afterMove = test(&BornView::tryJelly)}),
        rule(Step::scannerWaits, Step::scannerHeld, withEnd(w.scanner, {-40, 100}),
             {.way = kFlyHome,
              .loop = "BB_Cream.mp3",
              .afterMove = test(&BornView::tryScanner),
              .tether = tetherScanner}),
        rule(Step::glassWaits, Step::glassHeld, withEnd(w.glass, {0, 50}),
             {.way = kFlyHome, .loop = "baby_drinkk.mp3", .afterMove = test(&BornView::tryGlass)}),
    };
    // Where pills lie over one another, the last of them is the one taken: so they are offered last first.
    for (auto pill = w.pills.rbegin(); pill != w.pills.rend(); ++pill) {
        rules.push_back(rule(Step::pillWaits, Step::pillHeld, {*pill, *pill, {}},
                             {.way = kFlyHome,
                              .afterMove = test(&BornView::tryPill),
                              .takenAt = [pill = *pill](Vec2 point) { return offersPill(pill, point); }}));
    }
    tools.stock(ward.hintHand, std::move(rules));
}

/// What a pick does besides: the tool jumps to the finger, and goes back to where its thumb was.
std::function<void(Vec2)> BornView::picked(const OldTool& tool, void (BornView::*also)()) {
    return [this, tool, also](Vec2 finger) {
        hold(tool.inHand);
        tool.inHand->setPosition(finger);
        if (also) (this->*also)();
        // Caught on its way home, it keeps that home: else a toddler could strand it anywhere, even under the top bar.
        if (!tools.toolHand().caughtOnItsWayHome()) homes[tool.inHand] = tool.thumb->position();
        homePoint = homes[tool.inHand];
        tools.toolHand().setHome(homePoint);
    };
}

/// Nothing may take a tool out of the hand: not its slide in, or the start's reset of the first step.
void BornView::hold(Sprite* tool) {
    tool->stopActions();
    unschedule(&BornView::touchmanage);
}

/// A placed tool leaves the hand, and its loop, if it has one, is heard while it works.
void BornView::placeTool(Step placed) {
    subState = placed;
    loopSound = tools.finishKeepingLoop();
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
