// On the quilt: oil for the hand, the massage, and the toy planes.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/babycare/care_view.h"

namespace game {

using namespace babycare;

/// The body and the feet each have their own set of these.
struct Care_View::Pour {
    // The bottle that jumps to the palm and back is two things: this still picture on the way
    // there, and the last of the frames on the way home.
    Sprite* bottle;
    // Read only while pourOil runs, so the span need not outlive that call.
    std::span<Sprite* const> frames;
    Vec2 home;
    Sprite *palm, *puddle, *oilyHand;
    // The stage that opens once the hand is oily.
    Stage next;
};

namespace {

constexpr float kFrameSeconds = 0.25f;
constexpr float kPourStarts = 1;
// Follows from the eight frames: the first shows at 1.25 s, the last at 3 s for a quarter of a
// second. Another number of frames or another kFrameSeconds needs a new value here.
constexpr float kPourEnds = 3.25f;
// One second after the pouring ends, the time the last frame takes to carry the bottle home.
constexpr float kHandIsOily = 4.25f;
/// A plane goes this far, across or both ways, to cross the screen.
constexpr float kFlight = 1100;

}  // namespace

// Sets the whole pouring going at once, each part with its own delay, and returns before any of it
// has played. The palm is swapped for the oily hand at 4.25 s, when the hint also comes, and the
// next stage opens at 4.35 s.
void Care_View::pourOil(const Pour& pour) {
    audio().play("open_the_popup.mp3");
    // The extra wait keeps the bottle in sight until the first frame takes its place.
    pour.bottle->run(sequence(jumpTo(kPourStarts, kPourAt, 150, 1), delay(kFrameSeconds), hide()));
    float due = kPourStarts;
    for (Sprite* frame : pour.frames) {
        due += kFrameSeconds;
        // The frames just vanish one after another, except the last, which travels home first.
        const Action leave = frame == pour.frames.back() ? sequence(moveTo(1, pour.home), hide()) : hide();
        frame->after(due, sequence(show(), delay(kFrameSeconds), leave));
    }
    // Placed at scale 0, the puddle grows to full size over the 2.25 s of pouring.
    pour.puddle->after(kPourStarts, scaleTo(kPourEnds - kPourStarts, 1));
    pour.puddle->after(kHandIsOily, hide());
    pour.palm->after(kHandIsOily, hide());
    pour.oilyHand->after(kHandIsOily, show());
    slide({progressBack}, kLeft, kPourEnds);

    scheduleOnce(&Care_View::Pouring_Sound, kPourStarts);
    scheduleOnce(&Care_View::rendomsound, kPourEnds);
    openStep(pour.next, kHandIsOily);
}

void Care_View::Pouring_Sound() {
    audio().play("making_coconut_oil_pouring.mp3");
}

Did Care_View::oilPalm() {
    pourOil({nursery.oilBottle, nursery.oilPourFrames, kOilHome, nursery.oilPalm, nursery.palmOil, nursery.oilyHand,
             Stage::oilyHandWaits});
    return Did::done;
}

Did Care_View::oilFeetPalm() {
    pourOil({nursery.feetOilBottle, nursery.feetOilPourFrames, kFeetOilHome, nursery.feetOilPalm, nursery.feetPalmOil,
             nursery.feetOilyHand, Stage::feetHandWaits});
    // The pointers to the feet wait until there is an oily hand to use.
    for (Sprite* hand : nursery.footHands) hand->after(kHandIsOily, show());
    return Did::done;
}

void Care_View::dismissHand(Sprite* hand) {
    hand->run(sequence(moveTo(1, kPalmAt), moveBy(1, kRight)));
}

void Care_View::finishMassage() {
    audio().play("laughs-50.mp3");
    finishRub(nursery.massageBar, std::array{nursery.bodyTarget});
    dismissHand(nursery.oilyHand);
    const auto& ticks = nursery.toolTicks;
    ticks[3]->after(1, show());
    slide({nursery.powderButton, nursery.diaperButton, nursery.tissueButton, nursery.oilButton}, kLeft, 2);
    // These ticks were placed where they show, not parked, so they have to be sent off along with
    // their buttons. The fifth belongs to the planes and stays.
    slide({ticks[0], ticks[1], ticks[2], ticks[3]}, kLeft, 2);
    slide({nursery.planeButton}, kRight, 3);
    scheduleOnce(&Care_View::Etc_Method, 1);
    openStep(Stage::planeWaits, 4);
}

void Care_View::flyPlanes() {
    toolStep = Stage::planesFly;
    audio().play("button_touch123.mp3");
    schedule(&Care_View::Plane_Sound, {0.01f, 4, 4});
    nursery.toolTicks[4]->setVisible(true);
    slide({nursery.planeButton, nursery.toolTicks[4]}, kLeft);
    after(0.5f,
          sequence(sound("laughs2.mp3"), delay(1.31f), sound("laughs-50.mp3"), delay(1.15f), sound("laughs-08.mp3")));

    const auto [level, diving, climbing] = nursery.planes;
    // One round takes 8 s and ends where it began, so the two rounds fill the 16 s before the next
    // hint.
    level->run(repeat(2, sequence(flipX(false), moveBy(2, {kFlight, 0}), delay(2),  //
                                  flipX(true), moveBy(2, {-kFlight, 0}), delay(2))));
    const Action downAndBack =
        sequence(moveBy(4, {kFlight, -kFlight}), rotateTo(0.01f, 180), moveBy(4, {-kFlight, kFlight}));
    // The first round leaves the plane turned by 180, so it is turned back before the second. Its
    // two moves cancel out, and both rounds start from the same point.
    diving->run(sequence(downAndBack, rotateTo(0.01f, 0), downAndBack));
    climbing->run(moveBy(8, {kFlight, kFlight}));
    openStep(Stage::firstSockWaits, 16);
}

void Care_View::Plane_Sound() {
    audio().play("PlaneSound.mp3");
}

}  // namespace game
