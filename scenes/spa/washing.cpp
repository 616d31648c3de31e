// The two masks, the shampoo, and the rinse after each.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

// The bar moves by 0.4 a step, so it passes 85 after 213 steps, while the mask gains one opacity a
// step and is asked for 220. Whichever comes first ends the painting.
constexpr Scrub kPaintMask{.opacityStep = 1, .lastOpacity = 254, .barStep = 0.4};
// Counted from a full 255, the bar passes 85 after 213 steps with the mask still at 42. That is
// enough for the face; the tummy goes on down to 30.
constexpr Scrub kRinseMask{.opacityStep = -1, .lastOpacity = 1, .barStep = 0.4};
// Twenty bubbles share one bar, hence the small step: 85 takes 4250 steps, about 212 for each
// bubble.
constexpr Scrub kRaiseLather{.opacityStep = 1, .lastOpacity = 249, .barStep = 0.02};
// Foam goes twice as fast as it came, in opacity and on the bar alike. A step of 2 from the last
// opacity, 2, lands on 0.
constexpr Scrub kRinseLather{.opacityStep = -2, .lastOpacity = 2, .barStep = 0.04};

// Opacities at which a rub may be over.
constexpr int kCovered = 220;
constexpr int kRinsed = 30;
// Lower than for the other rubs: 2000 steps of 0.04 instead of 2125.
constexpr float kEnoughHairRinse = 80;

// Where each tool's working part is drawn, in its picture: the bristles, the spray's mist just under the rose, the
// pump's spout, from its nozzle to the head, and the gloved palm.
constexpr Circle kBristles{{40, 38}, 25};
constexpr Circle kMist{{85, 105}, 30};
constexpr Rect kSpout{0, 128, 48, 32};
constexpr Circle kPalm{{85, 90}, 45};

constexpr Vec2 kShowerRose{-20, 140};
constexpr Vec2 kShampooPoursAt{412.67f, 872.78f};

}  // namespace

// Adds one row for each stage from the face mask to the hair rinse. The rows outlive this call, so
// their callbacks capture `this` and sprites by value; those that settle or halt a slider refer to
// the one in `room`, which must stay where it is.
void Spa_view::washingTools(Rows& rows) {
    const Props& r = room;
    // The two mask stages differ only in the mask and in the hint that returns half a second after
    // the brush is let go.
    const auto brush = [&](Stage stage, Sprite* mask, Hint again) {
        return row(stage, carried(r.maskBrush, kBristles),
                   Rub{.targets = {mask},
                       .scrub = kPaintMask,
                       .bar = r.progressBar,
                       .finished = [this, mask](std::size_t) { finishMask(mask); },
                       .fullAt = kEnough,
                       .ends = RubEnds::whenFullOrTargetDone,
                       .doneAt = kCovered},
                   {.way = kPutBack,
                    .loop = "brush_comb_hair1.mp3",
                    .picked = settle(r.maskBrush),
                    .letGo = putAwayAndHint(again, 0.5f),
                    .homeRotation = 0});
    };
    // One shower serves three stages; each row gets its own copy of this description, but all of
    // them move the same sprite.
    const Tool shower = carried(r.shower, kMist, {{r.showerWater, kShowerRose}});
    const Handling showering = putBack(r.shower, "shower_new.mp3");
    // Kept in the order of the room's bubbles, because the lather's callback uses the target's
    // index to find its bubble there.
    const std::vector<Target> bubbles{r.bubbles.begin(), r.bubbles.end()};

    rows.push_back(brush(Stage::faceMask, r.faceMask, Hint::brushToFace));
    rows.push_back(row(Stage::faceRinse, shower,
                       Rub{.targets = {r.faceMask},
                           .scrub = kRinseMask,
                           .bar = r.progressBar,
                           .finished = [this](std::size_t) { finishFaceRinse(); },
                           .fullAt = kEnough,
                           .ends = RubEnds::whenFullOrTargetDone,
                           .doneAt = kRinsed},
                       showering));
    rows.push_back(brush(Stage::tummyMask, r.tummyMask, Hint::brushToTummy));
    // Unlike the face, the tummy needs both.
    rows.push_back(row(Stage::tummyRinse, shower,
                       Rub{.targets = {r.tummyMask},
                           .scrub = kRinseMask,
                           .bar = r.progressBar,
                           .finished = [this](std::size_t) { finishTummyRinse(); },
                           .fullAt = kEnough,
                           .ends = RubEnds::whenFullAndTargetDone,
                           .doneAt = kRinsed},
                       showering));
    // Her hair is all that her rig draws of it: the locks at her sides and the fringe on top.
    rows.push_back(row(Stage::shampoo, carried(r.shampooBottle, {.inkIn = kSpout}),
                       Reach{.targets = {Target::slotsOf(r.mother, {"hair", "fringe"}, kHairDrawn)},
                             .reached = [this](std::size_t) { return pourShampoo(); }},
                       {.way = kPutBack,
                        .picked = halt(r.shampooBottle),
                        .letGo = putAwayAndHint(Hint::shampooToHair, 0),
                        .ridesWhereTaken = true,
                        .heldRotation = -30,
                        .homeRotation = 0}));
    // A full bar alone does not end the lather: a bubble must be covered as well, and that bubble
    // is handed to finishLather().
    rows.push_back(row(Stage::lather, carried(r.shampooHand, kPalm, {{r.soapBubbles}}),
                       Rub{.targets = bubbles,
                           .scrub = kRaiseLather,
                           .bar = r.progressBar,
                           .finished = [this](std::size_t bubble) { finishLather(room.bubbles[bubble]); },
                           .fullAt = kEnough,
                           .ends = RubEnds::whenFullAndTargetDone,
                           .doneAt = kCovered},
                       putBack(r.shampooHand, "shampoo.mp3")));
    rows.push_back(row(Stage::hairRinse, shower,
                       Rub{.targets = bubbles,
                           .scrub = kRinseLather,
                           .bar = r.progressBar,
                           .finished = [this](std::size_t) { finishHairRinse(); },
                           .fullAt = kEnoughHairRinse,
                           .ends = RubEnds::whenFullAndTargetDone,
                           .doneAt = kRinsed},
                       showering));
}

