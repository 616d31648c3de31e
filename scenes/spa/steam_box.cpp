// The steam box is lit, filled with stones and scented, and then water raises its steam.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

constexpr Vec2 kStonesOnSteamBox[] = {{457, 53}, {357, 100}, {466, 93},  {528, 66},
                                      {308, 75}, {377, 63},  {544, 103}, {247, 74}};
// A stone lands wherever it is drawn on the embers.
constexpr Circle kStone{{51, 46}, 30};
// What pours, in its picture: a bottle's neck and the lip of its mouth under the stopper, and the jug's spout.
constexpr Rect kBottleMouth{25, 102, 46, 30};
constexpr Rect kJugSpout{14, 160, 46, 24};
// The box's opening is all that its fire draws, and a pour falls into it from the space above it: as wide as the
// opening, from its middle up to where the oil and the water are drawn pouring, 120 px above the fire.
constexpr Rect kAboveTheOpening = Rect::between({24, 85}, {420, 264});

constexpr Vec2 kOilPoursAt{507, 163};
constexpr Vec2 kJugPoursAt{506, 231};

// What she shows, and what she hides, once she has turned her back.
constexpr const char* kHerBack[] = {"back", "back_of_head", "ear_back_l", "ear_back_r"};
constexpr const char* kHerFrontOnly = "tail";
// She turns as a cut-out does: edge on halfway, where her front and her back trade places.
constexpr Scale kEdgeOn{0.06f, 1};

// A pour ends by rocking between its last two frames. Each is stopped before it would start again.
std::vector<std::string> oilFrames(int flavour) {
    return frames("flavour-" + std::to_string(flavour + 1) + "-Ani-%d.png",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 11});
}

std::vector<std::string> jugFrames() {
    return frames("water-jug-Ani-%d.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 9});
}

}  // namespace

void Spa_view::steamBoxTools(Rows& rows) {
    const Props& r = room;
    // One of several stones or bottles, each of which may be the one to be taken.
    const std::vector<Target> opening{r.steamFire, Target::spaceOf(r.steamFire, kAboveTheOpening)};
    const auto choice = [&](Stage stage, const Slider& one, WorkingEnd end, std::vector<Target> onto, int& chosen,
                            int which, Did (Spa_view::*lands)()) {
        return row(
            stage, carried(one, end),
            Reach{.targets = std::move(onto), .reached = [this, lands](std::size_t) { return (this->*lands)(); }},
            {.way = kPutBack,
             .picked =
                 [&one, &chosen, which](Vec2 /*finger*/) {
                     chosen = which;
                     one.settle();
                 },
             .letGo = putAway(),
             .homeRotation = 0,
             .ready = Ready::whenMarked,
             .endsTheHint = false});
    };
    // The stones lie on one another, and the one on top, drawn last, is taken first.
    for (int i = std::ssize(r.stones) - 1; i >= 0; --i) {
        rows.push_back(
            choice(Stage::stones, r.stones[i], {.drawn = kStone}, {r.steamFire}, selStone, i, &Spa_view::placeStone));
    }
    // What pours pours where it is seen over the opening, or held just above it; never beside it.
    for (int i = 0; i < std::ssize(r.oilBottles); ++i) {
        rows.push_back(choice(Stage::aromaOil, r.oilBottles[i], {.inkIn = kBottleMouth}, opening, selFlavour, i,
                              &Spa_view::pourOil));
    }
    rows.push_back(row(Stage::jug, carried(r.waterJug, {.inkIn = kJugSpout}),
                       Reach{.targets = opening, .reached = [this](std::size_t) { return pourJug(); }},
                       putBack(r.waterJug)));
}

void Spa_view::lightSteamBox() {
    present = Stage::stones;
    endStep();
    fireCrackle.play("p1_fireplace.mp3");
    room.fireFlame->setVisible(true);
    room.steamFire->run(fadeIn(1));
    room.stoneIndicator->after(1, show());
    room.stonePlate.enter(1, cue(Sfx::slide), hint(Hint::stoneToSteamBox));
    for (const spa::Slider& stone : room.stones) stone.enter(1);
}

Did Spa_view::placeStone() {
    Sprite* stone = room.stones[selStone].sprite;
    stone->run(together(jumpTo(1, kStonesOnSteamBox[selStone], 50, 1), cue(Sfx::stone)));
    room.hintHand->dismiss();
    room.stoneIndicator->setVisible(false);
    scheduleOnce(&Spa_view::random, 1.5f);
    stoneIsLanding = true;
    scheduleOnce(&Spa_view::zero_stone, 1);
    if (++stonesPlaced < std::ssize(room.stones)) return Did::placed;
    finishStones();
    return Did::done;
}

