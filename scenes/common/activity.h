#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "app/layout.h"
#include "engine/scene.h"

namespace game {

enum class TopButton { exit, moreGames, next, levelGrid };

constexpr TopButton buttonOf(TopButton button) {
    return button;
}

/// The four buttons, each named once, in an order that matters. A table that leaves one out or names one twice
/// does not compile.
template <typename Entry>
class EachTopButtonOnce {
public:
    consteval EachTopButtonOnce(Entry first, Entry second, Entry third, Entry fourth)
        : entries_{first, second, third, fourth} {
        for (const TopButton button : {TopButton::exit, TopButton::moreGames, TopButton::next, TopButton::levelGrid}) {
            int times = 0;
            for (const Entry& entry : entries_) times += buttonOf(entry) == button ? 1 : 0;
            if (times != 1) throw "a top bar names each of its four buttons once";
        }
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::array<Entry, 4> entries_;
};

/// Where a button of the top bar is added, and where it glides to as the scene begins.
struct TopBarButton {
    struct Glide {
        Vec2 to;
        float delay = 0;
        float seconds = 0.5f;
    };

    TopButton button;
    Placement placement;
    std::optional<Glide> glide = {};
};

constexpr TopButton buttonOf(const TopBarButton& row) {
    return row.button;
}

/// How Next comes into sight: from where it waited, it is shown, and goes here or grows to this size.
struct NextEntrance {
    std::optional<Vec2> at = {};
    std::optional<Scale> scale = {};
};

/// How one activity's top bar differs from the others'.
struct TopBarRules {
    int nextLevel;
    /// In the order in which they are added, and so drawn. Next waits where it cannot be seen, or cannot be hit.
    EachTopButtonOnce<TopBarButton> buttons;
    NextEntrance nextEntrance = {};
    bool nextPulsesAboveAll = false;  ///< from the start, while it waits
    /// A touch is tested against all four, in this order.
    EachTopButtonOnce<TopButton> order = {TopButton::exit, TopButton::moreGames, TopButton::next, TopButton::levelGrid};
    const char* exitSound = "button_touch123.mp3";
    const char* moreGamesSound = "button_touch123.mp3";
    bool exitSoundsBeforePopUp = false;
};

/// What every level's scene has: its start, its top bar, and the order in which it is told of touches.
class Activity : public Layer {
public:
    /// The Next button, once it has been shown and until it is tapped; otherwise null.
    const Sprite* liveNextButton() const;

protected:
    Activity(const std::string& analyticsScreen, const TopBarRules& rules);

    /// Adds the four buttons, at the point of the scene's drawing order where it is called.
    void addTopBar();
    Sprite* topBarButton(TopButton button) const;
    /// Next comes as the rules say, then runs each of these, and a tap on it counts from now on.
    void showNext(std::initializer_list<Action> entrance = {});

    /// Follows the top bar's tests, whatever came of them. Points are in the layer's space.
    virtual void onTouchesBegan(Vec2 point) = 0;
    virtual void onTouchesMoved(Vec2 /*point*/) {}
    virtual void onTouchesEnded(Vec2 /*point*/) {}

private:
    void activityStart(const std::string& analyticsScreen);
    void activityTopBar(Vec2 point);
    bool hits(TopButton button, Vec2 point) const;
    void askToExit();
    void offerMoreGames();
    void goToNextLevel();
    static void openLevelGrid();

    void onTouchBegan(Vec2 point) final;
    void onTouchMoved(Vec2 point) final { onTouchesMoved(point); }
    void onTouchEnded(Vec2 point) final { onTouchesEnded(point); }

    TopBarRules topBar;
    std::array<Sprite*, 4> buttons{};
    bool nextShown = false;
};

/// The shell's rule for every screen that a tap opens: it takes no touch until it stands still. For a screen of an
/// activity's own that a tap opens. The shell, which an activity may not see, declares it too.
ScenePtr settling(ScenePtr scene);  // NOLINT(readability-redundant-declaration)

}  // namespace game
