/*
 * Builds the soup meal and plays its first half: the stove is lit, water, flour and oil go into
 * the pan, and the batter is stirred. soupMeal lists the taps and drags, and soupStage decides
 * which of them answers a touch. A callback poses its prop, starts the animations and opens the
 * next stage once the next prop is about in place. Stirring is the exception: while isStirring
 * holds, finger moves go to stir, and opacity measures the progress. stir, panSpoonDrag and
 * putPanSpoonAway also serve the second stirring, that of the vegetables.
 */
#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr Vec2 kWaterAt{140, 260};
constexpr Vec2 kScoopAt{190, 109};
// The filled spoon's home in flourWaits: if it is let go away from the pan, it returns here and
// not to kScoopAt.
constexpr Vec2 kOverThePacket{143, 348};
constexpr Vec2 kOilAt{146, 234};

constexpr Hint kWaterHint{{140, 420}, {417, 375}};
constexpr Hint kScoopHint{{187, 167}, {99, 364}};
constexpr Hint kFlourHint{{134, 404}, {422, 343}};
constexpr Hint kOilHint{{137, 376}, {415, 369}};
constexpr Hint kPanSpoonHint{{141, 242}, {424, 339}};

// Where each meets its target, in its picture: a bottle's mouth and neck, which pour wherever they are over the pan,
// however low its belly hangs, and the scoop's bowl.
constexpr Rect kWaterMouth = Rect::between({53, 238}, {102, 280});
constexpr Rect kOilMouth = Rect::between({56, 222}, {99, 258});
constexpr Circle kScoop{{40, 44}, 24};
constexpr Circle kPanSpoonBowl{{37, 97}, 28};
// The flour at the packet's mouth.
constexpr Circle kFlourInThePacket{{95, 204}, 45};

/// Where the spoon may go while it stirs.
constexpr Rect kStirring = Rect::between({371, 282}, {526, 336});
constexpr Scrub kThickening{.opacityStep = 2, .lastOpacity = 245};

}  // namespace

Meal dieat_view::soupMeal() {
    const Target pan = panBody();
    // A pour falls into the pan from its opening or just above it.
    const std::vector<Target> pouredInto{pan, Target::spaceOf(kitchen.pan, kIntoThePan)};
    std::vector<Tap> taps{
        {Stage::stoveIsOff, kitchen.stoveButton, [this] { lightStove(); }},
        {Stage::panSpoonInBatter, kitchen.panSpoon, [this] { startStirring(Stage::stirringBatter); }},
    };
    std::vector<Drag> drags{
        drag(Stage::waterWaits, Stage::waterHeld, Stage::pouringWater,
             {kitchen.waterBottle, kWaterAt, {.inkIn = kWaterMouth}}, onto(pouredInto, [this] { pourWater(); }), kFlies,
             {kWaterHint}),
        drag(Stage::scoopWaits, Stage::scoopHeld, Stage::scooping, {kitchen.flourSpoon, kScoopAt, {kScoop}},
             onto(Target::partOf(kitchen.flourPacket, kFlourInThePacket), [this] { scoopFlour(); }), kFlies,
             {kScoopHint}),
        drag(Stage::flourWaits, Stage::flourHeld, Stage::tippingFlour, {kitchen.flourSpoon, kOverThePacket, {kScoop}},
             onto(pan, [this] { tipFlour(); }), kFlies, {kFlourHint}),
        drag(Stage::oilWaits, Stage::oilHeld, Stage::pouringOil, {kitchen.oilBottle, kOilAt, {.inkIn = kOilMouth}},
             onto(pouredInto, [this] { pourOil(); }), kFlies, {kOilHint}),
        panSpoonDrag(Stage::panSpoonWaits, kPanSpoonHint),
    };
    // The second half is appended to the same two lists, so this must come before they are moved
    // into recipe. Its entries can't clash with those above, as they wait for later stage values.
    addServingSteps(taps, drags);
    return recipe(soupStage, &dieat_view::beginSoup, 3, std::move(taps), std::move(drags));
}

void dieat_view::beginSoup() {
    turnHand(kPointingDown);
    hintTap({537, 159}, 3);
    kitchen.panLayer->after(2, coming(slideTo({})));
}

void dieat_view::lightStove() {
    audio().play("machine_button.mp3");
    hint(kWaterHint, 2);
    kitchen.stoveLabel->setVisible(true);
    kitchen.stoveHeat->setVisible(true);
    kitchen.waterBottle->after(1, coming(slideTo(kWaterAt)));
    // Leaving stoveIsOff at once makes a second tap on the button do nothing while the bottle is
    // coming.
    proceed(soupStage, Stage::stoveLit, 2, Stage::waterWaits);
}

// Water starts to spread at 1.6 s and takes 1.5 s, so the burst at 3.1 s marks the full pan.
// Packet and spoon land at 4.3 + 1 = 5.3 s, with the hint.
void dieat_view::pourWater() {
    hint(kScoopHint, 5.3f);
    kitchen.waterBottle->setPosition({300, 330});
    kitchen.waterBottle->run(sequence(pouring("water-bottle.png", "water-Ani-%d.png", 10), leavingBy({197, 251})));
    kitchen.waterInPan->after(1.6f, scaleTo(1.5f, 1));
    kitchen.flourPacket->after(4.3f, coming(moveTo(1, {103, 230})));
    // The spoon can be picked just before it lands, and must then stop as it would on its way home.
    toolReturn(kitchen.flourSpoon, sequence(delay(4.3f), moveTo(1, kScoopAt)));
    scheduleOnce(&dieat_view::pan_particle, 3.1f);
    moveOn(soupStage, 5.2f, Stage::scoopWaits);
}

