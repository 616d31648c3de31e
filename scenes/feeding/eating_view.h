#pragma once

#include <optional>

#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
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
    // eating_view.cpp: the touches, the bib and the tissue
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void onKeyReleased(Key key) override;
    void pickUp(Sprite* tool, Marker held = Marker::held);
    static void flyHome(Sprite* tool, Vec2 home);
    void dragBib(Vec2 point);
    void dragTissue(Vec2 point);
    void finishWiping(Sprite* dirt);
    void releaseTissue();

    // requests.cpp: what the baby wants, and how it takes it
    void Tool_In();
    void Panel_Come();
    void bringPanel();
    void showRequest();
    void shrinkCloud();
    void tapWantedButton(Vec2 point);
    void react(feeding::Reaction reaction);
    void reactLater(feeding::Reaction reaction, float seconds);
    void Change_Animation();
    void reactToFood();
    static void Appreciation();
    void Clap_Sound();
    void Level_Complete();

    // milk.cpp
    void startMilk();
    void touchMilk(Vec2 point);
    void openCap();
    void dragWater(Vec2 point);
    void dragPowder(Vec2 point);
    void closeAndShake();
    void Stop_Sound();
    void dragBottle(Vec2 point);
    void releaseBottle();

    // juice.cpp
    void startJuice();
    void touchJuice(Vec2 point);
    void spinLidTo(Vec2 spot);
    void openLid();
    void pickFruit(Vec2 point);
    void dragFruit(Vec2 point);
    void releaseFruit();
    void clearBowlAway();
    void closeLid();
    void startMixer();
    void stopMixer();
    void reopenLid();
    void dragJar(Vec2 point);
    void releaseJar();
    void dragGlass(Vec2 point);
    void releaseGlass();

    // cookies.cpp
    void startCookies();
    void touchCookies(Vec2 point);
    void openOven();
    void graspPlate(Marker marker);
    void carryPlate(Vec2 point);
    void dragPlateToOven(Vec2 point);
    void releasePlate();
    void runClock();
    void Cookie_baked();
    void dragPlateToTable(Vec2 point);
    void releaseBakedPlate();
    void pickCookie(Vec2 pointOnPlate);
    void dragCookie(Vec2 point);
    void releaseCookie();

    feeding::Props table;
    feeding::Wish wantedFood = feeding::Wish::none;
    feeding::Reaction reactionState = feeding::Reaction::none;
    feeding::MilkStage milkStage = feeding::MilkStage::idle;
    feeding::JuiceStage juiceStage = feeding::JuiceStage::idle;
    feeding::CookieStage cookieStage = feeding::CookieStage::idle;
    // The one picked last follows every finger until it is used, even after a release.
    std::optional<std::size_t> heldFruit;
    std::optional<std::size_t> heldCookie;
    std::size_t fruitsInJuicer = 0;
    std::size_t cookiesEaten = 0;
    bool rubSoundOn = false;
};

}  // namespace game
