#pragma once

#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/tools.h"
#include "scenes/spa/props.h"
#include "scenes/spa/stages.h"

namespace game {

/// Level 9: the mother's spa, from a face mask to a new dress.
class Spa_view final : public Activity {
public:
    static ScenePtr createScene();

    Spa_view();

    spa::Stage stage() const { return present; }
    bool isHolding() const { return held != nullptr; }
    const spa::Props& props() const { return room; }

private:
    struct ToolRule;

    // spa_view.cpp: sounds, hints and praise
    void sfx_sd(spa::Sfx sound);
    Action cue(spa::Sfx sound);
    void pointing_hand_hint(spa::Hint path);
    Action hint(spa::Hint path);
    void all_part(spa::Effect effect);
    void sparkleAfter(float seconds, spa::Effect effect);
    void random();
    void advance();
    void finishRub(spa::Effect sparkle, float secondsUntilBarLeaves);
    void opp_zero();

    // touches.cpp: picking, dragging and letting go
    const ToolRule* presentRule() const;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    const spa::Tool* toolAt(const ToolRule& rule, Vec2 point);
    void rub(const Node* workingEnd, Node* target, const Scrub& scrub);
    void putAwayCompanions();

    // washing.cpp: the masks and the hair. A "drag" follows each move of its tool.
    void dragShower(Vec2 point);
    void dragBrush(Vec2 point);
    void dragShowerOverFace(Vec2 point);
    void dragShowerOverTummy(Vec2 point);
    void finishMaskRinse(Sprite* mask, spa::Effect sparkle);
    void dragShampoo(Vec2 point);
    void dragHand(Vec2 point);
    void finishLather(Sprite* bubble);
    void dragShowerOverHair(Vec2 point);
    void finishHairRinse();

    // steam_box.cpp: fire, stones, oil and water
    void lightSteamBox();
    bool carryToSteamBox(Vec2 point);
    void dragStone(Vec2 point);
    void finishStones();
    void zero_stone();
    void texture_stone();
    void dragOil(Vec2 point);
    void back_move();
    void dragJug(Vec2 point);
    void turnMotherAround();
    void raiseSteam();
    void animation(Sprite* pour, const std::vector<std::string>& pictures, spa::Sfx sound);
    void stopall_action_anim(Sprite* pour, spa::Sfx sound);

    // dressing.cpp: the towel, the dryer and the dress
    void dragTowel(Vec2 point);
    void finishTowel();
    void dragDryer(Vec2 point);
    void finishDryer();
    void dragHanger(Vec2 point);
    void change_anim();
    void end_part_new();

    spa::Props room{};
    spa::Stage present = spa::Stage::faceMask;
    const spa::Tool* held = nullptr;
    ContactLoopSound loopSound;
    ContactLoopSound pourSound;
    int selStone = 0;
    int selFlavour = 0;
    int stonesPlaced = 0;
    bool stoneIsLanding = false;
};

}  // namespace game
