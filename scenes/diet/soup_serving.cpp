/*
 * Plays the second half of the soup meal: the vegetables are tipped in and stirred, the stove goes
 * off, the soup is poured into the bowl and she is fed two spoonfuls. addServingSteps appends
 * these steps to the lists that soupMeal has begun, and they go on with the same soupStage.
 * Control passes from callback to callback through that stage, each giving the delay until the
 * next prop can be used. Positions are handed on as well: the spoon has to end each step where the
 * next drag has its home.
 */
#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr Vec2 kSoupSpoonAt{150, 180};
constexpr Vec2 kInTheBowl{523, 231};
constexpr Vec2 kBowlBeforeHer{300, 0};

constexpr Hint kPanSpoonHint{{123, 233}, {418, 384}};
// The pan rides from where the hand takes it, by its handle: the hint ends with its belly over the bowl.
constexpr Hint kPanHint{{602, 310}, {196, 341}};
constexpr Hint kDipHint{{127, 254}, {479, 293}};
// It ends where the spoon's bowl, and not only its box, is at her mouth.
constexpr Hint kSpoonfulHint{{440, 246}, {415, 500}};

// Where each meets its target, in its picture: the food on a plate, the ready pan's belly, and the soup spoon's bowl.
constexpr Circle kOnThePlate{{112, 150}, 40};
constexpr Circle kPanBelly{{150, 215}, 60};
constexpr Circle kSpoonBowl{{42, 59}, 20};

constexpr int kPlates = kVegetables.size();
constexpr Scrub kCookingDown{.opacityStep = -2, .lastOpacity = 50};
constexpr int kSoupShowsAt = 100;  // of the vegetables' opacity

// Waiting, held and being tipped take three values for each plate, so plate 2 waits at 21 + 3 * 2
// = 27, is held at 28 and tipped at 29.
constexpr Stage plateWaits(int vegetable) {
    return Stage::firstPlateWaits + 3 * vegetable;
}

// With six vegetables this is 21 + 18 = 39. Adding one without renumbering the stages would run
// its plate into the pan spoon's stages, and stops the build here.
static_assert(plateWaits(kPlates) == Stage::panSpoonWaitsAgain);

}  // namespace

void dieat_view::addServingSteps(std::vector<Tap>& soupTaps, std::vector<Drag>& soupDrags) {
    Sprite* spoon = kitchen.soupSpoon;
    const auto dip = [this, spoon] {
        // The spoon may be dropped anywhere on the soup, but kInTheBowl is its home in the next
        // drag, so it is put there first.
        spoon->setPosition(kInTheBowl);
        dipSpoon(Stage::spoonfulWaits);
    };
    // A tap has no done stage of its own as a drag has, so the stage is set here. Without that, a
    // second tap would start the dip again.
    const auto dipAgain = [this] {
        audio().play("button_touch.mp3");
        soupStage = Stage::dippingAgain;
        dipSpoon(Stage::lastSpoonfulWaits);
    };
    const Tap taps[] = {
        {Stage::panSpoonInSoup, kitchen.panSpoon, [this] { startStirring(Stage::stirringSoup); }},
        {Stage::stoveIsOn, kitchen.stoveButton, [this] { turnStoveOff(); }},
        {Stage::spoonInBowl, spoon, dipAgain},
    };
    const Drag drags[] = {
        panSpoonDrag(Stage::panSpoonWaitsAgain, kPanSpoonHint),
        drag(Stage::panWaits, Stage::panHeld, Stage::pouringSoup, {kitchen.readyPan, kPanAt, {kPanBelly}},
             onto(kitchen.soupBowl, [this] { pourSoup(); }), kSnaps, {kPanHint}),
        drag(Stage::soupSpoonWaits, Stage::soupSpoonHeld, Stage::dipping, {spoon, kSoupSpoonAt, {kSpoonBowl}},
             onto(kitchen.soupInBowl, dip), kSnaps, {kDipHint}),
        drag(Stage::spoonfulWaits, Stage::spoonfulHeld, Stage::sipping, {spoon, kInTheBowl, {kSpoonBowl}},
             onto(mouth(), [this] { feedFirstSpoonful(); }), kSnaps, {kSpoonfulHint}),
        drag(Stage::lastSpoonfulWaits, Stage::lastSpoonfulHeld, Stage::soupServed, {spoon, kInTheBowl, {kSpoonBowl}},
             onto(mouth(), [this] { feedLastSpoonful(); }), kSnaps, {kSpoonfulHint}),
    };
    for (int vegetable = 0; vegetable < kPlates; ++vegetable) {
        soupDrags.push_back(drag(plateWaits(vegetable), plateWaits(vegetable) + 1, plateWaits(vegetable) + 2,
                                 {kitchen.vegetablePlates[vegetable], kBesideTheStove, {kOnThePlate}},
                                 onto(panBody(), [this, vegetable] { tipPlate(vegetable); }), kFlies, {kPlateHint}));
    }
    std::ranges::copy(taps, std::back_inserter(soupTaps));
    std::ranges::copy(drags, std::back_inserter(soupDrags));
}

