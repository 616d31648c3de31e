// The socks come off, and in a close-up the feet are wiped, massaged and tickled.

#include "engine/engine.h"
#include "scenes/babycare/care_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace babycare;

namespace {

// Matched by index with feetDust and dustHands.
constexpr std::array<Vec2, 3> kDustSparkles{{{189.6f, 317.3f}, {600, 493.07f}, {634.8f, 336.23f}}};
// Matched by index with footTargets and footHands, the left foot first.
constexpr std::array<Vec2, 2> kFootSparkles{{{204, 368.68f}, {592.8f, 370.48f}}};

/// The least opacity of a spot that has not just been rubbed away.
constexpr int kFaintest = Scrub{}.lastOpacity;

}  // namespace

void Care_View::pullOff(Sprite* sock) {
    audio().play("button_touch123.mp3");
    audio().play("general_tools_back_to_place.mp3");
    slide({sock}, kDown);
}

void Care_View::takeOffFirstSock() {
    toolStep = Stage::firstSockLeaves;
    pullOff(nursery.socks[0]);
    openStep(Stage::secondSockWaits, 1);
}

// The pop-up and the feet fade in from 1 to 2 s, the panel and its buttons slide up from 2 to 3 s,
// and then the small hands and the hint appear. The step itself opens at 3.1 s.
void Care_View::takeOffSecondSock() {
    toolStep = Stage::popupOpens;
    pullOff(nursery.socks[1]);
    audio().play("crying1.mp3");
    toolSlide({nursery.feetPopup, nursery.leftFootSkeleton, nursery.rightFootSkeleton}, sequence(delay(1), fadeIn(1)));
    // The open pop-up covers it wholly, and the frame is the dearest of the level.
    nursery.massageBody->after(2, hide());
    // The spots were placed almost transparent and reach full opacity together with the pop-up.
    for (Sprite* dust : nursery.feetDust) dust->after(1, fadeTo(1, 255));
    slide({nursery.feetPanel, nursery.tissueBoxButton, nursery.feetOilButton, nursery.featherButton}, kUp, 2);
    slide({progressBack}, kLeft, 2);
    for (Sprite* hand : nursery.dustHands) hand->after(3, show());
    scheduleOnce(&Care_View::ToolCome_Sound, 1);
    openStep(Stage::feetTissueWaits, 3);
}

/// Celebrates a spot that has just been rubbed away, and says whether it had.
bool Care_View::clearSpot(Sprite* spot, Sprite* pointer, Vec2 sparkleAt) {
    // Only a spot strictly fainter than the limit has just been rubbed away. Setting it back to
    // the limit below makes the next call return false, so no spot is celebrated twice.
    if (spot->opacity() >= kFaintest) return false;
    celebrate(sparkleAt, 0.5f, 0.01f);
    spot->setOpacity(kFaintest);
    // Moved away as well, since at this opacity the spot would still be there to be rubbed.
    spot->setPosition(kOutOfReach);
    pointer->setVisible(false);
    return true;
}

// Goes over the dust and the foot targets alike, because the ends of both rubs call it. Whatever
// has not dropped below kFaintest is passed over.
void Care_View::clearSpots() {
    for (std::size_t i = 0; i < kDustSparkles.size(); ++i) {
        clearSpot(nursery.feetDust[i], nursery.dustHands[i], kDustSparkles[i]);
    }
    if (clearSpot(nursery.footTargets[0], nursery.footHands[0], kFootSparkles[0])) audio().play("crying1.mp3");
    clearSpot(nursery.footTargets[1], nursery.footHands[1], kFootSparkles[1]);
}

void Care_View::finishFeetTissue() {
    clearSpots();
    finishRub(nursery.feetTissueBar, nursery.feetDust);
    audio().play("laughs-08.mp3");
    nursery.feetTissue->run(sequence(moveTo(1, kFeetTissueHome), hide()));
    // Arrives at 2 s, together with the hint for the oil.
    slide({nursery.feetOilPalm}, kLeft, 1);
    nursery.feetTicks[0]->after(1, show());
    scheduleOnce(&Care_View::ToolBack_Sound, 1);
    scheduleOnce(&Care_View::ToolCome_Sound, 2);
    scheduleOnce(&Care_View::rendomsound, 1);
    openStep(Stage::feetOilWaits, 2);
}

