// The toys go into their basket, and the floor is swept, rinsed and mopped.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/bathroom/bath_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace bathroom;

namespace {

/// The crocodile, which fits the basket only when stood on its tail.
constexpr std::size_t kLongToy = 3;
constexpr Vec2 kInBasket{727.6f, 91.94f};
constexpr Vec2 kLongToyInBasket{697.6f, 71.94f};
/// Each toy lands beside, above and behind those before it, so that all of them show over the basket's rim.
struct OnPile {
    Vec2 offset;
    int z;
};
constexpr std::array<OnPile, kToyCount> kPile{
    {{{0, 0}, 5}, {{37, 22}, 4}, {{-27, 40}, 3}, {{21, 58}, 2}, {{-6, 100}, 2}}};

// Both brooms are short, so that their heads stay on the floor in sight while the finger holds the handle on the dirt.
// The broom sweeps with its bristles and the mop with its strands, below their caps, as their pictures draw them.
constexpr Rect kBristles = Rect::between({0, 0}, {172, 96});
constexpr Rect kStrands = Rect::between({0, 0}, {174, 76});
/// The dust rises beside the head, from the broom's middle.
constexpr Vec2 kDustOffset{-70, -110};
/// The basket's opening, in its front's picture: from end to end of its rim, and from the front's edge up to the
/// back's.
constexpr Rect kBasketOpening = Rect::between({11, 90}, {149, 124});
constexpr Burst kDust{.effect = "broomDust15.plist", .z = 2};

constexpr float kShowerFrameSeconds = 0.2f;

constexpr WayHome kBackToItsPlace{.sound = "general_tools_back_to_place123.mp3", .ease = easeBackOut};

std::string pulseTimer(std::size_t toy) {
    return numbered("TrashScale_%d", static_cast<int>(toy) + 1);
}

}  // namespace

Bath_View::Rows Bath_View::floorTools() {
    Rows rows;
    for (std::size_t toy = 0; toy < kToyCount; ++toy) {
        rows.push_back(
            {.waiting = Step::tidying,
             .held = Step::tidying,
             .done = Step::toysDone,
             .tool = {.thumb = room.toys[toy],
                      .inHand = room.toys[toy],
                      .home = kToyPlaces[toy].at,
                      .end = {.allInk = true}},
             // Over the opening, or on the front, which it passes behind.
             .work = Reach{.targets = {room.toyBasketFront, Target::spaceOf(room.toyBasketFront, kBasketOpening)},
                           .reached = [this, toy](std::size_t) { return dropInBasket(toy); }},
             .use = {.way = kBackToItsPlace,
                     .picked = [this, toy](Vec2) { pickToy(toy); },
                     .letGo = [this, toy] { letToyGo(toy); },
                     .ridesWhereTaken = true,
                     .ready = Ready::whenMarked}});
    }
    const auto sweep = [this](const ColumnTool& broom, Sprite* dirt, void (Bath_View::*finish)()) {
        return Rub{.targets = {{dirt}}, .scrub = Scrub{}, .bar = broom.bar, .finished = finishedBy(finish)};
    };
    // Both brooms ride their heads below the finger.
    const auto broomTool = [](const ColumnTool& broom, Sprite* thumb, Vec2 home, Rect head) {
        return Tool{.thumb = thumb, .inHand = broom.inHand, .home = home, .end = {.inkIn = head}};
    };
    rows.push_back({.waiting = Step::broomWaits,
                    .held = Step::broomHeld,
                    .done = Step::broomDone,
                    .tool = broomTool(room.broom, room.broom.button, kBroomHome, kBristles),
                    .work = sweep(room.broom, room.floorMess, &Bath_View::finishBroom),
                    .use = {.way = kBackToItsButton,
                            .loop = "clean_floor.mp3",
                            .picked = [this](Vec2) { scheduleEvery(&Bath_View::BroomParticle_Method, 1); },
                            .letGo = [this] { unschedule(&Bath_View::BroomParticle_Method); }}});
    // The water broom waits unseen on its button, and is picked by its own box.
    rows.push_back({.waiting = Step::waterBroomWaits,
                    .held = Step::waterBroomHeld,
                    .done = Step::sprayWaits,
                    .tool = broomTool(room.waterBroom, room.waterBroom.inHand, kWaterBroomHome, kStrands),
                    .work = sweep(room.waterBroom, room.floorWater, &Bath_View::finishWaterBroom),
                    .use = {.way = kBackToItsButton, .loop = "towel.mp3", .atHome = AtHome::unseen}});
    return rows;
}

bool Bath_View::isInBasket(std::size_t toy) const {
    return opacityMarker(room.toys[toy]) == Marker::used;
}

std::array<ToyState, kToyCount> Bath_View::toys() const {
    std::array<ToyState, kToyCount> states{};
    for (std::size_t toy = 0; toy < kToyCount; ++toy) {
        const Marker marker = opacityMarker(room.toys[toy]);
        states[toy] = marker == Marker::used   ? ToyState::inBasket
                      : marker == Marker::held ? ToyState::held
                                               : ToyState::waiting;
    }
    return states;
}

void Bath_View::pulseToy(std::size_t toy) const {
    const float rest = kToyPlaces[toy].scale;
    room.toys[toy]->run(pulse(0.5f, rest + 0.1f, rest));
}

