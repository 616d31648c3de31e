// Each tool slides in, waits to be used and slides out, and a second later the next one comes.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

namespace {

struct Arrival {
    Stage stage;
    Step waiting;
    Hint hint;
    float hintDelay = 1;
};

// Stages without a row bring nothing in here: the buttons, the curtain and the birth have their
// own cases in ToolCome, and the done stages are for takeAway.
constexpr Arrival kArrivals[] = {
    {Stage::thermometer, Step::thermometerWaits, Hint::thermometer, 0.6f},
    {Stage::cables, Step::secondCableWaits, Hint::secondCable},
    {Stage::stethoscope, Step::stethoscopeWaits, Hint::stethoscope},
    {Stage::pump, Step::pumpWaits, Hint::pump, 0.6f},
    {Stage::oxygenMask, Step::oxygenMaskWaits, Hint::oxygenMask},
    {Stage::towel, Step::towelWaits, Hint::towel},
    {Stage::injection, Step::injectionWaits, Hint::injection},
    {Stage::jelly, Step::jellyWaits, Hint::jelly},
    {Stage::scanner, Step::scannerWaits, Hint::scanner},
    {Stage::bottle, Step::bottleWaits, Hint::bottle},
    {Stage::pills, Step::pillWaits, Hint::pills, 0.7f},
    {Stage::glass, Step::glassWaits, Hint::none},
};

constexpr Vec2 kButtonAAt{113, 229};
constexpr Vec2 kButtonBAt{173, 263};
constexpr Vec2 kOvershoot{30, 0};
constexpr Vec2 kOutOfSight{2000, 2000};

// Two legs of half a second each, so a slide takes one second.
Action slide(Vec2 via, Vec2 to) {
    return sequence(moveTo(0.5f, via), moveTo(0.5f, to));
}

// Goes 30 points too far and settles back: the tray runs from x = -852 to 178 and then to 148.
void slideIn(Node* node, Vec2 place) {
    node->run(slide(place + kOvershoot, place));
}

// The way out starts with a small move to the right. The point passed in should be where the node
// stands, or it will first be drawn over to that point.
void slideOut(Node* node, Vec2 through = kOnTray) {
    node->run(slide(through + kOvershoot, through + kParkedLeft));
}

// Hidden before it moves, so the trip is not seen.
void vanish(Node* node, Vec2 to = kOutOfSight) {
    node->run(sequence(hide(), moveTo(0.5f, to)));
}

}  // namespace

// Starts whatever toolStage names, so callers set the stage before scheduling this. The buttons
// need no arrival, having come in with the machine; they begin to pulse, which lasts until
// pressButton stops it.
void BornView::ToolCome() {
    switch (toolStage) {
        case Stage::buttonA: subState = Step::buttonAWaits; return ward.buttonA->run(pulse(0.2f, 1.1f));
        case Stage::buttonB: subState = Step::buttonBWaits; return ward.buttonB->run(pulse(0.2f, 1.1f));
        case Stage::curtain: return closeCurtain();
        case Stage::birth: return revealBaby();
        default: break;
    }
    const auto* arrival = std::ranges::find(kArrivals, toolStage, &Arrival::stage);
    // For a stage without an arrival the step, the sound and the hint are left alone.
    if (arrival == std::end(kArrivals)) return;
    subState = arrival->waiting;
    audio().play("whoosh.mp3");
    bringIn();
    HandOneWay(arrival->hint, arrival->hintDelay);
}

void BornView::bringIn() {
    // The tray comes in again with every tool served, because takeAway sends it out after the one
    // before.
    const auto serve = [this](const Tool& tool) {
        slideIn(ward.tray, kTrayAt);
        slideIn(tool.thumb, tool.home);
    };
    switch (toolStage) {
        case Stage::thermometer:
            serve(ward.thermometer);
            scheduleOnce(&BornView::touchmanage, 0.5f);
            break;
        case Stage::cables:
            slideIn(ward.machine, kMachineAt);
            slideIn(ward.buttonA, kButtonAAt);
            slideIn(ward.buttonB, kButtonBAt);
            slideIn(ward.firstCable.thumb, kFirstCableAt);
            slideIn(ward.secondCable.thumb, kSecondCableAt);
            // The ring still stands where addGuides put it, {481, 266}, which is the place for the
            // second cable. placeSecondCable then moves it on for the first.
            showRing(ward.targetRing->position());
            break;
        case Stage::stethoscope:
            serve(ward.stethoscope);
            showRing({464, 427});
            break;
        case Stage::pump:
            ward.motherInBed->setAnimation(2, "normal_animation", Skeleton::Plays::once);
            ward.pump->run(moveTo(0.5f, kPumpAt));
            break;
        case Stage::oxygenMask: serve(ward.oxygenMask); break;
        case Stage::towel:
            slideIn(ward.tray, kTrayAt);
            // Comes in 17 points above its home and drops to it, where slideIn would keep it
            // level.
            ward.towel.thumb->run(slide({182, 100}, ward.towel.home));
            break;
        case Stage::injection:
            serve(ward.injection);
            showRing({275, 325});
            break;
        case Stage::jelly: serve(ward.jelly); break;
        case Stage::scanner:
            serve(ward.scanner);
            // Coming from above, the frame covers most of the way in the first half second, down
            // to y = 1045, and eases through the last 30 points in the second.
            ward.xRayFrame->run(slide(kXRayFrameAt + Vec2{0, 30}, kXRayFrameAt));
            break;
        case Stage::bottle:
            ward.bottle->run(moveTo(0.5f, kBottleAt));
            ward.bottleAnimation->run(moveTo(0.5f, kBottleAnimationAt));
            // The pump is done with the proxy by now, so it can take the taps for the bottle.
            ward.tapProxy->setPosition({711, 749});
            break;
        case Stage::pills:
            slideIn(ward.tray, kTrayAt);
            for (std::size_t pill = 0; pill < kPillsAt.size(); ++pill) slideIn(ward.pills[pill], kPillsAt[pill]);
            break;
        case Stage::glass: serve(ward.glass); break;
        default: break;
    }
}

