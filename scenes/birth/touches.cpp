// Picking a tool up, dragging it and letting it go.

#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

struct BornView::ToolRule {
    Tool Props::*tool;
    Step waiting;
    Step held;
    void (BornView::*tryIt)();
    const char* loop = nullptr;
    Vec2 grip = {};        ///< where the tool rides, from the finger
    Vec2 workingEnd = {};  ///< where the hit proxy rides, from the tool
    /// Holds the tool, and perhaps its proxy, within the reach of its cord.
    void (*tether)(Vec2& tool, Vec2& proxy) = nullptr;
    /// A cable does not jump to the finger, and always goes back to this place on the machine.
    std::optional<Vec2> socket = {};
    /// The hint that shows where to take it, for a tool whose box is much larger than its picture.
    Hint hint = Hint::none;
    void (BornView::*onPick)() = nullptr;
};

namespace {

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

}  // namespace

std::span<const BornView::ToolRule> BornView::toolRules() {
    // clang-format off
    static constexpr ToolRule kRules[] = {
        {.tool = &Props::thermometer, .waiting = Step::thermometerWaits, .held = Step::thermometerHeld,
         .tryIt = &BornView::tryThermometer, .loop = "Bip_Thermometer.mp3", .workingEnd = {40, 56}},
        {.tool = &Props::secondCable, .waiting = Step::secondCableWaits, .held = Step::secondCableHeld,
         .tryIt = &BornView::trySecondCable, .workingEnd = {260, -90},
         .tether = tetherSecondCable, .socket = kSecondCableAt, .hint = Hint::secondCable},
        {.tool = &Props::firstCable, .waiting = Step::firstCableWaits, .held = Step::firstCableHeld,
         .tryIt = &BornView::tryFirstCable, .workingEnd = {260, -105},
         .tether = tetherFirstCable, .socket = kFirstCableAt, .hint = Hint::firstCable},
        {.tool = &Props::stethoscope, .waiting = Step::stethoscopeWaits, .held = Step::stethoscopeHeld,
         .tryIt = &BornView::tryStethoscope, .loop = "HeartBeat_S.mp3", .grip = {-50, 80}, .workingEnd = {60, -30},
         .tether = tetherStethoscope, .onPick = &BornView::swingMonitorIn},
        {.tool = &Props::oxygenMask, .waiting = Step::oxygenMaskWaits, .held = Step::oxygenMaskHeld,
         .tryIt = &BornView::tryOxygenMask, .loop = "A_Breathing.mp3", .workingEnd = {33, -1},
         .tether = tetherOxygenMask},
        {.tool = &Props::towel, .waiting = Step::towelWaits, .held = Step::towelHeld,
         .tryIt = &BornView::tryTowel, .loop = "QT_cotton_rub.mp3", .onPick = &BornView::showBar},
        {.tool = &Props::injection, .waiting = Step::injectionWaits, .held = Step::injectionHeld,
         .tryIt = &BornView::tryInjection, .workingEnd = {50, -80}},
        {.tool = &Props::jelly, .waiting = Step::jellyWaits, .held = Step::jellyHeld,
         .tryIt = &BornView::tryJelly, .workingEnd = {-100, -30}},
        {.tool = &Props::scanner, .waiting = Step::scannerWaits, .held = Step::scannerHeld,
         .tryIt = &BornView::tryScanner, .loop = "BB_Cream.mp3", .workingEnd = {-40, 100}, .tether = tetherScanner},
        {.tool = &Props::glass, .waiting = Step::glassWaits, .held = Step::glassHeld,
         .tryIt = &BornView::tryGlass, .loop = "baby_drinkk.mp3", .workingEnd = {0, 50}},
    };
    // clang-format on
    return kRules;
}

void BornView::onTouchesBegan(Vec2 point) {
    if (subState == Step::buttonAWaits && ward.buttonA->contains(point)) return pressButtonA();
    if (subState == Step::buttonBWaits && ward.buttonB->contains(point)) return pressButtonB();
    if (subState == Step::pumpWaits && ward.tapProxy->contains(point)) return squeezePump();
    if (subState == Step::bottleWaits && ward.tapProxy->contains(point)) return openBottle();
    if (subState == Step::pillWaits) return pickPills(point);
    for (const ToolRule& rule : toolRules()) {
        if (subState == rule.waiting && touches(rule, point)) return pickTool(rule, point);
    }
}

