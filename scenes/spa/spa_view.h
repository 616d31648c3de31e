#pragma once

#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/tool.h"
#include "scenes/spa/props.h"
#include "scenes/spa/stages.h"

namespace game {

/// Level 9: the mother's spa, from a face mask to a new dress.
class Spa_view final : public Activity {
public:
    static ScenePtr createScene();

    Spa_view();

    spa::Stage stage() const { return present; }
    bool isHolding() const { return tools.held() != nullptr; }
    const spa::Props& props() const { return room; }

private:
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

    // touches.cpp: the tools, and what each does with its picks, moves and releases
    void stockTools();
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void putAwayCompanions();

    // washing.cpp: the masks and the hair. A "drag" follows each move of its tool, and the bool ones each target
    // that the move has tested, saying whether the step is done.
    void dragShower(Vec2 point);
    void dragBrush(Vec2 point);
    void dragShowerOverFace(Vec2 point);
    void dragShowerOverTummy(Vec2 point);
    void finishMaskRinse(Sprite* mask, spa::Effect sparkle);
    void dragShampoo(Vec2 point);
    void dragHand(Vec2 point);
    bool latherBubble(std::size_t bubble, bool rubbed);
    void finishLather(Sprite* bubble);
    bool rinseBubble(std::size_t bubble, bool rubbed);
    void finishHairRinse();

    // steam_box.cpp: fire, stones, oil and water
    void lightSteamBox();
    void placeStone();
    void finishStones();
    void zero_stone();
    void texture_stone();
    void pourOil();
    void back_move();
    void pourJug();
    void turnMotherAround();
    void raiseSteam();
    void animation(Sprite* pour, const std::vector<std::string>& pictures, spa::Sfx sound);
    void stopall_action_anim(Sprite* pour, spa::Sfx sound);

    // dressing.cpp: the towel, the dryer and the dress
    bool wipeDrop(std::size_t drop, bool rubbed);
    void finishTowel();
    bool dryDrop(std::size_t drop, bool rubbed);
    void finishDryer();
    void dragHanger(Vec2 point);
    void change_anim();
    void end_part_new();

    spa::Props room{};
    spa::Stage present = spa::Stage::faceMask;
    Toolbox<spa::Stage> tools{present, {.click = "category_selection_1.mp3", .beforeLoop = true}};
    LoopSound pourSound;
    /// Crackles from the lighting of the steam box until the towel's pick silences everything.
    LoopSound fireCrackle;
    int selStone = 0;
    int selFlavour = 0;
    int stonesPlaced = 0;
    bool stoneIsLanding = false;
};

}  // namespace game
