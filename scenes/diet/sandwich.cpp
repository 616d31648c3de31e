/*
 * Runs the sandwich meal as a chain of drags that share sandwichStage: the bread onto the plate,
 * the fillings in turn, the top bread, then the finished sandwich to her mouth. sandwichMeal lays
 * the chain out as data, and recipe ties it to the stage and to beginSandwich. When a prop reaches
 * its target, its callback snaps it into place, sends in the next prop and gives the delay after
 * which that one can be taken. Delays within a callback belong together: if an animation is made
 * longer, its hint and stage change must move with it.
 */
#include "engine/engine.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr Vec2 kPlateAt{563, 160};
constexpr Vec2 kBreadAt{166, 160};
constexpr Vec2 kSandwichAt{560, 173};
constexpr Vec2 kCarrierAt{170, 170};
constexpr Vec2 kCarrierAway{-200, 170};
constexpr float kOffRight = 1200;

constexpr Vec2 kOverThePlate{573, 238};
constexpr Hint kBreadHint{{157, 233}, {560, 267}};
constexpr Hint kTopBreadHint{{160, 232}, kOverThePlate};
constexpr Hint kSandwichHint{{439, 174}, {375, 500}};

// The middle of each, in its picture.
constexpr Circle kBread{{135, 66}, 40};
constexpr Circle kSandwich{{132, 70}, 40};
constexpr float kFillingReach = 30;

struct Filling {
    Vec2 wholeAt;  ///< the vegetable that it was cut from, which stays on the carrier plate
    Vec2 home;
    Vec2 hintFrom;
    Vec2 onBread;

    constexpr Hint hint() const { return {hintFrom, kOverThePlate}; }
};

// The row number is also the index into plateVeg and sandwichVeg and the offset from
// firstFillingWaits, so rows can't be reordered alone.
constexpr Filling kFillingRows[kFillings] = {
    {{170, 170}, {145, 152}, {175, 221}, {580, 177}},  // lettuce
    {{164, 184}, {177, 146}, {163, 221}, {653, 202}},  // tomato
    {{170, 170}, {173, 164}, {159, 242}, {520, 196}},  // cucumber
    {{170, 170}, {213, 166}, {173, 227}, {550, 210}},  // onion
    {{170, 170}, {217, 161}, {179, 224}, {580, 204}},  // pepper
};

// The height is read at the call, not when the move starts, so a part must already stand where it
// was laid. It is gone after 0.5 + 0.5 = 1 s.
void clearAway(Sprite* part) {
    part->after(0.5f, moveTo(0.5f, {kOffRight, part->position().y}));
}

}  // namespace

Meal dieat_view::sandwichMeal() {
    const Target plate = kitchen.sandwichPlate;
    std::vector<Drag> drags{
        drag(Stage::breadWaits, Stage::breadHeld, Stage::breadLaid, {kitchen.bread, kBreadAt, {kBread}},
             onto(plate, [this] { layBread(); }), kFlies, {kBreadHint}),
        drag(Stage::topBreadWaits, Stage::topBreadHeld, Stage::sandwichClosed, {kitchen.topBread, kBreadAt, {kBread}},
             onto(plate, [this] { closeSandwich(); }), kFlies, {kTopBreadHint}),
        drag(Stage::sandwichWaits, Stage::sandwichHeld, Stage::sandwichServed,
             {kitchen.finishedSandwich, kSandwichAt, {kSandwich}}, onto(mouth(), [this] { eatSandwich(); }), kFlies,
             {kSandwichHint}),
    };
    for (int filling = 0; filling < kFillings; ++filling) {
        // Each filling has one stage, in which it waits and is carried, and which lasts until the next one comes.
        const Stage turn = Stage::firstFillingWaits + filling;
        Sprite* slice = kitchen.sandwichVeg[filling];
        // The circle is in the slice's own picture, so its middle is half the picture's size.
        const Circle middle{{slice->size().width / 2, slice->size().height / 2}, kFillingReach};
        // The slice can be taken off its whole vegetable too.
        const auto offEither = [slice, whole = kitchen.plateVeg[filling]](Vec2 point) {
            return touchesDrawing(slice, slice, point) || touchesDrawing(whole, slice, point);
        };
        // The callback copies the loop's number, since it runs long after the loop has ended. The
        // last filling, number 4, has stage 5 + 4 = 9, just below topBreadWaits at 10.
        drags.push_back(drag(turn, turn, turn, {slice, kFillingRows[filling].home, {middle}},
                             onto(plate, [this, filling] { layFilling(filling); }), kSnaps,
                             {kFillingRows[filling].hint()}, {.takenAt = offEither, .ready = Ready::whenMarked}));
    }
    return recipe(sandwichStage, &dieat_view::beginSandwich, 2, {}, std::move(drags));
}