void dieat_view::scoopFlour() {
    Sprite* spoon = kitchen.flourSpoon;
    hint(kFlourHint, 1);
    spoon->setPosition(kOverThePacket);
    spoon->run(tilting(0.5f, withSound("Boing-sound-effect.mp3", becomes(spoon, "flour-spoon-2.png"))));
    praiseAfter(1);
    moveOn(soupStage, 1.1f, Stage::flourWaits);
}

// The spoon tips, goes back over the packet and then leaves to the left. The packet follows from
// 1.5 s to 2 s, and only then does the oil bottle set off, so the left side is clear for it.
void dieat_view::tipFlour() {
    Sprite* spoon = kitchen.flourSpoon;
    hint(kOilHint, 3);
    scheduleOnce(&dieat_view::pan_particle, 0.5f);
    spoon->setPosition({453, 333});
    kitchen.flourInPan->after(0.5f, show());
    spoon->run(sequence(tilting(0.5f, becomes(spoon, "flour-spoon.png")), moveTo(0.5f, kOverThePacket),
                        moveTo(0.5f, {-300, 348})));
    kitchen.flourPacket->after(1.5f, going(moveTo(0.5f, {-300, 230})));
    kitchen.oilBottle->after(2, coming(slideTo(kOilAt)));
    moveOn(soupStage, 3.1f, Stage::oilWaits);
}

// The same pattern as in pourWater: the oil is spread at 1.4 + 1.2 = 2.6 s, when the burst fires.
// The spoon sets off at 3.8 s, and its hint and stage come at 4.8 s.
void dieat_view::pourOil() {
    hint(kPanSpoonHint, 4.8f);
    kitchen.oilBottle->setPosition({351, 305});
    kitchen.oilBottle->run(sequence(pouring("oil-bottle.png", "oil-Ani-%d.png", 8), leavingBy(kOilAt)));
    kitchen.oilInPan->after(1.4f, scaleTo(1.2f, 1));
    scheduleOnce(&dieat_view::pan_particle, 2.6f);
    kitchen.panSpoon->after(3.8f, coming(slideTo(kBesideTheStove)));
    moveOn(soupStage, 4.8f, Stage::panSpoonWaits);
}

// Serves both stirrings, and counts the held and standing stages on from the waiting one: 16, 17,
// 18 for the batter and 39, 40, 41 for the soup. In the enum these three must stay consecutive.
Drag dieat_view::panSpoonDrag(Stage waiting, Hint path) {
    // It stands in the pan until it is tapped to stir.
    const auto standInPan = [this] {
        // No moveOn is needed: the drag's done stage, waiting + 2, is already the one for which
        // the spoon's Tap waits.
        hintTap({447, 510}, 0);
        kitchen.panSpoon->setPosition({415, 326});
        scheduleOnce(&dieat_view::pan_particle, 0.1f);
    };
    return drag(waiting, waiting + 1, waiting + 2, {kitchen.panSpoon, kBesideTheStove, {kPanSpoonBowl}},
                onto(panBody(), standInPan), kSnaps, {path}, {.homeRotation = kPanSpoonLying});
}

// The new stage makes isStirring true, so the next move of the finger reaches stir and no longer
// the drags. The finger that tapped can go straight on stirring.
void dieat_view::startStirring(Stage stirring) {
    dismissHint();
    audio().play("button_touch.mp3");
    soupStage = stirring;
}

bool dieat_view::isStirring() const {
    return soupStage == Stage::stirringBatter || soupStage == Stage::stirringSoup;
}

/// Every move counts, wherever the finger is, and lifting it loses nothing.
void dieat_view::stir(Vec2 point) {
    // Only the spoon is held within the pan, not the finger: a touch at (600, 300) puts it at
    // (526, 300).
    kitchen.panSpoon->setPosition(
        {std::clamp(point.x, kStirring.x, kStirring.right()), std::clamp(point.y, kStirring.y, kStirring.top())});
    if (soupStage == Stage::stirringBatter) {
        stirBatter();
    } else {
        stirSoup();
    }
}

// While scrubProgress reports that more is to do, the mix gains opacity in steps of 2 and each
// ingredient loses 1. An ingredient thus fades half as fast as the mix appears, and some of it is
// still visible at the end.
void dieat_view::stirBatter() {
    const std::array ingredients{kitchen.waterInPan, kitchen.flourInPan, kitchen.oilInPan};
    if (scrubProgress(kitchen.mix, nullptr, kThickening)) {
        for (Sprite* ingredient : ingredients) ingredient->setOpacity(ingredient->opacity() - 1);
        return;
    }
    hint(kPlateHint, 1.5f);
    // The last step closes both gaps: the mix goes from about 245 to full, and what is left of the
    // ingredients vanishes. proceed then leaves stirringBatter, so further moves don't run this
    // ending again.
    kitchen.mix->setOpacity(255);
    kitchen.mix->setImage("mix-Ani-2.png");
    for (Sprite* ingredient : ingredients) ingredient->setOpacity(0);
    putPanSpoonAway();
    kitchen.vegetablePlates[0]->after(0.5f, coming(slideTo(kBesideTheStove)));
    proceed(soupStage, Stage::batterStirred, 1.5f, Stage::firstPlateWaits);
}

// The same sprite comes back after the last vegetable plate, so it is laid down in its resting
// rotation before it leaves.
void dieat_view::putPanSpoonAway() {
    scheduleOnce(&dieat_view::pan_particle, 0.1f);
    kitchen.panSpoon->setPosition(kBesideTheStove);
    kitchen.panSpoon->setRotation(kPanSpoonLying);
    kitchen.panSpoon->run(going(moveTo(0.5f, {-300, 186})));
}

void dieat_view::pan_particle() {
    successBurst({437, 242});
}

}  // namespace game
