// The mother is dried with the towel and the dryer, and puts on her new dress.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

constexpr int kWiped = 30;  // opacity

constexpr Vec2 kChest{299, 661};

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

bool Spa_view::wipeDrop(std::size_t drop, bool /*rubbed*/) {
    if (room.bodyDrops[drop]->opacity() > kWiped || room.progressBar->percent() < kEnough) return false;
    finishTowel();
    return true;
}

void Spa_view::finishTowel() {
    dryUp(room.bodyDrops);
    finishRub(Effect::hair, 1);
    room.towelInUse->setVisible(false);
    room.towel->after(1, room.towel.leave());
    room.progressBack.enter(3);
    room.dryer.enter(3);
}

bool Spa_view::dryDrop(std::size_t drop, bool rubbed) {
    if (!rubbed) return false;
    Sprite* caught = room.hairDrops[drop];
    caught->stopActions();
    caught->after(0.5f, sequence(moveBy(1.5f, {-50, -50}), hide()));
    if (room.progressBar->percent() < kEnough) return false;
    finishDryer();
    return true;
}

void Spa_view::finishDryer() {
    dryUp(room.hairDrops);
    finishRub(Effect::hair, 1);
    room.dryer->run(sequence(room.dryer.goHome(0.7f), room.dryer.leave()));
    room.mother->after(2.2f, hide());
    room.motherDressed->after(2.2f, show());
    room.hanger.enter(2.4f);
}

void Spa_view::dragHanger(Vec2 /*point*/) {
    if (!room.hanger->contains(kChest)) return;

    advance();
    room.hanger->setPosition({267, 582});
    room.hanger->run(sequence(hide(), call([this] { change_anim(); })));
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
