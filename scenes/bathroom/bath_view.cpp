#include "scenes/bathroom/bath_view.h"

#include "engine/engine.h"
#include "scenes/common/tools.h"

namespace game {

using namespace bathroom;

namespace {

struct StepHint {
    Step step;
    ChoreHint hint;
};

// Most hints start a tenth of a second before their step opens, and so stand under the step before. Each drag ends
// where the tool's working end is on what the hint names: the tube's nozzle on the leak, the toy in the basket, the
// mop's strands on the puddle, the spray's mist on the middle stain and the pipe's foot on its ring. The whole hand
// stays in sight: at the right edge it is mirrored, and the toys' hint, which ends in the floor's corner, points down.
constexpr StepHint kHints[] = {
    {Step::tubeWaits, {{127.2f, 634.59f}, Vec2{358.45f, 304.55f}}},
    {Step::sticking, {{718.95f, 683.55f}, Vec2{415.2f, 351.55f}, kPointsUpLeftMirrored}},
    {Step::stickersDone, {{417.5f, 124.94f}, Vec2{642.7f, 104}, kPointsDownRight}},
    {Step::toysDone, {{134.4f, 321.8f}, Vec2{444, 164.06f}}},
    {Step::broomDone, {{716.95f, 674.55f}, {}, kPointsUpLeftMirrored}},
    {Step::showerRuns, {{115.2f, 156.85f}, Vec2{421.45f, 291.05f}}},
    {Step::sprayWaits, {{124.8f, 475.94f}, Vec2{474.85f, 837.8f}}},
    {Step::sprayDone, {{124.8f, 325.94f}, Vec2{403.2f, 766.2f}}},
    {Step::spongeDone, {{420, 495.77f}}},
    {Step::bottleWaits, {{328.8f, 46.87f}, Vec2{238.8f, 477.75f}}},
    {Step::liquidPoured, {{519.6f, 53.44f}, Vec2{398.4f, 437.18f}}},
    {Step::pipeWaits, {{668.9f, 182.19f}, Vec2{684.75f, 518.45f}, kPointsUpLeftMirrored}},
};
constexpr ChoreHint kStickerButtonHint{{139.2f, 479.55f}};

struct Celebration {
    Step step;
    Vec2 at;
    float scale;
    std::optional<float> toolBackSoundIn = {};
    std::optional<float> toolComeSoundIn = {};
};

constexpr Vec2 kMidFloor{400.8f, 173.97f};
constexpr Celebration kCelebrations[] = {
    {Step::stickersDone, {386.4f, 375.89f}, 0.5f, 1, 2},
    {Step::toysDone, kMidFloor, 1, 1, 2},
    {Step::broomDone, kMidFloor, 1, 1},
    {Step::sprayWaits, kMidFloor, 1, 1, 2},
    {Step::liquidPoured, {393.6f, 498.48f}, 0.5f},
    {Step::pipeWaits, {392.4f, 457.01f}, 1, 2, 3},
};

}  // namespace

ScenePtr Bath_View::createScene() {
    return Scene::of<Bath_View>("Bath_View");
}

Bath_View::Bath_View() : Chores("BathView", choresTopBar(7, 970, 160)) {
    place(this, {"Baby_bath_bg.png", kScreenCentre});
    addWall();
    addFloorAndTub();
    addStickerPanelAndRings();
    addTopBar();
    addTools();
    addToys();
    addTubPopup();
    addProxiesAndBars();
    addHintHand();
    // Of the toys, the first under the finger is taken.
    Rows rows = mendingTools();
    for (Rows more : {floorTools(), wallTools(), tubTools()}) std::ranges::move(more, std::back_inserter(rows));
    tools.stock(hintHand, std::move(rows));
    hintIn(1);
}

void Bath_View::onTouchesBegan(Vec2 point) {
    const auto touched = [&](Step step, const Node* node) { return toolStep == step && node->contains(point); };

    if (touched(Step::stickersWait, room.stickerButton)) openStickers();
    if (toolStep == Step::sticking) pickSticker(point);
    if (touched(Step::sticking, room.doneButton)) finishStickers();
    if (touched(Step::showerWaits, room.showerButton)) pullShower();
    if (touched(Step::tubWaits, room.tubLayers.body)) openTub();
    tools.pickAt(point);
}

void Bath_View::onTouchesMoved(Vec2 point) {
    // The move that ends a tool's work tests nothing else: the wall's end has cheered what that move rubbed away.
    const Step before = toolStep;
    tools.carry(point);
    if (toolStep != before) return;
    acknowledgeLeaks();
    if (stickerCopy) stickerCopy->setPosition(point);
    cheerSpots();
}

void Bath_View::onTouchesEnded(Vec2 point) {
    acknowledgeLeaks();  // the finger may lift right after the second mend, with nothing left to invite a move
    if (stickerCopy) releaseSticker(point);
    tools.letGo();
}

void Bath_View::putAway(std::initializer_list<Node*> inHand, Vec2 home, float seconds) {
    for (Node* node : inHand) toolReturn(node, sequence(moveTo(seconds, home), hide()));
}

/// The bubbles ride with either sponge.
void Bath_View::showBubbles() {
    cancelReturn(room.spongeBubbles);
    room.spongeBubbles->setVisible(true);
}

/// A rub's bar leaves one short of full.
void Bath_View::settleBar(ProgressBar* bar) {
    bar->setPercent(99);
}

std::function<void(std::size_t)> Bath_View::finishedBy(void (Bath_View::*finish)()) {
    return [this, finish](std::size_t /*target*/) { (this->*finish)(); };
}

Action Bath_View::slide(float wait, Vec2 way) {
    return sequence(delay(wait), moveBy(1, way));
}

void Bath_View::GenVar(Step next, float delay) {
    scheduleOnce(numbered("GenVar_%d", static_cast<int>(next)), delay, [this, next] { toolStep = next; });
}

void Bath_View::hintIn(float delay) {
    hintHand->dismiss();
    scheduleOnce(&Bath_View::GenRightPointer_Method, delay);
}

void Bath_View::GenRightPointer_Method() {
    if (leakFlags[0] == LeakState::acknowledged) return showHint(kStickerButtonHint);
    const auto* row = std::ranges::find(kHints, toolStep, &StepHint::step);
    if (row == std::end(kHints)) return;
    showHint(row->hint);
}

void Bath_View::Etc_Method() {
    const auto* row = std::ranges::find(kCelebrations, toolStep, &Celebration::step);
    if (row == std::end(kCelebrations)) return;
    celebrate(row->at, row->scale);
    if (row->toolBackSoundIn) scheduleOnce(&Bath_View::ToolBack_Sound, *row->toolBackSoundIn);
    if (row->toolComeSoundIn) scheduleOnce(&Bath_View::ToolCome_Sound, *row->toolComeSoundIn);
}

}  // namespace game
