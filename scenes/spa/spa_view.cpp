/*
 * Sets the scene up and holds the feedback that the stages share: sounds, pointing hand, sparkles,
 * praise and the common ending of a rub. Hints and sparkles are rows of tables, looked up by their
 * enum value. The stages chain this feedback into their own timings, either as actions or after a
 * number of seconds. A hint is checked again when it is due, since play may have moved on by then.
 */
#include "scenes/spa/spa_view.h"

#include "engine/engine.h"

namespace game {

using namespace spa;

namespace {

// The next button starts out at x 2000, off the screen; its place in the bar, x 473, is given by
// the entrance.
constexpr TopBarRules kTopBar{
    .nextLevel = 1,
    .buttons = {{TopButton::exit, {"level.png", {642.05f, 977.64f}}},
                {TopButton::moreGames, {"more-games.png", {726.01f, 977.18f}}},
                {TopButton::next, {"next_level.png", {2000, 977.18f}}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {558, 977.18f}}}},
    .nextEntrance = {.at = Vec2{473, 977.18f}},
    .order = {TopButton::moreGames, TopButton::exit, TopButton::next, TopButton::levelGrid},
};

// Loaded by the constructor, so that the first touch of a tool does not have to wait for its
// sound.
constexpr const char* kPreloaded[] = {
    "shampoo.mp3",
    "category_selection_1.mp3",
    "brush_comb_hair1.mp3",
    "shower_new.mp3",
    "item_jump.mp3",
    "stone.mp3",
    "pour_oil_to_car.mp3",
    "pour_water.mp3",
    "welldone_new.mp3",
    "wonderful.mp3",
    "fix_success.mp3",
    "woosh.mp3",
    "amazing.mp3",
    "awesome.mp3",
    "fantastic.mp3",
    "great.mp3",
    "perfect.mp3",
    "well done.mp3",
    "you are very telented.mp3",
    "button_touch.mp3",
    "panel_come.mp3",
    "return_tool.mp3",
};

struct HintPath {
    Hint hint;
    // The only stage in which the hint is still of use; in any other it is dropped.
    Stage stage;
    Vec2 from;
    Vec2 to;
};

constexpr HintPath kHintPaths[] = {
    {Hint::brushToFace, Stage::faceMask, {596, 504}, kFaceAt},
    {Hint::brushToTummy, Stage::tummyMask, {596, 504}, kTummyAt},
    {Hint::shampooToHair, Stage::shampoo, {558, 584.5f}, {275.46f, 932.65f}},
    {Hint::tapSteamBox, Stage::steamBox, {180.5f, 94.5f}, {160.5f, 94.5f}},
    {Hint::stoneToSteamBox, Stage::stones, {523.5f, 501.5f}, {345.5f, 138}},
};

struct Sparkle {
    Effect effect;
    const char* file;
    Vec2 at;
    int z;
    float seconds;
};

constexpr Sparkle kSparkles[] = {
    {Effect::barFull, "star.plist", {74, 570}, 50, 1},
    {Effect::face, "face_part.plist", kFaceAt, 50, 1},
    {Effect::tummy, "face_part.plist", kTummyAt, 50, 1},
    {Effect::hair, "hair_part.plist", {312.32f, 938.03f}, 100, 1},
    {Effect::steamBox, "down_part.plist", {425, 82}, 100, 1.5f},
    {Effect::flowers, "flowerFall.plist", {394, 433}, 100, 1.5f},
};

}  // namespace

ScenePtr Spa_view::createScene() {
    return Scene::of<Spa_view>("Spa_view");
}

Spa_view::Spa_view() : Activity("SpaView", kTopBar) {
    audio().play("p1_fireplace.mp3");
    for (const char* file : kPreloaded) audio().preload(file);

    place(this, {"mom-care-spa-bg.png", kScreenCentre});
    room = buildProps(this);
    // The tools copy sprites and homes out of the room, so the room has to be built first.
    stockTools();
    addTopBar();

    room.maskBowl.enter(0.5f);
    // Three things slide in together, and only one of them carries the sound, so it is heard once.
    room.maskBrush.enter(0.5f, cue(Sfx::slide));
    room.progressBack.enter(0.5f);
    after(0.5f, hint(Hint::brushToFace));
}

// Slides and stones are short sounds that play out by themselves. Oil and water share one loop,
// which has to be stopped, and either stop silences it.
void Spa_view::sfx_sd(Sfx sound) {
    switch (sound) {
        case Sfx::slide: audio().play("item_jump.mp3"); break;
        case Sfx::stone: audio().play("stone.mp3"); break;
        case Sfx::startOil: pourSound.play("pour_oil_to_car.mp3"); break;
        case Sfx::startWater: pourSound.play("pour_water.mp3"); break;
        case Sfx::stopOil:
        case Sfx::stopWater: pourSound.stop(); break;
    }
}

// Wraps the sound as an action, so that it plays when a sequence reaches it and not when the
// sequence is built.
Action Spa_view::cue(Sfx sound) {
    return call([this, sound] { sfx_sd(sound); });
}

void Spa_view::pointing_hand_hint(Hint path) {
    // The result is used without a check, so each Hint needs its row in the table. The same goes
    // for Effect and the sparkles.
    const HintPath& row = *std::ranges::find(kHintPaths, path, &HintPath::hint);
    // A quick child is ahead of a hint that was asked for a moment ago.
    if (row.stage != present || isHolding()) return;

    room.hintHand->setVisible(true);
    // A tap has no way to show, so the hand rocks between two points 20 apart, half a second each
    // way, until it is dismissed. The other hints lead from the tool to its target.
    if (path == Hint::tapSteamBox) {
        room.hintHand->perform(row.from, forever(moveTo(0.5f, row.to), moveTo(0.5f, row.from)));
    } else if (path == Hint::stoneToSteamBox) {
        room.hintHand->lead(row.from, row.to, {.unseen = 0.51f});
    } else {
        room.hintHand->lead(row.from, row.to, {.linger = 0.5f, .unseen = 0.01f});
    }
}

Action Spa_view::hint(Hint path) {
    return call([this, path] { pointing_hand_hint(path); });
}

void Spa_view::all_part(Effect effect) {
    const Sparkle& row = *std::ranges::find(kSparkles, effect, &Sparkle::effect);
    burst(this, {.effect = row.file, .z = row.z, .seconds = row.seconds, .sound = "fix_success.mp3"}, row.at);
}

void Spa_view::sparkleAfter(float seconds, Effect effect) {
    after(seconds, [this, effect] { all_part(effect); });
}

void Spa_view::random() {
    praiseSound(Praise::spa);
}

/// The finger may stay down, but the hint of the step is over.
void Spa_view::endStep() {
    room.hintHand->dismiss();
}

/// How every stage with a progress bar ends.
void Spa_view::finishRub(Effect sparkle, float secondsUntilBarLeaves) {
    endStep();
    // The finger may still be down, and no release has parked the water or the foam yet.
    putAwayCompanions();
    // A rub may end with the bar at 85, or lower when its target is done first, so the bar is
    // filled up for show.
    room.progressBar->setPercent(100);
    all_part(Effect::barFull);
    sparkleAfter(1, sparkle);
    scheduleOnce(&Spa_view::random, 1.2f);
    // The bar is emptied only once it is out of sight. Leaving takes one second, so with 0.5 it is
    // empty after 1.5 s; a stage that brings it back must do so later than that.
    room.progressBack->after(secondsUntilBarLeaves, sequence(room.progressBack.leave(), call([this] { opp_zero(); })));
}

void Spa_view::opp_zero() {
    room.progressBar->setPercent(0);
}

}  // namespace game
