#pragma once

#include <array>

#include "app/layout.h"
#include "engine/scene.h"

namespace game {

enum class TopButton { exit, moreGames, next, levelGrid };

/// How one activity's top bar differs from the others'.
struct TopBarRules {
    int nextLevel;
    /// A touch is tested against all four, in this order.
    std::array<TopButton, 4> order = {TopButton::exit, TopButton::moreGames, TopButton::next, TopButton::levelGrid};
    const char* exitSound = "button_touch123.mp3";
    const char* moreGamesSound = "button_touch123.mp3";
    bool exitSoundsBeforePopUp = false;
};

/// What every level's scene has: its start, its top bar, and the order in which it is told of touches.
class Activity : public Layer {
public:
    /// The Next button, while a tap on it would count; otherwise null.
    const Sprite* liveNextButton() const;

protected:
    Activity(const std::string& analyticsScreen, const TopBarRules& rules);

    /// Follows the top bar's tests, whatever came of them. Points are in the layer's space.
    virtual void onTouchesBegan(Vec2 point) = 0;
    virtual void onTouchesMoved(Vec2 /*point*/) {}
    virtual void onTouchesEnded(Vec2 /*point*/) {}

    // The scene places these itself, where they belong in its drawing order.
    Sprite* exitButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* levelGridButton = nullptr;

private:
    void activityStart(const std::string& analyticsScreen);
    void activityTopBar(Vec2 point);
    void askToExit();
    void offerMoreGames();
    void goToNextLevel();
    static void openLevelGrid();

    void onTouchBegan(Vec2 point) final;
    void onTouchMoved(Vec2 point) final { onTouchesMoved(point); }
    void onTouchEnded(Vec2 point) final { onTouchesEnded(point); }

    TopBarRules topBar;
};

}  // namespace game
