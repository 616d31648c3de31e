// The wall's three stains are sprayed with foam, and the foam is wiped away.

#include "engine/engine.h"
#include "scenes/bathroom/bath_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace bathroom;

namespace {

// The mist falls close under the nozzle, so that a spray held where the hint ends wets the stain that it points at. It
// works where its cloud is drawn, and the sponge with its middle.
constexpr Circle kMist{{88, 135}, 30};
constexpr Circle kSpongeMiddle{{66, 62}, 40};

/// 82 strokes clean a spot, and the bar fills one stroke short of all three.
constexpr Scrub kStroke{.opacityStep = -3};
constexpr int kFoamEachStroke = 2;

bool isRubbedAway(const Sprite* counter) {
    return counter->opacity() < kStroke.lastOpacity;
}

}  // namespace

Bath_View::Rows Bath_View::wallTools() {
    const ColumnTool& spray = room.spray;
    const ColumnTool& sponge = room.sponge;
    // Each spot is met where its ring is drawn.
    std::vector<Target> counters;
    std::vector<Target> stains;
    for (const WallSpot& spot : room.wallSpots) {
        counters.emplace_back(spot.counter, kRingDrawn, spot.sprayRing);
        stains.emplace_back(spot.liquid, kRingDrawn, spot.spongeRing);
    }
    return {
        {.waiting = Step::sprayWaits,
         .held = Step::sprayHeld,
         .done = Step::sprayDone,
         .tool = {.thumb = spray.button,
                  .inHand = spray.inHand,
                  .home = kSprayHome,
                  .end = {.drawn = kMist},
                  .companions = {{room.sprayPuff}}},
         .work = Rub{.targets = counters,
                     .scrub = kStroke,
                     .bar = spray.bar,
                     .finished = finishedBy(&Bath_View::finishSpray),
                     .rubbed = [this](std::size_t spot) { foamStain(spot); }},
         .use = {.way = kBackToItsButton,
                 .loop = "cleaningSpray.mp3",
                 .loopHeard = LoopHeard::fromThePick,
                 .picked = [this](Vec2) { pickSpray(); },
                 .letGo = [this] { putSprayAway(0.5f); }}},
        {.waiting = Step::spongeWaits,
         .held = Step::spongeHeld,
         .done = Step::spongeDone,
         .tool = {.thumb = sponge.button,
                  .inHand = sponge.inHand,
                  .home = kSpongeHome,
                  .end = {.drawn = kSpongeMiddle},
                  .companions = {{room.spongeBubbles}}},
         .work = Rub{.targets = stains,
                     .scrub = kStroke,
                     .bar = sponge.bar,
                     .finished = finishedBy(&Bath_View::finishSponge)},
         .use = {.way = kBackToItsButton,
                 .loop = "clean_floor.mp3",
                 .picked = [this](Vec2) { showBubbles(); },
                 .letGo = [this] { putAway({room.spongeBubbles}, kSpongeHome, 0.5f); }}},
    };
}

void Bath_View::pickSpray() {
    scheduleOnce(&Bath_View::SprayShowHide_Method, 0.01f);
    cancelReturn(room.sprayPuff);
    room.sprayPuff->setVisible(false);
}

void Bath_View::SprayShowHide_Method() {
    room.spray.inHand->run(forever(show(), delay(0.5f), hide(), delay(0.5f)));
    room.sprayPuff->run(forever(delay(0.5f), show(), delay(0.5f), hide()));
}

void Bath_View::foamStain(std::size_t spot) {
    Sprite* stain = room.wallSpots[spot].liquid;
    stain->setOpacity(stain->opacity() + kFoamEachStroke);
}

/// Finishing the wall zeroes its counters, so the move after that cheers all three spots once more.
void Bath_View::cheerSpots() {
    cheerSprayedSpots();
    cheerWipedSpots();
}

void Bath_View::cheerSprayedSpots() {
    for (const WallSpot& spot : room.wallSpots) {
        if (!isRubbedAway(spot.counter)) continue;
        cheerSpot(spot, spot.counter);
        spot.liquid->setOpacity(255);
        spot.sprayRing->setVisible(false);
    }
}

/// Also takes the counter out of play, at an opacity which does not cheer again.
void Bath_View::cheerSpot(const WallSpot& spot, Sprite* counter) {
    sparkle(spot.spongeRing->position(), 0.5f);
    scheduleOnce(&Bath_View::rendomsound, 0.01f);
    counter->setOpacity(kStroke.lastOpacity);
    counter->setPosition(kOutOfReach);
}

void Bath_View::putSprayAway(float seconds) {
    // A tap can end before the blinking has begun.
    unschedule(&Bath_View::SprayShowHide_Method);
    room.spray.inHand->stopActions();
    room.sprayPuff->stopActions();
    putAway({room.spray.inHand, room.sprayPuff}, kSprayHome, seconds);
}

void Bath_View::finishSpray() {
    settleBar(room.spray.bar);
    cheerSpots();
    for (const WallSpot& spot : room.wallSpots) {
        spot.counter->setOpacity(0);
        spot.liquid->setOpacity(255);
        spot.spongeRing->after(1, show());
    }
    room.wallDirt->run(fadeOut(1));
    putSprayAway(1);
    progressBack->run(sequence(moveBy(1, kRight), moveBy(1, kLeft)));
    room.spray.bar->run(moveBy(1, kRight));
    room.spray.tick->after(1, show());
    GenVar(Step::spongeWaits, 1.1f);
    hintIn(1);
}

void Bath_View::cheerWipedSpots() {
    for (const WallSpot& spot : room.wallSpots) {
        if (!isRubbedAway(spot.liquid)) continue;
        cheerSpot(spot, spot.liquid);
        spot.spongeRing->setVisible(false);
    }
}

void Bath_View::finishSponge() {
    settleBar(room.sponge.bar);
    cheerSpots();
    for (const WallSpot& spot : room.wallSpots) spot.liquid->setOpacity(0);
    putAway({room.sponge.inHand, room.spongeBubbles}, kSpongeHome, 1);
    toolSlide({progressBack, room.sponge.bar}, slide(1, kRight));
    toolSlide({room.sponge.button, room.spray.button}, slide(1, kLeft));
    toolSlide({room.sponge.tick, room.spray.tick}, sequence(delay(1), show(), moveBy(1, kLeft)));
    scheduleOnce(&Bath_View::ToolBack_Sound, 1);
    GenVar(Step::tubWaits, 2.1f);
    hintIn(2);
}

}  // namespace game
