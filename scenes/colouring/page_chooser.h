#pragma once

#include <array>

#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "scenes/common/locks.h"

namespace game {

/// Level 5 opens on this list of colouring pages, most of which a video unlocks. The only way on is a page.
class ColorLevelScreenScroll final : public Layer, public QuillMarshRewardListener {
public:
    static constexpr int kPageCount = 15;

    static ScenePtr createScene();

    ColorLevelScreenScroll();

    void onUserEarnedReward() override;

    /// Pages count from 1.
    const Sprite* pageButton(int page) const { return choices[page - 1].button; }
    bool isBadged(int page) const { return choices[page - 1].badge->isVisible(); }
    const ScrollView& pageList() const { return *list; }
    const WatchVideoPopup& videoPopup() const { return *popup; }

private:
    struct Choice {
        Sprite* button;
        Sprite* badge;
    };

    void addList();
    Choice addChoice(int page);
    void color_testScroll();
    void OnButtonClick(int page);
    void openCanvas();

    Sprite* knob = nullptr;
    ScrollView* list = nullptr;
    std::array<Choice, kPageCount> choices{};
    WatchVideoPopup* popup = nullptr;
    bool leaving = false;
};

}  // namespace game
