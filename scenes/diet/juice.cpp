#include "engine/engine.h"
#include "scenes/diet/dieat_view.h"

namespace game {

using namespace diet;

namespace {

constexpr Vec2 kCapOnTable{435, 64};
constexpr Vec2 kOverTheJar{586, 639};
constexpr Vec2 kGlassAt{205, 246};
constexpr Vec2 kStrawAt{566, 145};

constexpr Hint kFruitHint{{321, 276}, {585, 667}};
// The jar rides from where the hand takes it, by its rim: the hint ends with its spout just above the glass.
constexpr Hint kJarHint{{589, 625}, {272, 458}};
constexpr Hint kStrawHint{{556, 228}, {161, 419}};
// The glass rides from where the hand takes it, by its left side: the hint ends with the straw's open end between her
// lips.
constexpr Hint kGlassHint{{87, 233}, {430, 340}};

// Where each meets its target, in its picture: the fruit's middle, which must come over the jar's glass or its opening
// rather than only its edge, and the jar's spout and the lip beside it, which pour wherever they are over the glass or
// just above it, however the jar's belly hangs.
constexpr Circle kFruit{{54, 58}, 4};
constexpr Rect kJarSpout = Rect::between({0, 335}, {50, 375});

Action spinTo(Vec2 point) {
    return together(moveTo(0.3f, point), rotateTo(0.3f, 720));
}

}  // namespace

Meal dieat_view::juiceMeal() {
    std::vector<Tap> taps{
        {Stage::capIsOn, kitchen.mixerCap, [this] { takeCapOff(kFruitHint, Stage::capComingOff); }},
        {Stage::capIsOff, kitchen.mixerCap, [this] { putCapOn(); }},
        {Stage::powerWaits, kitchen.powerZone, [this] { mixJuice(); }},
        {Stage::mixed, kitchen.mixerCap, [this] { takeCapOff(kJarHint, Stage::capComingOffAgain); }},
    };
    Sprite* straw = kitchen.juiceStrawButton;
    std::vector<Drag> drags{
        drag(Stage::jarWaits, Stage::jarHeld, Stage::pouringJuice, {kitchen.mixerJar, kJarAt, {.inkIn = kJarSpout}},
             onto(Target::spaceOf(kitchen.juiceGlassFront, kOverTheGlass), [this] { pourJuice(); }), kSnaps, {kJarHint},
             {.picked = [this](Vec2 /*finger*/) { kitchen.mixerLayer->setZ(12); }}),
        drag(Stage::juiceStrawWaits, Stage::juiceStrawHeld, Stage::juiceWaits, {straw, kStrawAt, {kStrawEnd}},
             onto(Target::spaceOf(kitchen.juiceGlassFront, kInTheGlass),
                  [this, straw] { putStrawIn(straw, kitchen.juiceStraw, kGlassHint); }),
             kSnaps, {kStrawHint},
             {.picked = [this, straw](Vec2 /*finger*/) { straw->setZ(kitchen.juiceGlassFront->z() + 1); },
              .heldRotation = kStrawHeld}),
        drag(Stage::juiceWaits, Stage::juiceHeld, Stage::juiceServed,
             {kitchen.juiceGlassBack, kGlassAt, {strawTip(kitchen.juiceStraw)}},
             onto(mouth(), [this] { drinkJuice(); }), kSnaps, {kGlassHint},
             {.companions = {{kitchen.juiceGlassFront}}}),
    };
    for (std::size_t index = 0; index < kJuiceFruitsAt.size(); ++index) {
        Sprite* fruit = kitchen.juiceFruits[index];
        drags.push_back(drag(
            Stage::juiceFruitWaits, Stage::juiceFruitWaits, Stage::juiceFruitFalling,
            {fruit, kJuiceFruitsAt[index], {kFruit}},
            onto({Target::partOf(kitchen.mixerJar, kJarBody), Target::spaceOf(kitchen.mixerJar, kIntoTheJar)},
                 [this, fruit] { dropFruit(fruit); }),
            kFlies, {kFruitHint, &juiceFruitsIn}, ofGroup(kitchen.juiceFruits, fruit, [this, fruit](Vec2 /*finger*/) {
                fruit->setZ(kitchen.mixerJar->z() + 1);
            })));
    }
    return recipe(juiceStage, &dieat_view::beginJuice, 2, std::move(taps), std::move(drags));
}

void dieat_view::juice_random() {
    const bool orange = chance().next() % 2 == 0;
    juiceKind = orange ? JuiceKind::orange : JuiceKind::mango;
    for (Sprite* fruit : kitchen.juiceFruits) fruit->setImage(orange ? "juice-orange.png" : "juice-mango.png");
    for (Sprite* fruit : kitchen.fruitsInJar) fruit->setImage(orange ? "juice-orange.png" : "juice-mango.png");
    kitchen.juiceInGlass->setImage(orange ? "glass-orange-juice.png" : "glass-mango-juice.png");
}

std::string dieat_view::juiceFruit() const {
    return juiceKind == JuiceKind::orange ? "orange" : "mango";
}

void dieat_view::beginJuice() {
    turnHand(kPointingDown);
    hintTap({585, 681}, 2);
    kitchen.juiceLayer->after(1, coming(slideTo({})));
    kitchen.mixerLayer->after(1, slideTo({}));
}

void dieat_view::takeCapOff(Hint next, Stage busy) {
    hint(next, 0.7f);
    audio().play("item_selection_1.mp3");
    kitchen.mixerCap->run(sequence(jumpTo(0.3f, kCapAt, 30, 1), spinTo(kCapOnTable)));
    proceed(juiceStage, busy, 0.7f, busy + 1);
}

void dieat_view::dropFruit(Sprite* fruit) {
    ++juiceFruitsIn;
    fruit->setPosition(kOverTheJar);
    audio().play("item_dust.mp3");
    fruit->setZ(kitchen.mixerJar->z() - 1);
    fruit->run(sequence(together(jumpTo(0.5f, kOverTheJar, 50, 1), rotateBy(0.5f, 360)),
                        together(moveTo(0.5f, {586, 580}), scaleTo(0.5f, 0)), hide(), moveTo(0.1f, {2000, 2000})));
    // As it dwindles into the rim, the jar's own copy of it tumbles down the glass to lie with the others.
    constexpr float kThroughTheRim = 0.85f;
    constexpr float kFalling = 0.35f;
    Sprite* inJar = kitchen.fruitsInJar[juiceFruitsIn - 1];
    inJar->after(kThroughTheRim, sequence(placeAt(kJarRim), show(),
                                          together(moveTo(kFalling, kFruitsInJar[juiceFruitsIn - 1]),
                                                   scaleTo(kFalling, kFruitInJarScale), rotateBy(kFalling, 200))));
    inJar->setScale(kFruitInJarScale * 0.6f);
    moveOn(juiceStage, 1, Stage::juiceFruitWaits);
    praiseAfter(1);
    scheduleEvery(&dieat_view::orange_layer_go, 0.1f);
}

void dieat_view::orange_layer_go() {
    if (std::ranges::any_of(kitchen.juiceFruits, &Node::isVisible)) return;
    unschedule(&dieat_view::orange_layer_go);
    hintTap({429, 154}, 1);
    kitchen.juiceLayer->after(0.2f, going(easeBackOut(moveTo(1, kLayerOffLeft))));
    juiceStage = Stage::capIsOff;
}

void dieat_view::putCapOn() {
    turnHand(kPointingRight);
    hintTap({520, 170}, 0.5f);
    audio().play("item_selection_1.mp3");
    kitchen.mixerCap->run(spinTo(kCapAt));
    juiceStage = Stage::powerWaits;
    after(0.5f, [this] { mixerGate = true; });
}

void dieat_view::mixJuice() {
    constexpr float kSeconds = 4;
    if (!mixerGate) return;
    turnHand(kPointingDown);
    hintTap({586, 688}, 5);
    audio().play("mixer.mp3");
    kitchen.mixerLayer->run(forever(scaleTo(0.5f, {1, 0.9f}), scaleTo(0.5f, 1)));
    kitchen.mixerLight->run(sequence(show(), delay(kSeconds), hide()));
    churnJuice(kSeconds);
    kitchen.juiceGlassBack->after(kSeconds, coming(moveTo(1, kGlassAt)));
    kitchen.juiceGlassFront->after(kSeconds, moveTo(1, kGlassAt));
    after(kSeconds, [this] {
        kitchen.mixerLayer->stopActions();
        kitchen.mixerLayer->setScale(1);
    });
    proceed(juiceStage, Stage::mixing, kSeconds, Stage::mixed);
}

void dieat_view::churnJuice(float seconds) {
    constexpr float kTurn = 0.15f;
    for (Sprite* fruit : kitchen.fruitsInJar) fruit->setVisible(false);
    Sprite* juice = kitchen.juiceInJar;
    // The swirl has two drawings of its own: the glass around it must not be mirrored with it.
    const std::vector<std::string> turns = frames("jar-" + juiceFruit() + "-whirl-%d.png", 1, 2);
    juice->setImage(turns.front());
    juice->setVisible(true);
    juice->run(forever(animate(turns, kTurn)));
    after(seconds, [this, juice] {
        juice->stopActions();
        juice->setImage("jar-" + juiceFruit() + "-juice.png");
    });
}

void dieat_view::pourJuice() {
    const std::string pattern = juiceFruit() + "-juice-Ani-%d.png";
    kitchen.mixerLayer->setZ(kitchen.juiceGlassFront->z() - 1);
    kitchen.mixerJar->setPosition({346, 388});
    // The jar's frames draw their own juice from the first tilt on.
    kitchen.juiceInJar->after(0.2f, hide());
    hint(kStrawHint, 5.7f);
    kitchen.mixerJar->run(
        sequence(pouring("mixer-jar.png", pattern, 10), moveTo(0.5f, kJarAt), sound("tool_fly_back.mp3")));
    praiseAfter(2.4f);
    kitchen.mixerLayer->after(3.7f, easeBackOut(moveTo(1, kLayerOffRight)));
    fillGlass(kitchen.juiceInGlass);
    kitchen.juiceStrawButton->after(4.7f, coming(slideTo(kStrawAt)));
    moveOn(juiceStage, 5.7f, Stage::juiceStrawWaits);
}

void dieat_view::drinkJuice() {
    constexpr Vec2 kAway{1200, 246};
    kitchen.juiceGlassBack->setPosition(kGlassAtHerMouth - Vec2{0, 5});
    kitchen.juiceGlassFront->setPosition(kGlassAtHerMouth - Vec2{0, 2});
    drain(kitchen.juiceInGlass, "yummy.mp3");
    kitchen.juiceGlassBack->after(5.2f, sequence(moveTo(0.5f, kGlassAt), going(moveTo(0.5f, kAway))));
    kitchen.juiceGlassFront->after(5.2f, sequence(moveTo(0.5f, kGlassAt), moveTo(0.5f, kAway)));
    endMeal(6.2f);
}

}  // namespace game
