#pragma once

#include <optional>

#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/toolbox.h"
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
    std::size_t fruitsIn() const { return fruitsInJuicer; }
    std::size_t cookiesEatenSoFar() const { return cookiesEaten; }
    /// Where the held tool's working part is drawn, from the finger.
    std::optional<Vec2> workingEndFromFinger() const { return tools.endFromFinger(); }

private:
    using Row = ToolRow<feeding::Grip>;
    /// Every tool waits with the hand free, and frees it once used; the stages of its food say when it may be taken.
    static Row row(Tool tool, Work work, Handling use) {
        return {feeding::Grip::free, feeding::Grip::held, feeding::Grip::free,
                std::move(tool),     std::move(work),     std::move(use)};
    }

    /// A step that is done once its tool reaches its target.
    std::function<Did(std::size_t)> then(Did (Eating_View::*step)()) {
        return [this, step](std::size_t /*target*/) { return (this->*step)(); };
    }

    // eating_view.cpp: the touches, the bib and the tissue
    void stockTools();
    std::vector<Row> bibAndTissue();
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void onKeyReleased(Key key) override;
    Did putOnBib();
    void finishWiping(std::size_t dirt);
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
    std::vector<Row> milkTools();
    void startMilk();
    void touchMilk(Vec2 point);
    void openCap();
    Did pourWater();
    Did pourPowder();
    void closeAndShake();
    void Stop_Sound();
    Did feedBottle();

    // juice.cpp
    std::vector<Row> juiceTools();
    void startJuice();
    void touchJuice(Vec2 point);
    void spinLidTo(Vec2 spot);
    void openLid();
    Did dropFruit(std::size_t index);
    void clearBowlAway();
    void closeLid();
    void startMixer();
    void stopMixer();
    void reopenLid();
    Did pourJuice();
    Did drinkJuice();

    // cookies.cpp
    std::vector<Row> cookieTools();
    Row cookieRow(std::size_t i);
    void startCookies();
    void touchCookies(Vec2 point);
    Vec2 inPlateLayer(Vec2 point) const;
    void openOven();
    void hintAtOven();
    void graspPlate(Marker marker);
    void carryPlate(Vec2 point);
    Did bake();
    void runClock();
    void Cookie_baked();
    Did serve();
    Did feedCookie(std::size_t index);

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
    Toolbox<feeding::Grip> tools{grip, {nullptr}};
    LoopSound shakeSound;
};

}  // namespace game
