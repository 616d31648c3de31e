// An item flies from its thumbnail to the mother, and she wears it.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/common/feedback.h"
#include "scenes/dressup/dressup_view.h"

namespace game {

using namespace dressup;

namespace {

constexpr float kFlightSeconds = 0.5f;

constexpr Burst kTrail{.effect = "doneParticles.plist", .seconds = kFlightSeconds};
constexpr Burst kLanding{.effect = "All_tool_final_pa.plist", .sound = "QH_Tool_Complete.mp3"};

}  // namespace

// The landing reads item and category afresh through DressChange(), so neither may change during
// the flight; the input lock lasts just as long. Only the target spot is captured.
void DressupView::putOn(const Choice& choice) {
    item = choice.item;
    audio().play("starTouch.mp3");
    applied.set(category->number - 1);
    scheduleOnce(&DressupView::checkdone, kFlightSeconds);

    const Vec2 from = choice.thumbnail->position();
    const Vec2 to = category->bodySpot;
    const auto land = [this, to] {
        DressChange();
        ToolCompleteParticle(to);
    };
    room.flyingCopy->setImage(flyingImage(*category, item));
    // The copy ends each flight far away at scale 0.3, so the next one grows to full size on its
    // way.
    room.flyingCopy->run(sequence(placeAt(from), together(moveTo(kFlightSeconds, to), scaleTo(kFlightSeconds, 1)),
                                  call(land), placeAt(kFarAway), scaleTo(0, 0.3f)));
    // The trail runs beside the copy for the same half second, then removes itself.
    burst(room.trails, kTrail, from)->run(sequence(moveTo(kFlightSeconds, to), removeSelf()));
    lockInput(kFlightSeconds);
}

void DressupView::DressChange() {
    wear(room.mother, *category, item);
}

void DressupView::ToolCompleteParticle(Vec2 at) {
    burst(this, kLanding, at);
    Appriciation_Sound();
}

void DressupView::Appriciation_Sound() {
    // The count moves on only when tapLock() grants the sound, so no clip is skipped; the
    // remainder starts the list over after its last clip.
    if (tapLock(room.background, 1.6f))
        audio().play(praiseClips(Praise::dressUp)[praiseCount++ % praiseClips(Praise::dressUp).size()]);
}

}  // namespace game
