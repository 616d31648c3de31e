// The bottle is opened, filled with water and powder, closed, shaken and given to the baby.

#include "engine/engine.h"
#include "scenes/feeding/eating_view.h"
#include "scenes/feeding/hints.h"

namespace game {

using namespace feeding;

namespace {

/// Something that is tipped into the bottle. Its frames stand in for it while it lies on its side.
struct Pour {
    const char* sound;
    Vec2 at;
    const char* frames;
    int firstFrame;
    int lastFrame;
    float fillSeconds;
};

/// The space that a pour falls through into the bottle, in its picture, as its file draws it: as wide as its open
/// neck, from a little way down inside it to 70 px above its rim. Whatever pours is brought there, its mouth down
/// over the opening or all of it held just above.
constexpr Rect kPourSpace{41, 187, 67, 90};
constexpr Pour kWater{"fill_glass.mp3", {263, 596}, "water_ani_0%d.png", 0, 10, 2.4f};
constexpr Pour kPowder{"pouring.mp3", {290, 560}, "milk_powder_ani_0%d.png", 1, 8, 1.8f};
constexpr float kSecondsPerFrame = 0.2f;

// Before it is first taken, the bottle rides by the left of its neck; then it rides where the finger took it.
constexpr Vec2 kBottleFromFinger{-76, -472};
/// The teat's tip, as the cap's picture draws it.
constexpr Circle kTeat{{70, 305}, 10};

void pour(const Pour& what, Sprite* vessel, Sprite* stream, ProgressBar* fill) {
    const auto pictures = frames(what.frames, what.firstFrame, what.lastFrame);
    const float seconds = kSecondsPerFrame * static_cast<float>(pictures.size());

    audio().play(what.sound);
    vessel->stopActions();  // it may have been caught while it was sliding in
    mark(vessel, Marker::used);
    // It tips over from where the finger left it, which is never far.
    vessel->run(sequence(together(moveTo(0.5f, what.at), rotateTo(0.5f, -90)), hide(), delay(seconds), show(),
                         rotateTo(0.5f, 0), moveTo(0.5f, {1000, what.at.y})));
    stream->after(0.5f, sequence(show(), animate(pictures, kSecondsPerFrame), hide()));
    fill->after(0.5f, progress(what.fillSeconds, 0, 100));
}

/// Where the hint's hand ends, so that what its finger carries is drawn pouring into the bottle's open top.
constexpr Vec2 kHintAtBottleTop{214, 397};

/// One round of the hint from the water or the powder to the bottle. The hand turns round to point the way it goes,
/// rather than flipping, so that its finger is seen to go from the one to the other.
Action pointToBottle(Vec2 from) {
    return sequence(together(swivelTo(0.15f, 180), moveTo(0.5f, kHintAtBottleTop)), hide(), moveTo(0.5f, from),
                    swivelTo(0, 0), show(), delay(0.25f));
}

void hintCap(HintHand* hand, Vec2 at) {
    hand->setSwivel(0);
    hand->setFlippedX(true);
    hand->perform(at, beckon());
}

void hintFeeding(HintHand* hand) {
    constexpr Vec2 kFrom{221, 438};
    // Its finger ends where the bottle that it carries from its side is drawn with its teat at the mouth.
    constexpr Vec2 kTo{468, 505};
    const Action round = sequence(moveTo(0.5f, kTo), hide(), moveTo(0.5f, kFrom), show(), delay(1));
    hand->perform(kFrom, sequence(delay(3), show(), forever(round)));
    hand->run(forever(rotateTo(0.5f, 90), rotateTo(0.5f, 0), delay(1)));
}

Action shake() {
    const Action rock = sequence(rotateTo(0.25f, -15), rotateTo(0.25f, 15), rotateTo(0.25f, 0));
    return together(jumpBy(1, {}, 100, 2), repeat(2, rock));
}

/// The cap goes back onto the bottle's box a moment after the bottle lands, and it can be taken again.
Action bottleSettles() {
    return sequence(delay(0.6f), fadeToMarker(0.1f, kBottleReady));
}

}  // namespace

auto Eating_View::milkTools() -> std::vector<Row> {
    Sprite* cap = table.bottleCap;
    // Each pours only with some of it drawn in the space that its pour falls through, never beside it.
    const auto pourer = [this](Sprite* thing, MilkStage when, Vec2 home, Did (Eating_View::*pourIt)()) {
        return row({.thumb = thing, .inHand = thing, .home = home, .end = {.allInk = true}},
                   Reach{.targets = {Target::spaceOf(table.bottleEmpty, kPourSpace)}, .reached = then(pourIt)},
                   {.way = kFlyBack,
                    .voices = {kClick},
                    .takenAt = whenAt(milkStage, when, thing),
                    .ridesWhereTaken = true,
                    .ready = Ready::whenMarked,
                    .follows = whileHeld(thing)});
    };
    return {
        pourer(table.waterBottle, MilkStage::pourWater, {530, 325}, &Eating_View::pourWater),
        pourer(table.powderBox, MilkStage::pourPowder, {540, 343}, &Eating_View::pourPowder),
        // The bottle, once shaken, is taken by a touch anywhere.
        row({.thumb = cap,
             .inHand = cap,
             .home = {},
             .grip = kBottleFromFinger,
             .end = {.drawn = kTeat},
             .layer = table.milkLayer},
            Reach{.targets = table.mouthDrawn(), .reached = then(&Eating_View::feedBottle)},
            {.way = kLayerFliesBack,
             .voices = {kClick},
             .picked = [cap](Vec2) { mark(cap, kBottleHeld); },
             .letGo = [cap] { toolReturn(cap, bottleSettles()); },
             .takenAt = [this,
                         cap](Vec2) { return milkStage == MilkStage::feed && opacityMarker(cap) == kBottleReady; },
             .ridesWhereTaken = true,
             .follows = [cap] { return opacityMarker(cap) == kBottleHeld; }}),
    };
}

void Eating_View::startMilk() {
    table.milkLayer->run(moveTo(0.5f, {0, 20}));
    milkStage = MilkStage::openCap;
    table.hintHand->setVisible(true);
    hintCap(table.hintHand, {250, 438});
}

void Eating_View::touchMilk(Vec2 point) {
    // The cap's box is tested with no marker, so that it opens and closes at any tap. A cap that cannot be drawn is
    // opened and closed at the bottle that it would be drawn on.
    const Sprite* cap = table.bottleCap;
    const bool onCap = (cap->hasPicture() ? cap : table.bottleEmpty)->contains(point);
    if (milkStage == MilkStage::openCap && onCap) openCap();
    if (milkStage == MilkStage::closeCap && onCap) closeAndShake();
}

void Eating_View::openCap() {
    constexpr Vec2 kHintFrom{437, 405};
    audio().play("baby_bottle_cap_open.mp3");
    table.bottleCap->run(jumpTo(0.5f, {292, 249}, 100, 2));
    table.waterBottle->run(moveTo(0.5f, {530, 317}));
    // Its pulse goes on, and it goes on pointing left, as it did at the cap, for its first round.
    table.hintHand->setPosition(kHintFrom);
    pointRight(table.hintHand);
    table.hintHand->setSwivel(180);
    table.hintHand->run(forever(pointToBottle(kHintFrom)));
    milkStage = MilkStage::pourWater;
}

Did Eating_View::pourWater() {
    constexpr Vec2 kHintFrom{437, 350};
    pour(kWater, table.waterBottle, table.waterPour, table.waterFill);
    table.powderBox->after(2.9f, moveTo(0.5f, {546, 305}));
    pointRight(table.hintHand);
    table.hintHand->perform(kHintFrom, sequence(delay(3.4f), engine::show(), forever(pointToBottle(kHintFrom))));
    milkStage = MilkStage::pourPowder;
    return Did::done;
}

Did Eating_View::pourPowder() {
    pour(kPowder, table.powderBox, table.powderPour, table.milkFill);
    hintCap(table.hintHand, {401, 341});
    table.hintHand->after(2.3f, engine::show());
    milkStage = MilkStage::closeCap;
    return Did::done;
}

void Eating_View::closeAndShake() {
    table.hintHand->dismiss();
    audio().play("baby_bottle_cap_open.mp3");
    table.bottleCap->run(jumpTo(0.5f, kBottleAt, 100, 2));
    table.bottleCap->after(1.5f, [cap = table.bottleCap] { mark(cap, kBottleReady); });
    milkStage = MilkStage::feed;

    shakeSound.play("bottle_shake.mp3");
    scheduleOnce(&Eating_View::Stop_Sound, 2);
    toolSlide({table.bottleEmpty, table.bottleCap, table.milkFill, table.waterFill}, sequence(delay(0.5f), shake()));
    hintFeeding(table.hintHand);
}

void Eating_View::Stop_Sound() {
    audio().stopAll();
}

Did Eating_View::feedBottle() {
    audio().play("baby_suck_milk.mp3");
    mark(table.bottleCap, kBottleFed);
    table.milkLayer->setVisible(false);
    react(Reaction::drankMilk);
    return Did::done;
}

}  // namespace game
