#pragma once

#include <optional>

#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/tool.h"
#include "scenes/feeding/props.h"

namespace game {

/// Level 7: a bib, and then milk, juice and cookies as the baby asks for them, with a wipe of its face after each.
class Eating_View final : public Activity {
public:
    static ScenePtr createScene();

    Eating_View();

    const feeding::Props& props() const { return table; }
    feeding::Wish wish() const { return wantedFood; }
    feeding::MilkStage milkStep() const { return milkStage; }
    feeding::JuiceStage juiceStep() const { return juiceStage; }
    feeding::CookieStage cookieStep() const { return cookieStage; }

private:
    using Rule = ToolRule<feeding::Grip>;
    /// Every tool waits with the hand free; the stages of its food say when it may be taken.
    static Rule toolRule(OldTool tool, ToolUse use) {
        return {feeding::Grip::free, feeding::Grip::held, tool, std::move(use)};
    }

    // eating_view.cpp: the touches, the bib and the tissue
    void stockTools();
    std::vector<Rule> bibAndTissue();
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void onKeyReleased(Key key) override;
    void toolDone();
    void putOnBib();
    void wipe();
    void finishWiping(Sprite* dirt);
    void releaseTissue();

    // requests.cpp: what the baby wants, and how it takes it
    void Tool_In();
    void Panel_Come();
    void bringPanel();
    void showRequest();
    void shrinkCloud();
    void tapWantedButton(Vec2 point);
    void answer(Sprite* button);
    void react(feeding::Reaction reaction);
    void reactLater(feeding::Reaction reaction, float seconds);
    void Change_Animation();
    void reactToFood();
    static void Appreciation();
    void Clap_Sound();
    void Level_Complete();

    // milk.cpp
    std::vector<Rule> milkTools();
    void startMilk();
    void touchMilk(Vec2 point);
    void openCap();
    void pourWater();
    void pourPowder();
    void closeAndShake();
    void Stop_Sound();
    void feedBottle(Vec2 point);

    // juice.cpp
    std::vector<Rule> juiceTools();
    void startJuice();
    void touchJuice(Vec2 point);
    void spinLidTo(Vec2 spot);
    void openLid();
    void dropFruit(std::size_t index);
    void clearBowlAway();
    void closeLid();
    void startMixer();
    void stopMixer();
    void reopenLid();
    void pourJuice();
    void giveGlass(Vec2 point);

    // cookies.cpp
    std::vector<Rule> cookieTools();
    void startCookies();
    void touchCookies(Vec2 point);
    Vec2 inPlateLayer(Vec2 point) const;
    void openOven();
    void graspPlate(Marker marker);
    void carryPlate(Vec2 point);
    void bake();
    void runClock();
    void Cookie_baked();
    void serve();
    void feedCookie(std::size_t index);

    feeding::Props table;
    feeding::Wish wantedFood = feeding::Wish::none;
    feeding::Reaction reactionState = feeding::Reaction::none;
    feeding::MilkStage milkStage = feeding::MilkStage::idle;
    feeding::JuiceStage juiceStage = feeding::JuiceStage::idle;
    feeding::CookieStage cookieStage = feeding::CookieStage::idle;
    std::size_t fruitsInJuicer = 0;
    std::size_t cookiesEaten = 0;
    feeding::Grip grip = feeding::Grip::free;
    // The clicks of the picks differ, so that each tool says its own.
    OldToolbox<feeding::Grip> tools{grip, {nullptr}};
    /// Started at the first contact of a wipe, it plays on across contacts until every sound is stopped.
    std::optional<LoopSound> towel;
    LoopSound shakeSound;
};

}  // namespace game
