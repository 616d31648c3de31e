#pragma once

#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/toolbox.h"
#include "scenes/spa/props.h"
#include "scenes/spa/rows.h"
#include "scenes/spa/stages.h"

namespace game {

/// Level 9: the mother's spa, from a face mask to a new dress.
class Spa_view final : public Activity {
public:
    static ScenePtr createScene();

    Spa_view();

    spa::Stage stage() const { return present; }
    bool isHolding() const { return tools.holding() != nullptr; }
    const spa::Row* heldTool() const { return tools.holding(); }
    Vec2 finger() const { return touchPoint; }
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
    void endStep();
    void finishRub(spa::Effect sparkle, float secondsUntilBarLeaves);
    void opp_zero();

    // touches.cpp: the tools, and what each does with its picks, moves and releases
    void stockTools();
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    Handling putBack(const spa::Slider& slider, const char* loop = nullptr);
    std::function<void()> putAway();
    std::function<void()> putAwayAndHint(spa::Hint again, float seconds);
    void putAwayCompanions();

    // washing.cpp: the masks and the hair, and each step once its tool has done its work
    void washingTools(spa::Rows& rows);
    void finishMask(Sprite* mask);
    void finishFaceRinse();
    void finishTummyRinse();
    void finishMaskRinse(Sprite* mask, spa::Effect sparkle);
    Did pourShampoo();
    void finishLather(Sprite* bubble);
    void finishHairRinse();

    // steam_box.cpp: fire, stones, oil and water
    void steamBoxTools(spa::Rows& rows);
    void lightSteamBox();
    Did placeStone();
    void finishStones();
    void zero_stone();
    void texture_stone();
    Did pourOil();
    void back_move();
    Did pourJug();
    /// How long she takes to turn her back, or to face us again.
    static constexpr float kTurnSeconds = 0.4f;
    Action turnMother(bool toHerBack);
    void raiseSteam();
    void animation(Sprite* pour, const std::vector<std::string>& pictures, spa::Sfx sound);
    void stopall_action_anim(Sprite* pour, spa::Sfx sound);

    // dressing.cpp: the towel, the dryer and the dress
    void dressingTools(spa::Rows& rows);
    void finishTowel();
    static void driftAway(Sprite* drop);
    void finishDryer();
    Did putOnDress();
    void change_anim();
    void end_part_new();

    spa::Props room{};
    spa::Stage present = spa::Stage::faceMask;
    Vec2 touchPoint;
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