void Spa_view::zero_stone() {
    stoneIsLanding = false;
}

void Spa_view::finishStones() {
    endStep();
    sparkleAfter(1, Effect::steamBox);
    scheduleOnce(&Spa_view::random, 1.2f);
    room.stonePlate->after(1.5f, sequence(call([this] { texture_stone(); }), delay(1),
                                          together(easeBackOut(moveTo(1, room.stonePlate.wings)), cue(Sfx::slide))));
    room.oilPlate.enter(3.7f, cue(Sfx::slide));
    for (const spa::Slider& bottle : room.oilBottles) bottle.enter(3.7f);
}

void Spa_view::texture_stone() {
    for (int i = 0; i < std::ssize(room.stones); ++i) room.stones[i]->setImage(numbered("hot-stone-%d.png", i + 1));
}

Did Spa_view::pourOil() {
    Sprite* bottle = room.oilBottles[selFlavour].sprite;
    endStep();
    bottle->setPosition(kOilPoursAt);
    bottle->setVisible(false);
    bottle->after(4, sequence(show(), call([this] { back_move(); })));

    Sprite* pour = room.oilPour[selFlavour];
    pour->setPosition(kOilPoursAt);
    after(0.2f, [this, pour] { animation(pour, oilFrames(selFlavour), Sfx::startOil); });
    after(4, [this, pour] { stopall_action_anim(pour, Sfx::stopOil); });
    room.oilSplash[selFlavour]->run(scaleTo(3.5f, 1));
    room.oilSplash[selFlavour]->after(5, fadeOut(0.5f));

    sparkleAfter(4, Effect::steamBox);
    sparkleAfter(4.5f, Effect::flowers);
    scheduleOnce(&Spa_view::random, 4);
    room.oilPlate->after(5, room.oilPlate.leave());
    for (const spa::Slider& oil : room.oilBottles) oil->after(5, oil.leave());
    room.waterJug.enter(6, cue(Sfx::slide));
    return Did::done;
}

void Spa_view::back_move() {
    const spa::Slider& bottle = room.oilBottles[selFlavour];
    bottle->run(bottle.goHome(1));
}

Did Spa_view::pourJug() {
    endStep();
    room.waterJug->setVisible(false);
    room.waterJug->after(3.5f, sequence(show(), room.waterJug.goHome(0.5f), room.waterJug.leave()));
    room.jugPour->setPosition(kJugPoursAt);
    animation(room.jugPour, jugFrames(), Sfx::startWater);
    after(3.5f, [this] { stopall_action_anim(room.jugPour, Sfx::stopWater); });

    after(4, [this] { raiseSteam(); });
    scheduleOnce(&Spa_view::random, 4);
    room.mother->run(turnMother(true));
    for (Sprite* drop : room.bodyDrops) drop->run(fadeIn(7));
    for (Sprite* drop : room.hairDrops) drop->run(fadeIn(7));
    room.towel.enter(7.2f, cue(Sfx::slide));
    room.progressBack.enter(7.2f);
    return Did::done;
}

/// The water comes on her back and her hair, which the towel and the dryer reach. Her face stays dry.
Action Spa_view::turnMother(bool toHerBack) {
    constexpr float kHalfTurn = kTurnSeconds / 2;
    return sequence(scaleTo(kHalfTurn, kEdgeOn), call([this, toHerBack] {
                        for (const char* slot : kHerBack) room.mother->setSlotAlpha(slot, toHerBack ? 1 : 0);
                        room.mother->setSlotAlpha(kHerFrontOnly, toHerBack ? 0 : 1);
                    }),
                    scaleTo(kHalfTurn, 1));
}

void Spa_view::raiseSteam() {
    all_part(Effect::steamBox);
    room.spaSteam->setVisible(true);
    room.spaSteam->after(3, hide());
    room.steamFire->setVisible(false);
    room.fireFlame->setVisible(false);
    for (const spa::Slider& stone : room.stones) stone->setVisible(false);
}

void Spa_view::animation(Sprite* pour, const std::vector<std::string>& pictures, Sfx sound) {
    pour->run(animate(pictures, 0.3f));
    sfx_sd(sound);
}

void Spa_view::stopall_action_anim(Sprite* pour, Sfx sound) {
    pour->stopActions();
    pour->setVisible(false);
    sfx_sd(sound);
}

}  // namespace game
