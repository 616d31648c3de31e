// Each stage has one kind of tool, which is picked, dragged, and put back at once if it is let go too soon.

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields are in the order in which a row reads best
struct Spa_view::ToolRule {
    Stage stage;
    Tool Props::*tool;  ///< null where there are several to choose from
    void (Spa_view::*drag)(Vec2);
    const char* loop = nullptr;
    std::optional<Hint> hint = {};  ///< that a pick ends and a release brings back
    float secondsUntilHint = 0;
};

const Spa_view::ToolRule* Spa_view::presentRule() const {
    static constexpr ToolRule kRules[] = {
        {Stage::faceMask, &Props::maskBrush, &Spa_view::dragBrush, "brush_comb_hair1.mp3", Hint::brushToFace, 0.5f},
        {Stage::faceRinse, &Props::shower, &Spa_view::dragShowerOverFace, "shower_new.mp3"},
        {Stage::tummyMask, &Props::maskBrush, &Spa_view::dragBrush, "brush_comb_hair1.mp3", Hint::brushToTummy, 0.5f},
        {Stage::tummyRinse, &Props::shower, &Spa_view::dragShowerOverTummy, "shower_new.mp3"},
        {Stage::shampoo, &Props::shampooBottle, &Spa_view::dragShampoo, nullptr, Hint::shampooToHair},
        {Stage::lather, &Props::shampooHand, &Spa_view::dragHand, "shampoo.mp3"},
        {Stage::hairRinse, &Props::shower, &Spa_view::dragShowerOverHair, "shower_new.mp3"},
        {Stage::stones, nullptr, &Spa_view::dragStone},
        {Stage::aromaOil, nullptr, &Spa_view::dragOil},
        {Stage::jug, &Props::waterJug, &Spa_view::dragJug},
        {Stage::towel, &Props::towel, &Spa_view::dragTowel, "towel_wipe.mp3"},
        {Stage::dryer, &Props::dryer, &Spa_view::dragDryer, "dryer_new.mp3"},
        {Stage::dress, &Props::hanger, &Spa_view::dragHanger},
    };
    const auto* rule = std::ranges::find(kRules, present, &ToolRule::stage);
    return rule == std::end(kRules) ? nullptr : rule;
}

const Tool* Spa_view::toolAt(const ToolRule& rule, Vec2 point) {
    const auto offers = [point](const Tool& tool) {
        return tool->contains(point) && opacityMarker(tool.sprite) == Marker::ready;
    };
    if (present == Stage::stones) {
        if (stoneIsLanding) return nullptr;
        for (selStone = std::ssize(room.stones) - 1; selStone >= 0; --selStone) {
            if (offers(room.stones[selStone])) return &room.stones[selStone];
        }
        return nullptr;
    }
    if (present == Stage::aromaOil) {
        for (selFlavour = 0; selFlavour < std::ssize(room.oilBottles); ++selFlavour) {
            if (offers(room.oilBottles[selFlavour])) return &room.oilBottles[selFlavour];
        }
        return nullptr;
    }
    return offers(room.*rule.tool) ? &(room.*rule.tool) : nullptr;
}

void Spa_view::onTouchesBegan(Vec2 point) {
    if (present == Stage::steamBox && room.steamFire->contains(point)) return lightSteamBox();

    const ToolRule* rule = presentRule();
    held = rule ? toolAt(*rule, point) : nullptr;
    if (!held) return;

    // A tool caught on its way in must neither slide from under the finger nor take that spot for its home.
    held->settle();
    if (!rule->tool) mark(held->sprite, Marker::held);
    if (rule->hint) room.hintHand->dismiss();
    if (present == Stage::towel) audio().stopAll();  // this is what ends the fire's crackle
    audio().play("category_selection_1.mp3");
    if (rule->loop) loopSound.arm(rule->loop);
}

void Spa_view::onTouchesMoved(Vec2 point) {
    if (held) (this->*presentRule()->drag)(point);
}

void Spa_view::onTouchesEnded(Vec2 /*point*/) {
    if (!held) return;
    const Tool& tool = *std::exchange(held, nullptr);
    tool->setPosition(tool.home);
    tool->setRotation(0);
    tool->setVisible(true);
    mark(tool.sprite, Marker::ready);
    putAwayCompanions();

    loopSound.stop();
    if (present != Stage::dress) audio().play("tool_fly_back.mp3");
    if (const ToolRule* rule = presentRule(); rule->hint) after(rule->secondsUntilHint, hint(*rule->hint));
}

void Spa_view::rub(const Node* workingEnd, Node* target, const Scrub& scrub) {
    if (workingEnd->meets(target) && scrubProgress(target, room.progressBar, scrub)) loopSound.resume();
}

/// Parks whatever rides with a tool.
void Spa_view::putAwayCompanions() {
    room.showerWater->setPosition(kParked);
    room.soapBubbles->setPosition(kParked);
    room.towelInUse->setPosition(kParked);
    room.dryerAir->setPosition(kFarAway);
}

}  // namespace game
