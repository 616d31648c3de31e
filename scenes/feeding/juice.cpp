// Four fruits go into the juicer, are mixed, poured into the glass and drunk.

#include "engine/engine.h"
#include "scenes/feeding/eating_view.h"
#include "scenes/feeding/hints.h"

namespace game {

using namespace feeding;

namespace {

constexpr Vec2 kLidOnTable{368, 279};
// Before it is first taken, the glass hangs from the finger by its straw; then it rides where the finger took it.
constexpr Vec2 kGlassFromFinger{-156, -463};
/// The straw's tip, as the straw drawn over the glass's picture has it.
constexpr Circle kStrawTip{{88, 205}, 8};
/// The whole fruit, and the jar's lip, which leads as it pours.
constexpr Circle kWholeFruit{{62, 54}, 30};
constexpr Circle kJarLip{{35, 160}, 15};
constexpr Vec2 kJarAt{562, 477};
constexpr float kDrinkingSeconds = 4.57f;

constexpr Vec2 kDroppedInAt{548, 551};
// Where the jar stands as it begins to pour.
constexpr Vec2 kJarPouringAt{258, 424};

// Where the hint hand stands to point at the juicer's top, and at the bowl or the glass.
constexpr Vec2 kHintAtJuicer{379, 509};
// Where it stands to tap the lid on the juicer, its fingertip on the lid's ink rather than on the jar's rim.
constexpr Vec2 kHintAtLid{417, 536};
// The hand's cuff stays in the window.
constexpr Vec2 kHintAtLeft{85, 366};
/// Where its finger, having taken the glass where the hint starts, holds the straw's tip at her mouth.
constexpr Vec2 kHintAtHerMouth{308, 489};

Action wobble() {
    constexpr Scale kSteps[] = {{0.95f, 0.95f}, {1, 1.05f}, {1, 1}, {1.1f, 0.9f}, {0.95f, 1}, {1, 1}};
    std::vector<Action> steps;
    for (const Scale step : kSteps) steps.push_back(scaleTo(0.5f, step));
    return forever(sequence(std::move(steps)));
}

void hintLid(HintHand* hand) {
    hand->setVisible(true);
    hand->perform(kHintAtLid, beckon());
}

}  // namespace

auto Eating_View::juiceTools() -> std::vector<Row> {
    std::vector<Row> rows;
    // The fruit picked last follows every finger until it is in, even after a release; only a picked one drops in.
    for (std::size_t i = 0; i < table.fruits.size(); ++i) {
        Sprite* fruit = table.fruits[i];
        // A fruit that is let in at the jar's open top drops to the bottom: a picked one as it comes there, and a
        // stray that merely follows only once it is let go there, which is the scene's own rule.
        const auto atTheTop = [this, fruit] {
            return game::touchesTarget(fruit, {.drawn = kWholeFruit}, table.juicerTopPart);
        };
        rows.push_back(row({.thumb = fruit, .inHand = fruit, .home = kFruitsAt[i], .end = {.drawn = kWholeFruit}},
                           Contact{.check = [fruit, atTheTop](Vec2) { return isHeld(fruit) && atTheTop(); },
                                   .reached = std::bind_front(&Eating_View::dropFruit, this, i),
                                   .checkLying = atTheTop},
                           {.way = kBackToItsPlace,
                            .voices = {"button_mathutaru_2.mp3"},
                            .takenAt = whenAt(juiceStage, JuiceStage::dropFruits, fruit),
                            .ridesWhereTaken = true,
                            .ready = Ready::whenMarked,
                            .follows = always,
                            .goesHome = [fruit] { return goesHomeWhenReleased(fruit); }}));
    }
    Sprite* jar = table.mixerGlass;
    Sprite* glass = table.glassBack;
    rows.push_back(row({.thumb = jar, .inHand = jar, .home = kJarAt, .end = {.drawn = kJarLip}},
                       Reach{.targets = {glass}, .reached = then(&Eating_View::pourJuice)},
                       {.way = kFlyBack,
                        .voices = {kClick},
                        .takenAt = whenAt(juiceStage, JuiceStage::pour, jar),
                        .ridesWhereTaken = true,
                        .ready = Ready::whenMarked,
                        .follows = whileHeld(jar),
                        .goesHome = [jar] { return isOutOfSight(jar); }}));
    rows.push_back(row(
        {.thumb = glass,
         .inHand = glass,
         .home = {},
         .grip = kGlassFromFinger,
         .end = {.drawn = kStrawTip},
         .layer = table.glassLayer},
        Reach{.targets = table.mouthDrawn(), .reached = then(&Eating_View::drinkJuice)},
        {.way = kLayerFliesBack,
         .voices = {kClick},
         .picked = [glass](Vec2) { mark(glass, Marker::held); },
         .letGo = [glass] { toolReturn(glass, sequence(delay(0.6f), fadeToMarker(0.1f, Marker::ready))); },
         .takenAt = [this, glass](Vec2 point) { return juiceStage == JuiceStage::giveGlass && canPick(glass, point); },
         .ridesWhereTaken = true,
         .follows = whileHeld(glass),
         .goesHome = [glass] { return isOutOfSight(glass); }}));
    return rows;
}

void Eating_View::startJuice() {
    toolSlide({table.bowlLayer, table.juicerLayer}, moveTo(0.5f, {}));
    juiceStage = JuiceStage::openLid;
    pointRight(table.hintHand);
    hintLid(table.hintHand);
}

void Eating_View::touchJuice(Vec2 point) {
    switch (juiceStage) {
        case JuiceStage::idle:
        case JuiceStage::dropFruits:
        case JuiceStage::pour:
        case JuiceStage::giveGlass: break;  // the tools' stages
        case JuiceStage::openLid:
            if (table.juicerLid->contains(point)) openLid();
            break;
        case JuiceStage::closeLid:
            if (table.juicerLid->contains(point)) closeLid();
            break;
        case JuiceStage::switchOn:
            if (table.mixerSwitch->contains(point)) startMixer();
            break;
        case JuiceStage::switchOff:
            if (opacityMarker(table.mixerAnim) == kJuiceMixed && table.mixerSwitch->contains(point)) stopMixer();
            break;
        case JuiceStage::reopenLid:
            if (table.juicerLid->contains(point)) reopenLid();
            break;
    }
}

void Eating_View::spinLidTo(Vec2 spot) {
    audio().play("button_touch.mp3");
    table.juicerLid->run(together(rotateBy(0.5f, 720), moveTo(0.5f, spot)));
}

void Eating_View::openLid() {
    spinLidTo(kLidOnTable);
    mark(table.juicerLid, Marker::held);
    hintDrag(table.hintHand, kHintAtLeft, kHintAtJuicer, 1);
    juiceStage = JuiceStage::dropFruits;
}

Did Eating_View::dropFruit(std::size_t index) {
    Sprite* fruit = table.fruits[index];
    mark(fruit, Marker::used);
    Appreciation();
    burst(this, {"Done_sparkle.plist"}, {545, 523});
    table.baby_Active->run(sequence(engine::hide(), delay(2), engine::show()));
    table.baby_Happy->run(sequence(engine::show(), delay(2), engine::hide()));
    audio().play("laughs-08.mp3");
    audio().play("Change_Sound.mp3");

    fruit->setPosition(kDroppedInAt);
    fruit->run(sequence(jumpBy(0.5f, {}, 100, 1), scaleTo(0.5f, 0.7f), moveTo(0.5f, fruitJuicerTargets[index])));
    // Once in, it lies in the juicer itself, under the lid that will spin onto it.
    fruit->after(1.5f, [fruit, inJar = table.fruitsInJar[index]] {
        fruit->setVisible(false);
        inJar->setVisible(true);
    });
    if (++fruitsInJuicer == table.fruits.size()) clearBowlAway();
    return Did::done;
}

void Eating_View::clearBowlAway() {
    toolSlide({table.bowlBack, table.bowlTop}, easeBackIn(moveBy(0.5f, kParkedLeft)));
    juiceStage = JuiceStage::closeLid;
    table.hintHand->setVisible(true);
    table.hintHand->setRotation(90);
    table.hintHand->perform({371, 361}, beckon());
}

void Eating_View::closeLid() {
    spinLidTo(kLidAt);
    table.hintHand->run(together(moveTo(0.5f, {496, 292}), rotateTo(0.5f, 0)));
    juiceStage = JuiceStage::switchOn;
}

void Eating_View::startMixer() {
    audio().play("button_touch.mp3");
    audio().play("Mixture.mp3");
    juiceStage = JuiceStage::switchOff;
    table.hintHand->setVisible(false);
    table.hintHand->after(3.5f, engine::show());

    mark(table.mixerSwitch, Marker::held);
    table.mixerSwitch->setImage("Juicer_Mixer_on_button.png");
    table.mixerSwitch->run(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1)));

    for (std::size_t i = 0; i < table.fruits.size(); ++i) {
        for (Sprite* fruit : {table.fruits[i], table.fruitsInJar[i]}) fruit->run(fadeOut(0.5f));
    }
    table.juicerLayer->run(wobble());
    table.mixerAnim->run(sequence(fadeIn(0.5f), repeat(10, animate(frames("fruit_mixer_ani_0%d.png", 1, 5), 0.2f))));
    table.mixerAnim->after(3.5f, fadeToMarker(0.1f, kJuiceMixed));
}