void Spa_view::finishMask(Sprite* mask) {
    const bool onFace = mask == room.faceMask;
    // Painting can end at about 213, so the mask is made whole here; the rinse then starts from
    // 255.
    mask->setOpacity(255);
    finishRub(onFace ? Effect::face : Effect::tummy, onFace ? 1 : 0.5f);
    // The brush is home after 0.7 s, just when the bowl starts to leave, so the two go off side by
    // side.
    room.maskBrush->run(sequence(room.maskBrush.goHome(0.7f), together(room.maskBrush.leave(), cue(Sfx::slide))));
    room.maskBowl->after(0.7f, room.maskBowl.leave());
    // By now the brush and bowl have been gone for over a second. The bar, which leaves at 1 s at
    // the latest and is away by 2 s, can return at 3.1 s.
    room.shower.enter(3, cue(Sfx::slide));
    room.progressBack.enter(3.1f);
}

void Spa_view::finishFaceRinse() {
    finishMaskRinse(room.faceMask, Effect::face);
    room.progressBack.enter(3);
    room.maskBowl.enter(3);
    room.maskBrush.enter(3, cue(Sfx::slide));
    // The bowl and the brush start at 3 s and arrive at 4 s, which is when the hand points at
    // them.
    after(4, hint(Hint::brushToTummy));
}

void Spa_view::finishTummyRinse() {
    finishMaskRinse(room.tummyMask, Effect::tummy);
    // The hint hangs on the bottle's arrival, so taking the bottle on its way in cancels it. The
    // bar is not called back, as pouring has no use for it.
    room.shampooBottle.enter(3, delay(0), hint(Hint::shampooToHair));
}

void Spa_view::finishMaskRinse(Sprite* mask, Effect sparkle) {
    // The face rinse can end with some of the mask left, so the rest is cleared at once.
    mask->setOpacity(0);
    finishRub(sparkle, 0.5f);
    // Half a second of rest, half a second home and one second out: the shower is gone after 2 s,
    // before the next tools come in at 3 s.
    room.shower->after(0.5f, sequence(room.shower.goHome(0.5f), room.shower.leave()));
}

Did Spa_view::pourShampoo() {
    const Slider& bottle = room.shampooBottle;
    endStep();
    audio().play("pink_shampoo.mp3");
    sparkleAfter(2, Effect::hair);
    scheduleOnce(&Spa_view::random, 2);
    // The bottle is held at a tilt of -30, pours for two seconds while the blob grows, and is
    // turned upright before it goes home. The whole path takes 4.21 s, so the hand that enters at
    // 5 s finds the place free.
    bottle->run(sequence(moveTo(0.01f, kShampooPoursAt), moveTo(1, kShampooPoursAt + Vec2{0, 20}),
                         moveTo(1, kShampooPoursAt + Vec2{0, -30}), rotateTo(0.5f, 0), bottle.goHome(0.7f),
                         easeBackOut(moveTo(1, bottle.wings))));
    room.shampooBlob->run(scaleTo(2, 1));
    room.shampooHand.enter(5);
    // The hand arrives at 6 s, and the bar follows it.
    room.progressBack.enter(6.1f);
    return Did::done;
}

void Spa_view::finishLather(Sprite* bubble) {
    // Only the bubble that ended the rub is made whole; the others keep the opacity they were
    // rubbed to.
    bubble->setOpacity(255);
    // From here the foam stands for the shampoo, so the blob beneath it goes.
    room.shampooBlob->setVisible(false);
    finishRub(Effect::hair, 0.5f);
    const spa::Slider& hand = room.shampooHand;
    hand->after(0.5f, sequence(hand.goHome(0.7f), together(hand.leave(), cue(Sfx::slide))));
    room.shower.enter(3, cue(Sfx::slide));
    room.progressBack.enter(4);
}

void Spa_view::finishHairRinse() {
    // The rub ends at 80 with one bubble rinsed, so others may still show foam; all are hidden
    // together.
    for (Sprite* bubble : room.bubbles) bubble->setVisible(false);
    finishRub(Effect::hair, 0.5f);
    // The steam box has no tool to slide in, so its hint waits for the shower to be gone, after
    // 2.2 s. If the box has been lit by then, the stage no longer matches and no hand appears.
    room.shower->after(0.5f, sequence(room.shower.goHome(0.7f), together(room.shower.leave(), cue(Sfx::slide)),
                                      hint(Hint::tapSteamBox)));
}

}  // namespace game
