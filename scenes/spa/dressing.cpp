// The mother is dried with the towel and the dryer, and puts on her new dress.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

constexpr WayHome kHungUp{.sound = nullptr, .seconds = 0};  // the dress, in silence

constexpr Scrub kWipe{.opacityStep = -9, .lastOpacity = 10, .barStep = 0.07};
// A drop is caught once, and then drifts off.
constexpr Scrub kBlowAway{
    .opacityStep = static_cast<int>(Marker::held) - static_cast<int>(Marker::ready),
    .lastOpacity = static_cast<int>(Marker::ready),
    .barStep = 5,
};
constexpr int kWiped = 30;  // opacity

// Where each tool's working part is drawn, in its picture: the middle of the cloth and the air just out of the nozzle.
constexpr Circle kCloth{{100, 230}, 70};
constexpr Circle kAir{{5, 150}, 20};
// The dress's body, from its hem to its collar, less its puffed sleeves and the flare of its skirt: waiting at home,
// the whole dress already hangs a little over her side.
constexpr Rect kDressBody{60, 20, 150, 290};

constexpr Vec2 kDryerNozzle{-80, 50};

constexpr Burst kFinale{.effect = "Background_New.plist", .z = 50, .seconds = 5, .sound = "last_cheer_new.mp3"};

/// A drip would show its drop again, so it is stopped too.
void dryUp(std::span<Sprite* const> drops) {
    for (Sprite* drop : drops) {
        drop->stopActions();
        drop->setVisible(false);
        drop->setPosition(kParked);
    }
}

}  // namespace

void Spa_view::dressingTools(Rows& rows) {
    const Props& r = room;
    // The towel is carried as the cloth in use, while its folded picture waits at home.
    rows.push_back(row(
        Stage::towel, {.thumb = r.towel.sprite, .inHand = r.towelInUse, .home = r.towel.home, .end = {.drawn = kCloth}},
        Rub{.targets = {r.bodyDrops.begin(), r.bodyDrops.end()},
            .scrub = kWipe,
            .bar = r.progressBar,
            .finished = [this](std::size_t) { finishTowel(); },
            .fullAt = kEnough,
            .ends = RubEnds::whenFullAndTargetDone,
            .doneAt = kWiped},
        {.way = kPutBack,
         .loop = "towel_wipe.mp3",
         // This is what ends the fire's crackle, before the pick is heard.
         .picked =
             [this](Vec2) {
                 audio().stopAll();
                 room.towel.settle();
                 room.towel->setVisible(false);
             },
         .letGo = putAway(),
         .homeRotation = 0,
         .endsTheHint = false}));
    rows.push_back(row(Stage::dryer, carried(r.dryer, kAir, {{r.dryerAir, kDryerNozzle}}),
                       Rub{.targets = {r.hairDrops.begin(), r.hairDrops.end()},
                           .scrub = kBlowAway,
                           .bar = r.progressBar,
                           .finished = [this](std::size_t) { finishDryer(); },
                           .fullAt = kEnough,
                           .rubbed = [this](std::size_t drop) { driftAway(room.hairDrops[drop]); }},
                       putBack(r.dryer, "dryer_new.mp3")));
    // The dress goes on wherever its body is seen over hers, from her collar to her hem.
    rows.push_back(
        row(Stage::dress, carried(r.hanger, {.inkIn = kDressBody}),
            Reach{.targets = {Target::slotsOf(r.motherDressed, {"top", "belly", "trunk", "skirt"}, kChestDrawn)},
                  .reached = [this](std::size_t) { return putOnDress(); }},
            {.way = kHungUp,
             .picked = halt(r.hanger),
             .letGo = putAway(),
             .ridesWhereTaken = true,
             .homeRotation = 0,
             .endsTheHint = false}));
}

void Spa_view::finishTowel() {
    dryUp(room.bodyDrops);
    finishRub(Effect::hair, 1);
    room.towelInUse->setVisible(false);
    room.towel->after(1, room.towel.leave());
    room.progressBack.enter(3);
    room.dryer.enter(3);
}

void Spa_view::driftAway(Sprite* drop) {
    drop->stopActions();
    drop->after(0.5f, sequence(moveBy(1.5f, {-50, -50}), hide()));
}

void Spa_view::finishDryer() {
    dryUp(room.hairDrops);
    finishRub(Effect::hair, 1);
    room.dryer->run(sequence(room.dryer.goHome(0.7f), room.dryer.leave()));
    // She faces us again before the dressed one takes her place.
    constexpr float kChange = 2.2f;
    room.mother->after(kChange - kTurnSeconds, turnMother(false));
    room.mother->after(kChange, hide());
    room.motherDressed->after(kChange, show());
    room.hanger.enter(2.4f);
}

Did Spa_view::putOnDress() {
    endStep();
    room.hanger->setPosition({267, 582});
    room.hanger->run(sequence(hide(), call([this] { change_anim(); })));
    return Did::done;
}

void Spa_view::change_anim() {
    room.motherDressed->setToSetupPose();
    room.motherDressed->clearTracks();
    room.motherDressed->setSlotAlpha("dress", 1);
    room.motherDressed->setAnimation(2, "animation-2");
    audio().play("fix_success.mp3");
    scheduleOnce(&Spa_view::end_part_new, 0.5f);
}

void Spa_view::end_part_new() {
    burst(this, kFinale, kScreenCentre);
    showNext();
}

}  // namespace game