void Bath_View::pickToy(std::size_t toy) {
    room.toys[toy]->stopActions();
    timers().cancel(pulseTimer(toy));  // of a toy that is caught on its way home
    layToysOutsideBasket(2);
    room.toys[toy]->setZ(5);
}

/// The toy is counted in the basket already. The last one ends the tidying.
Did Bath_View::dropInBasket(std::size_t toy) {
    const auto landed = static_cast<std::size_t>(std::ranges::count(toys(), ToyState::inBasket));
    const OnPile& onPile = kPile[landed - 1];
    const Vec2 spot = (toy == kLongToy ? kLongToyInBasket : kInBasket) + onPile.offset;
    room.toys[toy]->setZ(onPile.z);
    room.toys[toy]->run(together(jumpTo(1, spot, 250, 1), scaleTo(1, 0.8f)));
    if (toy == kLongToy) room.toys[toy]->run(rotateTo(1, 90));
    toolSlide({room.toyBasketBack, room.toyBasketFront},
              sequence(delay(1), rotateTo(0.1f, -5), rotateTo(0.1f, 5), rotateTo(0.1f, 0)));
    scheduleOnce(&Bath_View::ThrowTrash_Sound, 0.5f);
    scheduleOnce(&Bath_View::Dustbin_Particle, 1);
    if (landed < kToyCount) return Did::placed;
    finishToys();
    return Did::done;
}

void Bath_View::letToyGo(std::size_t toy) {
    scheduleOnce(pulseTimer(toy), 0.5f, [this, toy] { pulseToy(toy); });
    scheduleOnce(&Bath_View::TrashZorder_Decrease, 0.5f);
}

void Bath_View::finishToys() {
    const Action leave = sequence(delay(1), easeBackIn(moveBy(1, kRight)));
    toolSlide({room.toyBasketBack, room.toyBasketFront}, leave);
    for (Sprite* toy : room.toys) toy->run(leave);
    progressBack->run(slide(1, kLeft));
    scheduleOnce(&Bath_View::Etc_Method, 1);
    GenVar(Step::broomWaits, 2.1f);
    hintIn(2);
}

void Bath_View::ThrowTrash_Sound() {
    audio().play("general_tools_back_to_place.mp3");
}

void Bath_View::Dustbin_Particle() {
    sparkle({670.8f, 168.56f}, 0.5f);
}

void Bath_View::TrashZorder_Decrease() {
    layToysOutsideBasket(0);
}

/// A toy in the basket keeps its place in the pile, in front of the basket's back wall.
void Bath_View::layToysOutsideBasket(int z) {
    for (std::size_t toy = 0; toy < kToyCount; ++toy) {
        if (!isInBasket(toy)) room.toys[toy]->setZ(z);
    }
}

void Bath_View::BroomParticle_Method() {
    burst(this, kDust, room.broom.inHand->position() + kDustOffset);
}

void Bath_View::finishBroom() {
    settleBar(room.broom.bar);
    room.floorMess->setOpacity(0);
    unschedule(&Bath_View::BroomParticle_Method);
    putAway({room.broom.inHand}, kBroomHome, 1);
    toolSlide({progressBack, room.broom.bar}, slide(1, kRight));
    room.broom.tick->after(1, show());
    scheduleOnce(&Bath_View::ToolBack_Sound, 1);
    scheduleOnce(&Bath_View::ToolCome_Sound, 2);
    GenVar(Step::showerWaits, 2.1f);
    scheduleOnce(&Bath_View::Etc_Method, 1);
    hintIn(2);
}

void Bath_View::pullShower() {
    toolStep = Step::showerRuns;
    room.showerButton->run(moveBy(0.5f, {0, -50}));
    for (float start = 0.5f; Sprite * water : room.showerWater) {
        water->after(start, sequence(show(), delay(kShowerFrameSeconds), hide()));
        start += kShowerFrameSeconds;
    }
    pickEffects();
    audio().play("Flush.mp3");
    room.floorWater->after(1.5f, fadeIn(1));
    progressBack->run(slide(2.5f, kLeft));
    GenVar(Step::waterBroomWaits, 3.6f);
    hintIn(3.5f);
}

void Bath_View::finishWaterBroom() {
    settleBar(room.waterBroom.bar);
    room.floorWater->setOpacity(0);
    putAway({room.waterBroom.inHand}, kWaterBroomHome, 1);

    // The first column of tools makes way for the wall's two.
    toolSlide({room.tube.button, room.stickerButton, room.broom.button, room.waterBroom.button}, slide(1, kLeft));
    toolSlide({room.tube.tick, room.stickerTick, room.broom.tick, room.waterBroom.tick},
              sequence(delay(1), show(), moveBy(1, kLeft)));
    progressBack->run(sequence(slide(1, kRight), moveBy(1, kLeft)));
    room.waterBroom.bar->run(slide(1, kRight));
    toolSlide({room.spray.button, room.sponge.button}, slide(2, kRight));
    for (const WallSpot& spot : room.wallSpots) spot.sprayRing->after(3, show());

    scheduleOnce(&Bath_View::ToolBack_Sound, 1);
    scheduleOnce(&Bath_View::ToolCome_Sound, 2);
    scheduleOnce(&Bath_View::Etc_Method, 1);
    hintIn(3);
}

}  // namespace game