void Care_View::finishFeetMassage() {
    clearSpots();
    finishRub(nursery.feetMassageBar, nursery.footTargets);
    dismissHand(nursery.feetOilyHand);
    nursery.feetTicks[1]->after(1, show());
    // The rings mark where the feather is to go; tickle takes each away once it has been reached.
    for (Sprite* ring : nursery.featherRings) ring->after(1, show());
    scheduleOnce(&Care_View::ToolBack_Sound, 1);
    openStep(Stage::featherWaits, 1);
}

/// The feather's tip has reached the ring of a foot: 0 the left, 1 the right.
Did Care_View::tickle(std::size_t foot) {
    struct Tickle {
        void (Care_View::*animation)();
        void (Care_View::*stop)();
        const char* laugh;
        Vec2 featherAt;
    };
    static constexpr std::array<Tickle, 2> kTickles{{
        {&Care_View::FeetLeft_Animation, &Care_View::STOP_FeetLeft_Animation, "laughs2.mp3", {368.4f, 430.87f}},
        {&Care_View::FeetRight_Animation, &Care_View::STOP_FeetRight_Animation, "laughs-50.mp3", {716.4f, 430.87f}},
    }};
    // An index other than 0 or 1 throws std::out_of_range here, before any flag or sprite is
    // touched.
    const Tickle& tickle = kTickles.at(foot);
    Sprite* ring = nursery.featherRings.at(foot);
    (foot == 0 ? featherFlagLeft : featherFlagRight) = true;
    scheduleOnce(tickle.animation, 2);
    scheduleOnce(tickle.stop, 5);
    audio().play("open_the_popup.mp3");
    audio().play(tickle.laugh);
    ring->setPosition(kOutOfReach);
    ring->setVisible(false);
    const Action strokes = repeat(2, sequence(moveBy(0.5f, {0, -100}), moveBy(0.5f, {0, 100})));
    // The jump takes 1 s, the two strokes 2 s and the way home 1 s, so the feather is hidden at 4
    // s, just before GenVar opens the step again at 4.1 s for the other foot. The foot's own
    // animation runs from 2 to 5 s.
    nursery.feather->run(sequence(jumpTo(1, tickle.featherAt, 150, 1), strokes, moveTo(1, kFeatherHome), hide()));
    scheduleOnce(&Care_View::rendomsound, 3.25f);
    GenVar(Stage::featherWaits, 4.1f);
    // The feet may be tickled in either order: the second one to set its flag ends the level. The
    // step still opens again at 4.1 s and is over only at 5 s, and GenVar makes the hand let go of
    // a feather picked up in between.
    if (featherFlagLeft && featherFlagRight) finishLevel();
    return Did::done;
}

void Care_View::FeetLeft_Animation() {
    restart(nursery.leftFootSkeleton, "father_animation");
}

void Care_View::FeetRight_Animation() {
    restart(nursery.rightFootSkeleton, "father_animation");
}

void Care_View::STOP_FeetLeft_Animation() {
    restart(nursery.leftFootSkeleton, nullptr);
}

void Care_View::STOP_FeetRight_Animation() {
    restart(nursery.rightFootSkeleton, nullptr);
}

// All delays count from the moment the second foot is reached. The feather is home at 4 s, when
// the panel starts to leave; the pop-up fades from 5 to 6 s, and then the level's end is called.
void Care_View::finishLevel() {
    slide({nursery.featherButton, nursery.feetOilButton, nursery.tissueBoxButton, nursery.feetPanel}, kDown, 4);
    // The first two ticks are already showing; the third, for the feather, appears only now, for
    // the ride down with the panel.
    for (Sprite* tick : nursery.feetTicks) tick->after(4, sequence(show(), moveBy(1, kDown)));
    toolSlide({nursery.feetPopup, nursery.leftFootSkeleton, nursery.rightFootSkeleton}, sequence(delay(5), fadeOut(1)));
    // Hidden while the pop-up covered it, the body must be back before the fade lets it be seen.
    nursery.massageBody->after(5, show());
    // Drops whatever the button still had to run. It must come before the new wait, which it would
    // drop too.
    topBarButton(TopButton::next)->stopActions();
    topBarButton(TopButton::next)->after(5.5f, [this] { showNext(); });
    scheduleOnce(&Care_View::View_End_Method, 6);
    GenVar(Stage::over, 5);
}

}  // namespace game