void dieat_view::beginSandwich() {
    turnHand(kPointingDown);
    hint(kBreadHint, 2.2f);
    kitchen.sandwichPlate->after(1, coming(slideTo(kPlateAt)));
    kitchen.bread->after(1, slideTo(kBreadAt));
}

// The part jumps from where the finger left it to its exact place, so an inexact drop still looks
// tidy.
void dieat_view::lay(Sprite* part, Vec2 at) {
    audio().play("coloring_selected.mp3");
    scheduleOnce(&dieat_view::sandwich_particle, 0.1f);
    part->setPosition(at);
}

void dieat_view::layBread() {
    lay(kitchen.bread, {566, 180});
    bringFilling(0, 0);
    moveOn(sandwichStage, 1, Stage::firstFillingWaits);
}

// Carrier, whole vegetable and slice are separate sprites. They share one delay and one duration,
// so that they arrive as if carried together, and the hint comes as they land, at delay + 1.
void dieat_view::bringFilling(int filling, float delay) {
    const Filling& row = kFillingRows[filling];
    hint(row.hint(), delay + 1);
    kitchen.fruitPlate->after(delay, coming(moveTo(1, kCarrierAt)));
    kitchen.plateVeg[filling]->after(delay, moveTo(1, row.wholeAt));
    kitchen.sandwichVeg[filling]->after(delay, moveTo(1, row.home));
}

void dieat_view::layFilling(int filling) {
    lay(kitchen.sandwichVeg[filling], kFillingRows[filling].onBread);
    kitchen.fruitPlate->run(going(moveTo(0.3f, kCarrierAway)));
    kitchen.plateVeg[filling]->run(moveTo(0.3f, kCarrierAway));
    if (filling + 1 < kFillings) {
        bringFilling(filling + 1, 0.5f);
        moveOn(sandwichStage, 1.5f, Stage::firstFillingWaits + filling + 1);
    } else {
        hint(kTopBreadHint, 1.5f);
        kitchen.topBread->after(0.5f, coming(slideTo(kBreadAt)));
        moveOn(sandwichStage, 2, Stage::topBreadWaits);
    }
}

void dieat_view::closeSandwich() {
    turnHand(kPointingRight);
    hint(kSandwichHint, 2.1f);
    // This must come before clearAway, which takes the height 212 from here.
    lay(kitchen.topBread, {567, 212});

    // The parts leave, and the plate comes back with the sandwich in one piece.
    for (Sprite* part : {kitchen.sandwichPlate, kitchen.bread, kitchen.topBread}) clearAway(part);
    for (Sprite* filling : kitchen.sandwichVeg) clearAway(filling);
    // clearAway is done with the plate at 1 s, so it can start back at 1.1 s. Plate and sandwich
    // land at 2.1 s, together with the hint and the new stage.
    kitchen.sandwichPlate->after(1.1f, coming(moveTo(1, kPlateAt)));
    kitchen.finishedSandwich->after(1.1f, moveTo(1, kSandwichAt));
    moveOn(sandwichStage, 2.1f, Stage::sandwichWaits);
}

// sandwichServed is the meal's last stage, so no moveOn follows here: endMeal takes over after 2
// s.
void dieat_view::eatSandwich() {
    Sprite* sandwich = kitchen.finishedSandwich;
    sandwich->setPosition({440, 470});
    chew(1.5f);
    sandwich->run(sequence(bite(sandwich, "sandwich-Ani-2.png", {443, 485}),
                           bite(sandwich, "sandwich-Ani-3.png", {436, 498}), delay(0.5f), hide()));
    praiseAfter(1.5f);
    clearAway(kitchen.sandwichPlate);
    endMeal(2);
}

// The plate's position is read when the burst fires, 0.1 s after lay. In closeSandwich the plate
// starts to leave at 0.5 s, so the burst still finds it in place.
void dieat_view::sandwich_particle() {
    successBurst(kitchen.sandwichPlate->position());
}

}  // namespace game