// After the last plate the pan spoon comes in place of another plate, and the choice is made
// before vegetablePlates is read past its end. The new stage needs no such case, since
// plateWaits(6) is panSpoonWaitsAgain.
void dieat_view::tipPlate(int vegetable) {
    const bool last = vegetable + 1 == kPlates;
    Sprite* plate = kitchen.vegetablePlates[vegetable];
    Sprite* next = last ? kitchen.panSpoon : kitchen.vegetablePlates[vegetable + 1];
    std::vector<std::string> pictures = frames(std::string(kVegetables[vegetable]) + "-Ani-%d.png", 1, 5);
    pictures.insert(pictures.begin(), plate->image());
    pictures.emplace_back("plate.png");

    hint(last ? kPanSpoonHint : kPlateHint, 3.4f);
    plate->setPosition({322, 332});
    // The full plate, five frames and the empty plate make 7 pictures of 0.2 s, so it leaves after
    // 1.4 s. The next prop starts at 2.4 s.
    plate->run(sequence(animate(pictures, 0.2f), leavingBy(kBesideTheStove)));
    kitchen.panVegetables[vegetable]->run(fadeTo(1.2f, 255));
    scheduleOnce(&dieat_view::pan_particle, 1.5f);
    next->after(2.4f, coming(slideTo(kBesideTheStove)));
    moveOn(soupStage, 3.4f, plateWaits(vegetable + 1));
}

// Each move thins every vegetable a little, and the first to reach its limit ends the stirring for
// all of them.
void dieat_view::stirSoup() {
    for (Sprite* vegetable : kitchen.panVegetables) {
        if (!scrubProgress(vegetable, nullptr, kCookingDown)) return finishSoup();
    }
    // From 255 in steps of 2, the first vegetable is at 101 after 77 moves and at 99 after 78,
    // when the mixed picture appears. The visibility test keeps later moves from starting its
    // animation again.
    if (kitchen.panVegetables[0]->opacity() <= kSoupShowsAt && !kitchen.veggiesMix->isVisible()) {
        kitchen.veggiesMix->run(animate(frames("veggies-mix-Ani-%d.png", 1, 4), 0.3f));
        kitchen.veggiesMix->setVisible(true);
    }
}

/// The pan and all that was in it give way to one picture, which can be carried.
void dieat_view::finishSoup() {
    kitchen.readyPan->setVisible(true);
    hintTap({537, 155}, 0.5f);
    for (Sprite* replaced : {kitchen.pan, kitchen.veggiesMix}) {
        replaced->setVisible(false);
        replaced->setPosition({2000, 2000});
    }
    for (Sprite* vegetable : kitchen.panVegetables) vegetable->setOpacity(0);
    kitchen.mix->setOpacity(0);
    putPanSpoonAway();
    // Leaving stirringSoup at once stops stir from being called, so this ending runs once.
    proceed(soupStage, Stage::soupStirred, 0.5f, Stage::stoveIsOn);
}

void dieat_view::turnStoveOff() {
    audio().play("machine_button.mp3");
    hint(kPanHint, 1);
    kitchen.stoveLabel->setVisible(false);
    kitchen.stoveHeat->setVisible(false);
    kitchen.bowlLayer->run(coming(slideTo({})));
    proceed(soupStage, Stage::bowlComing, 1.1f, Stage::panWaits);
}

// Eight frames and the closing picture take 9 * 0.3 = 2.7 s, and the way home 0.5 s more. The
// pan's layer therefore leaves at 3.2 s, the bowl moves before her from 4.2 s to 5.2 s, and then
// the spoon comes.
void dieat_view::pourSoup() {
    std::vector<std::string> pictures = frames("pan-Ani-%d.png", 1, 8);
    pictures.emplace_back("pan.png");

    hint(kDipHint, 6.2f);
    kitchen.readyPan->setPosition({341, 341});
    kitchen.readyPan->run(sequence(animate(pictures, 0.3f), moveTo(0.5f, kPanAt)));
    kitchen.panLayer->after(3.2f, going(slideTo(kLayerOffRight)));
    kitchen.soupInBowl->run(scaleTo(2, 1));
    audio().play("pop_up_open.mp3");
    kitchen.bowlLayer->after(4.2f, moveTo(1, kBowlBeforeHer));
    kitchen.soupSpoon->after(5.2f, coming(slideTo(kSoupSpoonAt)));
    proceed(soupStage, Stage::pouringSoup, 6.2f, Stage::soupSpoonWaits);
}

// Both dips end here, and next tells them apart: the first leads to spoonfulWaits, the second to
// lastSpoonfulWaits. The hand turns right for the way to her mouth, and feedFirstSpoonful turns it
// down again for the tap.
void dieat_view::dipSpoon(Stage next) {
    Sprite* spoon = kitchen.soupSpoon;
    turnHand(kPointingRight);
    hint(kSpoonfulHint, 0.9f);
    spoon->after(0.2f, tilting(0.3f, withSound("Boing-sound-effect.mp3", becomes(spoon, "soup-spoon.png"))));
    moveOn(soupStage, 0.9f, next);
}

/// Returns the spoon's part: it is emptied, and goes back to the bowl.
Action dieat_view::feedSpoonful() {
    // This and the sounds happen at the call, but the emptying and the way back happen only if the
    // caller runs the returned action. It lasts 1 + 0.5 = 1.5 s, the delay that feedFirstSpoonful
    // uses.
    kitchen.soupSpoon->setPosition({502, 485});
    audio().play("QW_Girl_Drink.mp3");
    sip(1);
    return sequence(delay(1), becomes(kitchen.soupSpoon, "empty-spoon.png"), moveTo(0.5f, kInTheBowl));
}

void dieat_view::feedFirstSpoonful() {
    turnHand(kPointingDown);
    hintTap({536, 301}, 1.5f);
    kitchen.soupSpoon->run(feedSpoonful());
    moveOn(soupStage, 1.5f, Stage::spoonInBowl);
}

void dieat_view::feedLastSpoonful() {
    kitchen.soupSpoon->run(sequence(feedSpoonful(), moveTo(0.5f, {1200, 231})));
    // The layer already stands 300 to the right, so that offset is added to make it travel the
    // full kLayerOffRight. It starts at 1.5 s, together with the spoon's last move.
    kitchen.bowlLayer->after(1.5f, coming(slideTo(kBowlBeforeHer + kLayerOffRight)));
    endMeal(2.5f);
}

}  // namespace game