void Eating_View::stopMixer() {
    table.juicerLayer->stopActions();
    audio().stopAll();
    audio().play("button_touch.mp3");
    mark(table.mixerSwitch, Marker::used);
    table.mixerSwitch->setImage("Juicer_Mixer_off_button.png");

    table.mixerAnim->stopActions();
    table.mixerAnim->setVisible(false);
    table.mixerDown->setVisible(false);
    table.mixerGlass->setVisible(true);
    table.glassLayer->run(moveTo(0.5f, {}));
    hintLid(table.hintHand);
    juiceStage = JuiceStage::reopenLid;
}

void Eating_View::reopenLid() {
    spinLidTo(kLidOnTable);
    table.juicerTopPart->setVisible(false);
    table.juicerUp->setVisible(false);
    hintDrag(table.hintHand, kHintAtJuicer, kHintAtLeft, 1);
    juiceStage = JuiceStage::pour;
}

Did Eating_View::pourJuice() {
    audio().play("fill_glass.mp3");
    mark(table.mixerGlass, Marker::used);
    table.mixerGlass->run(
        sequence(together(moveTo(0.5f, kJarPouringAt), easeBackIn(rotateTo(0.5f, -90))), engine::hide()));
    table.juicePour->after(0.5f, engine::show());
    table.juicePour->run(sequence(animate(frames("juice_ani_0%d.png", 1, 4), 0.5f), engine::hide()));
    table.glassFill->after(0.5f, progress(2, 0, 100));
    table.mixerDown->after(2, sequence(engine::show(), delay(0.5f), moveTo(0.5f, {574, 395})));
    table.juicerLayer->after(3, moveTo(0.5f, {1500, 0}));
    burst(this, {.effect = "day.plist", .sound = "general_success3.mp3"}, {157, 306});

    hintDrag(table.hintHand, kHintAtLeft, kHintAtHerMouth, 1);
    table.hintHand->after(3.5f, engine::show());
    juiceStage = JuiceStage::giveGlass;
    return Did::done;
}

Did Eating_View::drinkJuice() {
    Appreciation();
    table.juiceDirt->after(kDrinkingSeconds, fadeIn(0.5f));
    audio().play("drink.mp3");
    mark(table.glassBack, Marker::used);
    table.glassLayer->setPosition({216, 126});
    table.glassFill->run(progress(kDrinkingSeconds, 100, 0));
    table.glassLayer->after(kDrinkingSeconds, moveTo(0.5f, kParkedLeft));
    react(Reaction::ate);
    return Did::done;
}

}  // namespace game
