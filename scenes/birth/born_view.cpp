/*
 * Sets up the ward and holds the praise and hint helpers that the steps share. The constructor
 * lays down the background, the top bar and the props, stocks the tools and then schedules
 * ToolCome, which starts the first stage. Hints come from a single table of paths: HandOneWay
 * leads the hand along a row, and takenAsHinted compares a touch with that row's start. The ring
 * and the hand are nodes in ward, so their helpers need buildProps to have run.
 */
#include "scenes/birth/born_view.h"

#include "app/motions.h"
#include "engine/engine.h"

namespace game {

using namespace birth;

namespace {

constexpr TopBarRules kTopBar{
    .nextLevel = 2,
    .buttons = {{TopButton::exit, {"level.png", {62, 960}}},
                {TopButton::moreGames, {"more-games.png", {156, 960}}},
                {TopButton::next, {"next.png", {-1000, 960}}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {256, 960}}}},
    .nextEntrance = {.at = Vec2{356, 960}},
    .nextPulsesAboveAll = true,
    .exitSoundsBeforePopUp = true,
};

// Both ends are places for the middle of the hand. What it points at lies kFingertip away, which
// nearFingertip adds.
struct HintPath {
    Hint hint;
    Vec2 from;
    Vec2 to;
    /// Pointing down to the right, the hand hangs to the left of its fingertip: for things at the window's right edge.
    bool mirrored = false;
};

constexpr HintPath kHintPaths[] = {
    {Hint::thermometer, {242, 177}, {400, 524}},  {Hint::secondCable, {331, 196}, {527, 305}},
    {Hint::firstCable, {311, 40}, {519, 162}},    {Hint::stethoscope, {222, 177}, {511, 398}},
    {Hint::pump, {359, 201}, {369, 201}},         {Hint::oxygenMask, {190, 118}, {436, 552}},
    {Hint::towel, {190, 118}, {467, 732}},        {Hint::injection, {190, 118}, {318, 387}},
    {Hint::jelly, {190, 118}, {496, 230}},        {Hint::scanner, {190, 118}, {450, 226}},
    {Hint::bottle, {659, 779}, {659, 789}, true}, {Hint::buttonA, {182, 244}, {156, 240}},
    {Hint::buttonB, {254, 287}, {228, 272}},      {Hint::pills, {167, 60}, {437, 557}},
};

constexpr float kFingertipReach = 40;

constexpr Burst kSuccess{.effect = "okicon.plist", .z = 1, .scale = 2.5f, .seconds = 1, .sound = "mini_particles.mp3"};

/// Whether a point lies within a finger's reach of where the hand's fingertip shows, at one end of a hint.
bool nearFingertip(Hint path, Vec2 HintPath::*end, Vec2 point) {
    // The result is used at once, so the path must have a row in the table; Hint::none has none.
    const HintPath& row = *std::ranges::find(kHintPaths, path, &HintPath::hint);
    // Mirroring turns the offset round sideways but not in height. The thermometer's start {242,
    // 177} puts the fingertip at {202, 160}, while the mirrored bottle's {659, 779} puts it at
    // {699, 762}.
    const Vec2 fingertip = row.*end + Vec2{row.mirrored ? -kFingertip.x : kFingertip.x, kFingertip.y};
    return (point - fingertip).length() <= kFingertipReach;
}

}  // namespace

ScenePtr BornView::createScene() {
    return Scene::of<BornView>("BornView");
}

BornView::BornView() : Activity("BornView", kTopBar) {
    // buildProps adds in front of what is there, so the background has to come first.
    place(this, {"baby_born_background_princess.png", kScreenCentre});
    addTopBar();
    ward = buildProps(this);
    stockTools();

    scheduleOnce(&BornView::ToolCome, 0.2f);
    for (const char* file : {"HeartBeat_S.mp3", "QT_Air_Blow.mp3", "clocktick.mp3"}) audio().preload(file);
}

void BornView::HandOneWay(Hint path, float delay) {
    const auto* row = std::ranges::find(kHintPaths, path, &HintPath::hint);
    if (row == std::end(kHintPaths)) return;
    ward.hintHand->after(delay, [this, row] {
        ward.hintHand->pose({.mirrored = row->mirrored});
        HandOneWayRun(row->from, row->to);
    });
}

void BornView::HandOneWayRun(Vec2 from, Vec2 to) {
    ward.hintHand->lead(from, to, {.linger = 1});
}

bool BornView::takenAsHinted(Hint path, Vec2 point) const {
    return nearFingertip(path, &HintPath::from, point);
}

void BornView::showRing(Vec2 at) {
    ward.targetRing->run(sequence(placeAt(at), delay(1), show(), forever(rotateTo(2, 720))));
}

void BornView::hideRing() {
    // Stopping the actions also cancels a showRing that is still in its one-second wait. If the
    // ring were just hidden, the pending show() would bring it back.
    ward.targetRing->stopActions();
    ward.targetRing->setVisible(false);
}

void BornView::randomSound() {
    praiseSound(Praise::birth);
}

void BornView::GenralParticleLarge(Vec2 at) {
    burst(this, kSuccess, at);
}

void BornView::celebrate(Vec2 at) {
    GenralParticleLarge(at);
    randomSound();
}

}  // namespace game
