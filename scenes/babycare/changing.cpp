// On the changing table: the dirty diaper, the powder, a clean diaper and the runny nose.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/babycare/care_view.h"

namespace game {

using namespace babycare;

namespace {

// One row for each diaper on the panel, found by its index in panelDiapers, so both must keep the
// same order and length. The slot is the number wearDiaper shows: a tap on the top diaper, index
// 0, shows "Daiper_5".
struct DiaperChoice {
    const char* laugh;
    int slot;
};

// From the top of the panel down.
constexpr DiaperChoice kChoices[] = {
    {"laughs-50.mp3", 5}, {"laughs-08.mp3", 2}, {"laughs2.mp3", 3}, {"laughs-50.mp3", 4}, {"laughs-08.mp3", 1},
};

// The powder is shaken over the tummy, and then this much lower.
constexpr Vec2 kShakeAt{257.2f, 409.63f};
constexpr Vec2 kShakeLower{0, -117.18f};

}  // namespace

// The busy stage is set at once, so a second tap finds the step already begun. The buttons and the
// ring are in place after 2 s; the hint comes then, chosen by the busy stage, and powderWaits
// opens at 2.1 s.
void Care_View::takeOffDiaper() {
    toolStep = Stage::dirtyDiaperLeaves;
    for (const char* file : {"crying1.mp3", "button_touch123.mp3", "general_tools_back_to_place.mp3"}) {
        audio().play(file);
    }
    slide({nursery.dirtyParticles, nursery.dirtyDiaper}, kDown);
    slide({nursery.powderButton, nursery.diaperButton, nursery.tissueButton, nursery.oilButton}, kRight, 1);
    nursery.targetRing->after(2, show());
    scheduleOnce(&Care_View::Diaper_Animation, 0.01f);
    scheduleOnce(&Care_View::ToolCome_Sound, 1);
    openStep(Stage::powderWaits, 2);
}

void Care_View::Diaper_Animation() {
    restart(nursery.babySkeleton, "daiper_sed_animation");
}

Did Care_View::powderTummy() {
    audio().play("open_the_popup.mp3");
    nursery.targetRing->setVisible(false);
    nursery.targetRing->run(moveTo(0.01f, kOutOfReach));

    const Action shake = repeat(2, sequence(moveBy(0.5f, {20, -20}), moveBy(0.5f, {-20, 20})));
    // The jump ends at 1 s, the first shake at 3, the move down at 4, the second shake at 6 and
    // the way home at 7, which is when the tick and the next hint come.
    nursery.powderTool->run(sequence(jumpTo(1, kShakeAt, 100, 1), shake, moveTo(1, kShakeAt + kShakeLower), shake,
                                     moveTo(1, {72, 614.08f}), hide()));
    const Action puff = sequence(show(), delay(0.5f), hide());
    const Action twoPuffs = sequence(puff, delay(0.5f), puff);
    // Two puffs take 1.5 s, so they show from 1.5 to 3 s and again from 4.5 to 6 s, inside the two
    // shakes. The move between them matches the tool's, by kShakeLower.
    nursery.powderParticles->after(1.5f, sequence(twoPuffs, moveBy(1.5f, kShakeLower), twoPuffs));
    nursery.toolTicks[0]->after(7, show());

    schedule(&Care_View::Powder_Sound, {1, 1, 2});
    schedule(&Care_View::Powder_Sound2, {4, 1, 2});
    // Etc_Method chooses its sparkle by the current stage, so it must run before openStep changes
    // that at 7.1 s.
    scheduleOnce(&Care_View::Etc_Method, 6);
    openStep(Stage::diaperButtonWaits, 7);
    return Did::done;
}

void Care_View::Powder_Sound() {
    audio().play("pour.mp3");
}

void Care_View::Powder_Sound2() {
    Powder_Sound();
}

void Care_View::offerDiapers() {
    toolStep = Stage::diapersArrive;
    audio().play("button_touch123.mp3");
    audio().play("tool_aayu.mp3");
    nursery.dirtyParticles->setVisible(false);
    slideDiapers(kLeft);
    scheduleOnce(&Care_View::ToolCome_Sound, 1);
    openStep(Stage::choiceWaits, 1);
}

// Serves both ways: kLeft brings in what addButtons parked on the right, and kRight sends it back.
void Care_View::slideDiapers(Vec2 way) {
    slide({nursery.diaperPanel, nursery.doneButton}, way);
    for (Sprite* diaper : nursery.panelDiapers) slide({diaper}, way);
}

void Care_View::chooseDiaper(Vec2 point) {
    const auto& diapers = nursery.panelDiapers;
    const auto tapped = std::ranges::find_if(diapers, [point](const Sprite* each) { return each->contains(point); });
    // A tap beside the diapers changes nothing, and the choice stays open.
    if (tapped == diapers.end()) return;
    const DiaperChoice& choice = kChoices[tapped - diapers.begin()];

    toolStep = Stage::diaperChosen;
    audio().play(choice.laugh);
    audio().play("button_touch123.mp3");
    restart(nursery.babySkeleton, "Normal_animation");
    // Has to follow restart, which puts the setup pose back at once and with it the slots' own
    // visibility.
    wearDiaper(nursery.babySkeleton, choice.slot);
    scheduleOnce(&Care_View::Lower_ETC_Method, 0.1f);
    // Goes back to waiting, so another diaper can be tried on until the step is finished.
    GenVar(Stage::choiceWaits, 1);
    hintHand->dismiss();
}

void Care_View::finishDiapers() {
    toolStep = Stage::diapersLeave;
    audio().play("button_touch123.mp3");
    slideDiapers(kRight);
    nursery.toolTicks[1]->after(1, show());
    // Placed with no height and anchored at its top, so it grows downwards from the nose.
    nursery.noseMucus->after(1, scaleTo(1, 1));
    after(1, sound("tissue_blow_nose.mp3"));
    after(2, sound("crying1.mp3"));
    slide({progressBack}, kLeft);
    openStep(Stage::noseTissueWaits, 2);
}

void Care_View::finishNose() {
    audio().play("laughs2.mp3");
    finishRub(nursery.noseBar, std::array{nursery.noseMucus});
    nursery.noseTissue->run(sequence(moveTo(1, kNoseTissueHome), hide()));
    nursery.toolTicks[2]->after(1, show());
    // The parts of both pages move together from 2 to 3 s, which brings the massage page, laid out
    // one page width to the right, onto the screen just as the oil's hint is due.
    for (Node* part : nursery.pages) slide({part}, kPageWidth * -1, 2);
    scheduleOnce(&Care_View::Etc_Method, 1);
    openStep(Stage::oilWaits, 3);
}

}  // namespace game
