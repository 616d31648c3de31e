// Each stage has one kind of tool, which is picked, carried, and put back at once if it is let go too soon.

#include "engine/engine.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

void Spa_view::stockTools() {
    Rows rows;
    washingTools(rows);
    steamBoxTools(rows);
    dressingTools(rows);
    tools.stock(room.hintHand, std::move(rows));
}

/// How most tools are handled: held where they are touched, put back at once and upright, with what rode with them put
/// away, and with the hint of the moment left alone.
Handling Spa_view::putBack(const Slider& slider, const char* loop) {
    return {.way = kPutBack,
            .loop = loop,
            .picked = halt(slider),
            .letGo = putAway(),
            .ridesWhereTaken = true,
            .homeRotation = 0,
            .endsTheHint = false};
}

std::function<void()> Spa_view::putAway() {
    return [this] { putAwayCompanions(); };
}

/// A hint that a release brings back is about that tool, and its pick ends it: any other tool leaves the hint alone.
std::function<void()> Spa_view::putAwayAndHint(Hint again, float seconds) {
    return [this, again, seconds] {
        putAwayCompanions();
        after(seconds, hint(again));
    };
}

void Spa_view::onTouchesBegan(Vec2 point) {
    touchPoint = point;
    if (present == Stage::steamBox && room.steamFire->contains(point)) return lightSteamBox();
    // One stone at a time lands on the embers.
    if (present == Stage::stones && stoneIsLanding) return;
    tools.pickAt(point);
}

void Spa_view::onTouchesMoved(Vec2 point) {
    touchPoint = point;
    tools.carry(point);
}

void Spa_view::onTouchesEnded(Vec2 /*point*/) {
    tools.letGo();
}

/// Parks whatever rides with a tool. The towel in use is parked, and the folded one shows again.
void Spa_view::putAwayCompanions() {
    room.showerWater->setPosition(kParked);
    room.soapBubbles->setPosition(kParked);
    room.towelInUse->setPosition(kParked);
    room.towel->setVisible(true);
    room.dryerAir->setPosition(kFarAway);
}

}  // namespace game
