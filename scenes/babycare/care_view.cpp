#include "scenes/babycare/care_view.h"

#include "app/motions.h"
#include "engine/engine.h"

namespace game {

using namespace babycare;

namespace {

struct StageHint {
    Stage stage;
    ChoreHint hint;
};

// A hint comes just before its step opens, so it goes by the busy stage that ends the step before.
// The hand's fingertip is drawn about 38 to its left and 35 above where it stands; turned to point down, which keeps it
// clear of the window's lower edge over the tray, 35 to its left and 38 below.
constexpr StageHint kHints[] = {
    {Stage::dirtyDiaperWaits, {{430.8f, 185.69f}}},
    // The fingertip ends inside the ring, where the powder is shaken.
    {Stage::dirtyDiaperLeaves, {{110.4f, 671.55f}, Vec2{432, 214.35f}}},
    {Stage::powdering, {{108, 521.92f}}},
    // The panel stands at the right edge: mirrored and a little lower left, the whole hand stays in sight.
    {Stage::diapersArrive, {{714, 612}, {}, kPointsUpLeftMirrored}},
    // The fingertip ends on the drip under the nose, not on the mouth beside it.
    {Stage::diapersLeave, {{106.8f, 382.2f}, Vec2{459.2f, 457.92f}}},
    {Stage::pageTurns, {{114, 237.07f}, Vec2{637.2f, 243.38f}}},
    {Stage::oilPours, {{651.6f, 254.2f}, Vec2{422.4f, 434.48f}}},
    {Stage::bodyMassaged, {{111.6f, 475.04f}}},
    {Stage::planesFly, {{358.8f, 99.73f}}},
    {Stage::firstSockLeaves, {{489.6f, 99.73f}}},
    {Stage::popupOpens, {{230.5f, 99.54f}, Vec2{237.7f, 374.47f}, kPointsDownLeft}},
    {Stage::feetWiped, {{428.5f, 106.75f}, Vec2{640.9f, 316.78f}, kPointsDownLeft}},
    {Stage::feetOilPours, {{631.2f, 231.66f}, Vec2{248.4f, 393.01f}}},
    // The feather is held by its quill, 200 to the right of its tip: the finger stops where the tip is on the ring.
    {Stage::feetMassaged, {{625.3f, 93.23f}, Vec2{431.9f, 384.9f}, kPointsDownLeft}},
};

}  // namespace

ScenePtr Care_View::createScene() {
    return Scene::of<Care_View>("Care_View");
}

Care_View::Care_View() : Chores("CareView", choresTopBar(9, 960, 156)) {
    addPages(this, nursery);
    addTopBar();
    addPlaythings(this, nursery);
    addProgressBack();
    for (ProgressBar** bar : {&nursery.noseBar, &nursery.massageBar, &nursery.feetTissueBar, &nursery.feetMassageBar}) {
        *bar = addBar(this);
    }
    addHintHand();
    stockTools();

    scheduleOnce(&Care_View::GenRightPointer_Method, 1);
    audio().play("laughs2.mp3");
}

void Care_View::GenVar(Stage next, float delay) {
    scheduleOnce(numbered("GenVar_%d", static_cast<int>(next)), delay, [this, next] {
        // The feather can be picked once more just before the end, and must not be left hanging in the air.
        tools.letGo();
        toolStep = next;
    });
}

void Care_View::resetHint(float delay) {
    hintHand->dismiss();
    scheduleOnce(&Care_View::GenRightPointer_Method, delay);
}

/// Hints at a step after `delay`, and opens it a moment later.
void Care_View::openStep(Stage next, float delay) {
    GenVar(next, delay + 0.1f);
    resetHint(delay);
}

void Care_View::GenRightPointer_Method() {
    const auto* row = std::ranges::find(kHints, toolStep, &StageHint::stage);
    if (row == std::end(kHints)) return;
    showHint(row->hint);
}

void Care_View::Etc_Method() {
    if (toolStep == Stage::powdering) celebrate({402, 297.46f}, 1);
    if (toolStep == Stage::pageTurns) celebrate({398.4f, 482.25f}, 0.25f);
    if (toolStep == Stage::bodyMassaged) {
        celebrate({391.2f, 425.46f}, 1);
        scheduleOnce(&Care_View::ToolBack_Sound, 1);
        scheduleOnce(&Care_View::ToolCome_Sound, 2);
    }
}

void Care_View::Lower_ETC_Method() {
    celebrate({402, 208.23f}, 0.5f);
}

void Care_View::slide(std::initializer_list<Node*> group, Vec2 way, float wait) {
    toolSlide(group, sequence(delay(wait), moveBy(1, way)));
}

/// Puts a puppet back to rest, and from the next frame on plays only this animation; with null, none.
void Care_View::restart(Skeleton* puppet, const char* animation) {
    puppet->setToSetupPose();
    puppet->run(call([puppet, animation] {
        puppet->clearTracks();
        if (animation) puppet->setAnimation(1, animation);
    }));
}

}  // namespace game
