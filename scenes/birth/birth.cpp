// The curtain closes, a clock runs on, and the curtain opens on the mother with her baby.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/birth/born_view.h"

namespace game {

using namespace birth;

namespace {

constexpr Burst kFinale{.effect = "successSparkle_fullScreen 2.plist", .z = 20, .seconds = 2, .sound = "Claping.mp3"};

// The move and the turn run side by side, so one swing takes 0.8 seconds and not 1.6.
Action swingTo(Vec2 point, float degrees) {
    return together(moveTo(0.8f, point), rotateTo(0.8f, degrees));
}

}  // namespace

// The curtain needs 0.8 seconds to spread and then stays shut for another 0.5, so updates starts
// after 1.3 seconds, with the ward already covered.
void BornView::closeCurtain() {
    audio().play("curtain_effect_sound.mp3");
    ward.curtainBack->setVisible(true);
    ward.curtain->run(sequence(show(), scaleTo(0.8f, 1), delay(0.5f), call([this] { updates(); })));
}

void BornView::updates() {
    ward.motherInBed->setVisible(false);  // the curtain hides her, so she need not be drawn
    const AudioId ticking = audio().play("clocktick.mp3");
    ward.clock->run(sequence(sound("pop_up_open 2 copy.mp3"), easeBackOut(scaleTo(1.01f, 1.01f))));
    ward.minuteHand->run(rotateBy(4, 360));
    ward.hourHand->run(rotateTo(3.4f, 30));
    const Action out = swingTo({446.72f, 582.75f}, -40);
    const Action back = swingTo(kPendulumAt, 0);
    // Five swings of 0.8 seconds take 4 seconds, as long as the minute hand's full turn, and are
    // over before the clock starts to shrink at 4.5.
    ward.pendulum->run(sequence(out, back, out, back, out));
    ward.clock->after(4.5f,
                      sequence(call([ticking] { audio().stop(ticking); }), sound("popup_close.mp3"), scaleTo(1, 0)));

    // ToolCome finds revealBaby by this stage, so it has to be set before the call falls due. The
    // 6.4 seconds outlast the clock, which has shrunk away after 4.5 + 1 = 5.5.
    toolStage = Stage::birth;
    scheduleOnce(&BornView::ToolCome, 6.4f);
}

void BornView::revealBaby() {
    audio().play("curtain_effect_sound.mp3");
    ward.curtain->run(sequence(moveBy(1, {2000, 0}), hide(), call([this] { ward.curtainBack->setVisible(false); })));
    loopSound.play("crying_baby copy.mp3");
    ward.motherInBed->setPosition(kFarAway);
    for (Sprite* piece : ward.birthPicture) piece->run(show());
    after(4, [this] { loopSound.stop(); });
    ViewCompleteParticle();
}

void BornView::ViewCompleteParticle() {
    burst(this, kFinale, kScreenCentre);
    showNext();
}

}  // namespace game
