// Looking after the mother: oxygen, towel, injection, jelly and scan, pills and a glass of water.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/birth/born_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace birth;

namespace {

constexpr Vec2 kMaskSpot{344, 643};
constexpr Vec2 kPillSpot{395, 532};
constexpr Vec2 kGlassSpot{394, 478};
constexpr Vec2 kAboveFace{359, 647};
constexpr Vec2 kAboveTummy{437, 331};

}  // namespace

// Called when the mask's cup reaches her snout or mouth. The timers below all start together: the
// steam and the breathing loop last 2.5 s, the mask leaves at 3 s, and the stage is finished at
// 3.2 s while the mask is still sliding off.
Did BornView::placeOxygenMask() {
    Sprite* mask = ward.oxygenMask.inHand;
    ward.steam->setVisible(true);
    loopSound.resume();
    mark(mask, Marker::held);
    jumpIntoPlace(ward.oxygenMask, kMaskSpot);
    mask->run(pulse(3, 1.05f));
    // The drop slides for 2 s, then travels back unseen for 1 s, over and over. It is started here
    // because the towel that wipes it comes next.
    ward.sweatDrop->run(forever(show(), moveTo(2, {401, 693}), hide(), moveTo(1, kSweatDropAt)));
    mask->after(3, sequence(moveTo(0.5f, kMaskSpot + Vec2{2000, 0}), hide()));
    after(2.5f, [this] {
        loopSound.stop();
        ward.steam->setVisible(false);
        celebrate(kAboveFace);
    });
    finishTool(Stage::oxygenMaskDone, 3.2f);
    return Did::done;
}

void BornView::showBar() {
    ward.barFrame->setVisible(true);
}

/// The drop is all but wiped away: the towel is done.
void BornView::dryTheDrop() {
    ward.bar->setPercent(100);
    ward.barFrame->after(1, sequence(hide(), placeAt(kFarAway)));
    // The loop begun in placeOxygenMask goes on showing and hiding the drop, so it is taken away
    // by its opacity, which that loop leaves alone.
    ward.sweatDrop->setOpacity(0);
    putBack(ward.towel, 0.5f);
    celebrate(kAboveTummy);
    finishTool(Stage::towelDone, 1.5f);
}

Did BornView::placeInjection() {
    Sprite* syringe = ward.injection.inHand;
    mark(syringe, Marker::held);
    hideRing();
    jumpIntoPlace(ward.injection, {222, 394});
    syringe->after(1, animate(frames("injection_ani_%d_princess.png", 1, 4), 0.5f));
    after(1, [syringe] {
        audio().play("injection_levels.mp3");
        mark(syringe, Marker::used);
        randomSound();
    });
    putBack(ward.injection, 3.2f);
    celebrate(kAboveTummy);
    finishTool(Stage::injectionDone, 4);
    return Did::done;
}

Did BornView::placeJelly() {
    mark(ward.jelly.inHand, Marker::held);
    jumpIntoPlace(ward.jelly, {551, 277});
    ward.jelly.inHand->after(0.6f, jellyScale());
    // The cream grows in from 0.5 s to 0.7 s, before its frames start at 0.8 s. It stays on her
    // belly, since the scanner's rub uses it as the place to scan.
    ward.cream->after(0.5f, together(scaleTo(0.2f, 1), fadeIn(0.2f)));
    ward.cream->after(0.8f, animate(frames("cream_ani_%d_princess.png", 2, 4), 0.3f));
    after(0.6f, sound("cream_squeez.mp3"));
    putBack(ward.jelly, 2.7f);
    after(2.7f, [this] { celebrate(kAboveFace); });
    finishTool(Stage::jellyDone, 3.5f);
    return Did::done;
}

void BornView::finishScan() {
    // The rub can end with the picture still partly transparent, so it is made solid here.
    ward.xRayImage->setOpacity(255);
    putBack(ward.scanner, 0.5f);
    celebrate(kAboveTummy);
    finishTool(Stage::scannerDone, 1.5f);
}

void BornView::openBottle() {
    // Leaving bottleWaits at once keeps a second tap from opening the bottle again, as
    // onTouchesBegan tests for that step.
    subState = Step::bottleOpened;
    audio().play("touch_.mp3");
    ward.tapProxy->setPosition(kFarAway);
    ward.hintHand->dismiss();
    ward.bottleAnimation->run(
        sequence(animate(frames("bottle_ani_%d_princess.png", 1, 3), 0.3f), hide(), placeAt(kFarAway)));
    celebrate(kAboveTummy);
    finishTool(Stage::bottleDone, 3);
}

Did BornView::swallow(Sprite* pill) {
    mark(pill, Marker::used);
    audio().play("QT_Eat.mp3");
    pill->run(sequence(together(moveTo(0.5f, kPillSpot), scaleTo(0.5f, 0.6f)), delay(0.2f), hide(), placeAt(kFarAway)));
    // The count goes up before the test: with three pills, the first two calls give 1 and 2 and
    // wait for another pill, and the third goes on to finish the stage.
    if (++pillsTaken < std::ssize(ward.pills)) {
        // 0.7 s is the 0.5 s flight plus the 0.2 s delay, so the next pill can be taken just as
        // this one vanishes.
        after(0.7f, [this] { subState = Step::pillWaits; });
        return Did::done;
    }
    after(0.9f, [this] { celebrate({431, 502}); });
    finishTool(Stage::pillsDone, 1);
    return Did::done;
}

Did BornView::placeGlass() {
    Sprite* glass = ward.glass.inHand;
    mark(glass, Marker::held);
    loopSound.resume();
    glass->setPosition(kGlassSpot);
    // The dragged glass only gives way to drinkingGlass, which plays the frames and then flies to
    // the dragged glass's home in its stead.
    glass->setVisible(false);
    ward.drinkingGlass->setVisible(true);
    ward.drinkingGlass->after(0.5f, animate(frames("glass_ani_%d_princess.png", 1, 4), 0.5f));
    after(2.5f, [this] {
        loopSound.stop();
        celebrate({435, 478});
    });
    ward.drinkingGlass->after(2.6f, flyHome(ward.glass));
    finishTool(Stage::glassDone, 3.2f);
    return Did::done;
}

}  // namespace game