void BornView::touchmanage() {
    subState = Step::thermometerWaits;
}

// The stage must be a done one, since takeAway chooses by it and ToolOut adds 1 to it. It changes
// at once, but the tool stays in view until the seconds are up.
void BornView::finishTool(Stage done, float secondsUntilOut) {
    toolStage = done;
    scheduleOnce(&BornView::ToolOut, secondsUntilOut);
}

void BornView::ToolOut() {
    audio().play("whoosh.mp3");
    // Has to come before the stage moves on, because takeAway looks for the done stage. After the
    // thermometer that is 2, and adding 1 gives 3, the cables; after the glass, 26 becomes 27 and
    // ToolCome closes the curtain.
    takeAway();
    toolStage = static_cast<Stage>(static_cast<int>(toolStage) + 1);
    // As long as a slide, so the tray is out before the next tool brings it back in.
    scheduleOnce(&BornView::ToolCome, 1);
}

void BornView::takeAway() {
    // The tray leaves through its own place and the things on it through kOnTray. Something that
    // lies elsewhere, like the towel's thumb, is slid out separately with its own point.
    const auto clearTray = [this](std::initializer_list<Node*> things) {
        slideOut(ward.tray, kTrayAt);
        for (Node* thing : things) slideOut(thing);
    };
    switch (toolStage) {
        case Stage::thermometerDone:
            clearTray({ward.thermometer.thumb});
            vanish(ward.thermometer.inHand);
            break;
        case Stage::machineDone:
            slideOut(ward.machine, kMachineAt);
            slideOut(ward.buttonA, kButtonAAt);
            slideOut(ward.buttonB, kButtonBAt);
            slideOut(ward.firstCable.thumb, kFirstCableAt);
            slideOut(ward.secondCable.thumb, kSecondCableAt);
            // The screen was shown in place and never slid in, so it leaves from wherever it is.
            slideOut(ward.machineScreen, ward.machineScreen->position());
            break;
        case Stage::stethoscopeDone:
            clearTray({ward.stethoscope.thumb});
            vanish(ward.stethoscope.inHand);
            // swingMonitorIn took the monitor to this same point, so the move amounts to a wait of
            // one second. The thumb comes back at the moment the monitor goes.
            ward.monitor->run(sequence(moveTo(1, {679, 515}), hide()));
            ward.monitorThumb->after(1, show());
            vanish(ward.monitorAnimation, Vec2{101, 323} + kParkedLeft);
            break;
        case Stage::pumpDone:
            slideOut(ward.pump, {225, 320});
            slideOut(ward.counters[0], {171, 453});
            slideOut(ward.counters[1], {172, 403});
            slideOut(ward.counters[2], {172, 429});
            ward.motherInBed->setAnimation(3, "normal_animation");
            break;
        case Stage::oxygenMaskDone:
            clearTray({});
            // The mask leaves to the right, ending at x = 1164, while the tray goes left without
            // it. Both of its sprites are hidden first.
            toolSlide({ward.oxygenMask.inHand, ward.oxygenMask.thumb},
                      sequence(hide(), slide(kOnTray + kOvershoot, kOnTray + kParkedRight)));
            break;
        case Stage::towelDone:
            clearTray({ward.towel.inHand});
            slideOut(ward.towel.thumb, kTowelAt);
            break;
        case Stage::injectionDone: clearTray({ward.injection.thumb}); break;
        case Stage::jellyDone: clearTray({ward.jelly.thumb}); break;
        case Stage::scannerDone:
            // jellyDone leaves the cream where it is, so it stays in view during the scan and
            // fades here.
            ward.cream->run(fadeOut(0.5f));
            clearTray({ward.scanner.thumb, ward.scanner.inHand});
            // Frame and image dip 30 points and then rise by the same amounts in the same time, so
            // the image stays within its frame: 1015 to 985 to 2015, and 603 to 573 to 1603.
            ward.xRayFrame->run(slide(kXRayFrameAt - Vec2{0, 30}, kXRayFrameAt + kParkedAbove));
            ward.xRayImage->run(slide(kXRayImageAt - Vec2{0, 30}, kXRayImageAt + kParkedAbove));
            break;
        case Stage::bottleDone: ward.bottle->run(slide(kBottleAt - Vec2{20, 0}, kBottleAt + kParkedRight)); break;
        case Stage::pillsDone: clearTray({}); break;
        case Stage::glassDone:
            clearTray({});
            slideOut(ward.drinkingGlass, kGlassAt);
            break;
        default: break;
    }
}

}  // namespace game
