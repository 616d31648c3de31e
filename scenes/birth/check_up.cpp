// The instruments: thermometer, heartbeat machine, stethoscope and blood-pressure pump.

#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

namespace {

constexpr Vec2 kThermometerSpot{338, 480};

/// Each squeeze of the pump counts one line of its display up. The tap proxy's marker says which.
struct PumpPhase {
    Marker waiting;
    Marker counting;
    int step;
    int reading;
};

// squeezePump finds its row by the waiting marker and Bpupdates by the counting one, so neither
// column may hold a marker twice. A row's index also picks the label in ward.counters, so the two
// must keep the same order.
constexpr PumpPhase kPumpPhases[] = {
    {Marker::ready, Marker::held, 1, 70},
    {Marker::used, Marker::second, 2, 160},
    {Marker::third, Marker::fourth, 1, 80},
};

// Leading zeros stay, so 70 gives "0 7 0" and 160 gives "1 6 0". It is meant for 0 to 999;
// thousands would be dropped.
std::string spacedDigits(int number) {
    const auto digit = [number](int place) { return static_cast<char>('0' + number / place % 10); };
    return {digit(100), ' ', digit(10), ' ', digit(1)};
}

/// A screen lights up, and its trace runs there and back.
Action heartTrace(std::string_view frameNames) {
    return sequence(delay(0.3f), show(), animate(frames(frameNames, {1, 2, 3, 4, 3, 2, 1}), 0.3f));
}

}  // namespace

// The jump goes 100 points up and lands where it began, so the tool must be set on its spot first.
void BornView::jumpIntoPlace(const Tool& tool, Vec2 spot) {
    audio().play("bubble_pop.mp3");
    tool.inHand->setPosition(spot);
    audio().play("jump_once.mp3");
    tool.inHand->run(jumpBy(0.5f, {0, 0}, 100, 1));
}

// The thumb returns half a second after the flight begins. Callers leave time for that before
// ToolOut slides the thumb away: the thermometer's is back at 3.5 seconds and leaves at 3.7.
void BornView::putBack(const Tool& tool, float delay) {
    tool.inHand->after(delay, sequence(flyHome(tool), hide()));
    tool.thumb->after(delay + 0.5f, show());
}

// The praise has to come after stopAll, which would otherwise cut it off. For the same reason
// callers run this ahead of ToolOut and its whoosh.
void BornView::endReading(Vec2 burstAt) {
    loopSound.stop();
    audio().stopAll();
    celebrate(burstAt);
}

Did BornView::placeThermometer() {
    jumpIntoPlace(ward.thermometer, kThermometerSpot);
    // By now the half-second jump has landed.
    after(0.6f, [this] { loopSound.resume(); });
    after(3, [this] { endReading(kThermometerSpot); });
    putBack(ward.thermometer, 3);
    finishTool(Stage::thermometerDone, 3.7f);
    return Did::done;
}

// Both cables belong to Stage::cables, so ToolCome has no part in passing from one to the other.
// The ring, the step and the hint are moved on here instead.
Did BornView::placeSecondCable() {
    hideRing();
    showRing({473, 146});
    mark(ward.secondCable.inHand, Marker::used);
    ward.secondCable.inHand->setPosition({213, 321});
    after(0.5f, [this] { subState = Step::firstCableWaits; });
    randomSound();
    HandOneWay(Hint::firstCable, 0.7f);
    return Did::done;
}

Did BornView::placeFirstCable() {
    toolStage = Stage::buttonA;
    hideRing();
    mark(ward.firstCable.inHand, Marker::used);
    ward.firstCable.inHand->setPosition({202, 243});
    randomSound();
    scheduleOnce(&BornView::ToolCome, 0.6f);
    // ToolCome makes button A pulse but gives no hint for it, so the hand is asked for here, with
    // the same delay.
    HandOneWay(Hint::buttonA, 0.6f);
    return Did::done;
}

void BornView::pressButton(Sprite* button) {
    ward.hintHand->dismiss();
    mark(button, Marker::held);
    // Ends the pulse that ToolCome started.
    button->stopActions();
    audio().play("btn_8_press 2.mp3");
    button->setImage("button-2_princess.png");
    randomSound();
}

void BornView::pressButtonA() {
    subState = Step::buttonAPressed;
    toolStage = Stage::buttonB;
    pressButton(ward.buttonA);
    HandOneWay(Hint::buttonB, 1);
    scheduleOnce(&BornView::ToolCome, 1);
}

void BornView::pressButtonB() {
    subState = Step::buttonBPressed;
    pressButton(ward.buttonB);
    loopSound.play("HeartBeat_S.mp3");
    ward.machineScreen->run(heartTrace("S_heartbit_machine_ani_%d_princess.png"));
    after(2.4f, [this] { endReading({433, 291}); });
    finishTool(Stage::machineDone, 3);
}

void BornView::swingMonitorIn() {
    ward.monitorThumb->setVisible(false);
    ward.monitor->run(sequence(show(), moveTo(0.5f, {679, 515})));
}

Did BornView::placeStethoscope() {
    mark(ward.stethoscope.inHand, Marker::held);
    loopSound.resume();
    audio().play("tap_item copy 2.mp3");
    hideRing();
    jumpIntoPlace(ward.stethoscope, {417, 461});
    ward.monitorAnimation->run(heartTrace("heartbit_machine_ani_%d_Melvane.png"));
    putBack(ward.stethoscope, 2.5f);
    after(2.5f, [this] { endReading({362, 492}); });
    finishTool(Stage::stethoscopeDone, 3.3f);
    return Did::done;
}

void BornView::squeezePump() {
    // The marker must be a waiting one here, as the row is used without a check for a miss.
    const auto* phase = std::ranges::find(kPumpPhases, opacityMarker(ward.tapProxy), &PumpPhase::waiting);
    mark(ward.tapProxy, phase->counting);
    subState = Step::pumpCounts;
    ward.hintHand->dismiss();
    loopSound.arm("QT_Air_Blow.mp3");
    ward.pump->run(repeat(8, animate(frames("use_%d_princess.png", {2, 1}), 0.3f)));
    after(0.3f, [this] {
        for (Label* counter : ward.counters) counter->setVisible(true);
        pumpReading = 0;
        Bpupdates();
        loopSound.resume();
    });
}

void BornView::Bpupdates() {
    const auto* phase = std::ranges::find(kPumpPhases, opacityMarker(ward.tapProxy), &PumpPhase::counting);
    pumpReading += phase->step;
    ward.counters[phase - kPumpPhases]->setText(spacedDigits(pumpReading));
    // Calls itself again until the reading is reached: 70 / 1 = 70 calls for the first line, 160 /
    // 2 = 80 for the second and 80 / 1 = 80 for the third. A step of 0 would never end.
    if (pumpReading < phase->reading) return scheduleOnce(&BornView::Bpupdates, 0);

    loopSound.stop();
    audio().stopAll();
    // With a line still to count, the stage stays at pump. The next row's waiting marker and
    // pumpWaits make ready for another squeeze, and the hint is given again because ToolCome does
    // not run in between.
    if (++phase == std::end(kPumpPhases)) {
        ward.pump->setOpacity(249);
        return finishTool(Stage::pumpDone, 1);
    }
    subState = Step::pumpWaits;
    mark(ward.tapProxy, phase->waiting);
    HandOneWay(Hint::pump, 0.6f);
}

}  // namespace game