bool BornView::touches(const ToolRule& rule, Vec2 point) const {
    const Sprite* thumb = (ward.*rule.tool).thumb;
    if (rule.hint == Hint::none) return thumb->contains(point);
    // A cable runs mostly behind the machine, and its box reaches over the buttons: it is taken only where it shows.
    return (thumb->inks(point) && !ward.machine->inks(point)) || takenAsHinted(rule.hint, point);
}

void BornView::onTouchesMoved(Vec2 point) {
    touchPoint = point;
    if (subState == Step::pillHeld) {
        heldPill->setPosition(point);
        return tryPill();
    }
    for (const ToolRule& rule : toolRules()) {
        if (subState == rule.held) return dragTool(rule, point);
    }
}

void BornView::onTouchesEnded(Vec2 /*point*/) {
    if (subState == Step::pillHeld) {
        audio().play("tool_fly_back copy.mp3");
        subState = Step::pillWaits;
        return toolReturn(heldPill, flyHome());
    }
    for (const ToolRule& rule : toolRules()) {
        if (subState == rule.held) return releaseTool(rule);
    }
}

void BornView::grab(const Tool& tool, Step held) {
    subState = held;
    audio().play("touch_.mp3");
    ward.hintHand->dismiss();
    // Nothing may take the tool out of the hand: not its flight home, its slide in, or the start's reset.
    cancelReturn(tool.thumb);
    tool.inUse->stopActions();
    unschedule(&BornView::touchmanage);
}

void BornView::pickTool(const ToolRule& rule, Vec2 point) {
    const Tool& tool = ward.*rule.tool;
    grab(tool, rule.held);
    if (rule.loop) loopSound.arm(rule.loop);
    grip = rule.grip;
    if (rule.socket) {
        mark(tool.inUse, Marker::held);
        // A cable keeps under the finger the part of it that was taken, be it the pad or the cord.
        grip = tool.inUse->position() - point;
    } else {
        tool.thumb->setVisible(false);
        tool.inUse->setVisible(true);
        tool.inUse->setPosition(point);
    }
    if (rule.onPick) (this->*rule.onPick)();
    homePoint = rule.socket.value_or(tool.thumb->position());
}

void BornView::pickPills(Vec2 point) {
    // Every pill under the finger jumps to it, and the last of them is the one held.
    for (Sprite* pill : ward.pills) {
        if (opacityMarker(pill) != Marker::ready || !pill->contains(point)) continue;
        grab({pill, pill}, Step::pillHeld);
        pill->setPosition(point);
        heldPill = pill;
        homePoint = point;
    }
}

void BornView::dragTool(const ToolRule& rule, Vec2 point) {
    Vec2 toolAt = point + grip;
    Vec2 proxyAt = toolAt + rule.workingEnd;
    if (rule.tether) rule.tether(toolAt, proxyAt);
    (ward.*rule.tool).inUse->setPosition(toolAt);
    ward.hitProxy->setPosition(proxyAt);
    (this->*rule.tryIt)();
}

void BornView::releaseTool(const ToolRule& rule) {
    const Tool& tool = ward.*rule.tool;
    audio().play("tool_fly_back copy.mp3");
    subState = rule.waiting;
    loopSound.stop();
    if (tool.inUse == tool.thumb) {
        mark(tool.inUse, Marker::ready);
        toolReturn(tool.inUse, flyHome());
    } else {
        toolReturn(tool.inUse, sequence(flyHome(), hide()));
        toolReturn(tool.thumb, sequence(delay(0.5f), show()));
    }
    if (subState == Step::thermometerWaits) HandOneWay(Hint::thermometer, 0.6f);
}

Action BornView::flyHome() const {
    return easeBackInOut(moveTo(0.5f, homePoint));
}

}  // namespace game
