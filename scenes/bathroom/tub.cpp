// The tub is soaped and scrubbed from close by, and then filled through a new pipe.

#include "engine/engine.h"
#include "scenes/bathroom/bath_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace bathroom;

namespace {

// The bottle crosses the tub in two moves of one second, rising by about 57 to the middle point
// and sinking again.
constexpr Vec2 kPourStart{181.2f, 532.73f};
constexpr Vec2 kPourMiddle{440.4f, 589.52f};
constexpr Vec2 kPourEnd{726, 534.54f};

/// The bottle pours from its cap, the sponge scrubs with its middle, and the pipe stands on its foot.
constexpr Circle kBottleCap{{18, 32}, 12};
constexpr Circle kTubSpongeMiddle{{68, 52}, 38};
constexpr Circle kPipeFoot{{85, 36}, 14};
constexpr Vec2 kPipeLanding{597.6f, 502.99f};

// The turn is absolute, so it can be repeated without tilting the bottle further. It serves both a
// bottle let go too early and the end of the pouring.
Action standBottleUp() {
    return rotateTo(0.01f, kBottleUpright);
}

constexpr WayHome kBackToThePanel{.sound = kBackToItsButton.sound, .ease = easeBackOut};
constexpr WayHome kUprightToThePanel{.sound = kBackToItsButton.sound, .ease = easeBackOut, .first = standBottleUp};

}  // namespace

// Bottle and sponge are carried themselves, so button and hand are one sprite; the pipe has a
// separate one for the hand. Pouring ends in liquidPoured and a timer brings the sponge's turn,
// whereas the sponge's own `done` is already pipeWaits.
Bath_View::Rows Bath_View::tubTools() {
    return {
        {.waiting = Step::bottleWaits,
         .held = Step::bottleHeld,
         .done = Step::liquidPoured,
         .tool = {.thumb = room.liquidBottle,
                  .inHand = room.liquidBottle,
                  .home = kBottleHome,
                  .end = {.drawn = kBottleCap}},
         .work = Reach{.targets = {room.tubDirt}, .reached = [this](std::size_t) { return pourLiquid(); }},
         .use = {.way = kUprightToThePanel, .heldRotation = 0}},
        {.waiting = Step::tubSpongeWaits,
         .held = Step::tubSpongeHeld,
         .done = Step::pipeWaits,
         .tool = {.thumb = room.tubSponge,
                  .inHand = room.tubSponge,
                  .home = kTubSpongeHome,
                  .end = {.drawn = kTubSpongeMiddle},
                  .companions = {{room.spongeBubbles}}},
         // The liquid is scrubbed away with the dirt.
         .work = Rub{.targets = {room.tubDirt},
                     .scrub = Scrub{},
                     .bar = room.tubSpongeBar,
                     .finished = finishedBy(&Bath_View::finishTub),
                     .rubbed = [this](std::size_t) { room.liquidBar->setOpacity(room.tubDirt->opacity()); }},
         .use = {.way = kBackToThePanel,
                 .loop = "brush_brushing_hair.mp3",
                 .picked = [this](Vec2) { pickTubSponge(); },
                 .letGo = [this] { putAway({room.spongeBubbles}, kTubSpongeHome, 0.5f); },
                 .ridesWhereTaken = true}},
        {.waiting = Step::pipeWaits,
         .held = Step::pipeHeld,
         .done = Step::complete,
         .tool = {.thumb = room.pipeButton,
                  .inHand = room.pipePieces.loose,
                  .home = kPipeHome,
                  .grip = kPipeGrip,
                  .end = {.drawn = kPipeFoot}},
         .work = Reach{.targets = {{room.pipeRing, kRingDrawn}}, .reached = [this](std::size_t) { return fitPipe(); }},
         .use = {.way = kBackToItsButton,
                 .picked = [this](Vec2 finger) { takePipe(finger); },
                 .atHome = AtHome::thumbHides}},
    };
}

/// The pipe shows where the button was touched, held by its stem.
void Bath_View::takePipe(Vec2 finger) {
    // Above the placed stickers, which lie at 5.
    room.pipePieces.loose->setZ(6);
    // A touch at (650, 200) puts the pipe at (598, 144).
    room.pipePieces.loose->setPosition(finger + kPipeGrip);
}

// The slide up by kUp undoes the kDown of addTubPopup, which brings bottle and sponge to the homes
// that tubTools sends them back to.
void Bath_View::openTub() {
    toolStep = Step::bottleWaits;
    room.tubPopupBackground->setVisible(true);
    toolSlide({room.tubPopup, room.tubDirt}, scaleTo(1, 1));
    toolSlide({room.tubToolPanel, room.liquidBottle, room.tubSponge}, slide(1, kUp));
    ToolCome_Sound();
    pickEffects();
    hintIn(2);
}

// The bottle's way takes 0.5 + 1 + 1 + 0.01 + 1 = 3.51 seconds. The sponge's turn comes at 3.6,
// when the bottle is back, so a longer way needs a later step.
Did Bath_View::pourLiquid() {
    audio().play("open_the_popup.mp3");
    room.liquidBottle->run(sequence(moveTo(0.5f, kPourStart), moveTo(1, kPourMiddle), moveTo(1, kPourEnd),
                                    standBottleUp(), moveTo(1, kBottleHome)));
    // Half a second is also what the bottle needs to reach kPourStart, so the liquid does not run
    // ahead of it.
    scheduleEvery(&Bath_View::LeftZoomLiquid_MethodStart, 0.5f);
    schedule(&Bath_View::Cream_Sound, {.delay = 0.5f, .interval = 1.2f, .runs = 2});
    // The bubbles are shared with the wall's sponge and were left at its home, so they are moved
    // to this one before it can be picked.
    room.spongeBubbles->setPosition(kTubSpongeHome);
    room.tubTicks.bottle->after(3.5f, show());
    progressBack->run(slide(2.5f, kLeft));
    scheduleOnce(&Bath_View::Etc_Method, 2.5f);
    GenVar(Step::tubSpongeWaits, 3.6f);
    hintIn(3.5f);
    return Did::done;
}

void Bath_View::LeftZoomLiquid_MethodStart() {
    scheduleEvery(&Bath_View::LeftZoomLiquid_Method, 0.015f);
}

// One percent a call: 100 calls at 0.015 seconds make 1.5 seconds, inside the 2 that the bottle
// spends crossing.
void Bath_View::LeftZoomLiquid_Method() {
    room.liquidBar->addPercent(1);
}

// The sponge goes over its bubbles, and both stay under the ticks at 12.
void Bath_View::pickTubSponge() {
    room.spongeBubbles->setZ(10);
    room.tubSponge->setZ(11);
    showBubbles();
}

// The close-up is cleared in the first 2 seconds, shrinks during the third, and the pipe's ring
// and the hint follow at 4. These delays depend on one another and should be changed together.
void Bath_View::finishTub() {
    settleBar(room.tubSpongeBar);
    // Rubbing can end with some opacity left, and the liquid copies the dirt's opacity, so both
    // are set to exactly 0.
    room.tubDirt->setOpacity(0);
    // Hidden while the popup still covers the room, so the tub is already clean when it comes into
    // view.
    room.tubLayers.grime->setVisible(false);
    room.liquidBar->setOpacity(0);
    // Home in one second and down in another, so the sponge leaves by the time the panel's 2
    // second slide ends.
    room.tubSponge->run(sequence(moveTo(1, kTubSpongeHome), slide(1, kDown)));
    putAway({room.spongeBubbles}, kTubSpongeHome, 1);
    room.tubTicks.sponge->after(1, show());
    toolSlide({progressBack, room.tubSpongeBar}, slide(1, kRight));

    // Back to the room.
    toolSlide({room.tubTicks.sponge, room.tubTicks.bottle, room.liquidBottle, room.tubToolPanel}, slide(2, kDown));
    // The dirt needs no shrinking with the popup, as its opacity is 0 by now.
    room.tubPopup->after(2, scaleTo(1, 0));
    room.tubPopupBackground->after(3, hide());
    room.pipeButton->run(slide(3, kLeft));
    room.pipeRing->after(4, show());
    scheduleOnce(&Bath_View::Etc_Method, 1);
    hintIn(4);
}

// At 1 second the loose pipe has landed and is exchanged for the fitted one, and the water starts
// to rise. It takes 2 seconds, so the next button comes at 1 + 2 = 3.
Did Bath_View::fitPipe() {
    room.pipeRing->setVisible(false);
    // The ring is the pipe's target, so it is moved away as well as hidden.
    room.pipeRing->setPosition(kOutOfReach);
    audio().play("open_the_popup.mp3");
    room.pipePieces.loose->run(sequence(jumpTo(1, kPipeLanding, 100, 1), hide()));
    room.pipePieces.fitted->after(1, show());
    room.tubLayers.water->after(1, scaleTo(2, 1));
    scheduleOnce(&Bath_View::Water_Sound, 1);
    topBarButton(TopButton::next)->after(3, [this] { showNext(); });
    scheduleOnce(&Bath_View::View_End_Method, 3);
    hintHand->dismiss();
    return Did::done;
}

void Bath_View::Water_Sound() {
    audio().play("Effect_water.mp3");
}

}  // namespace game
