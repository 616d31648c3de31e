#pragma once

#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "shell/corner_screen.h"

namespace game {

/// The scrolling list of the nine levels, two to a row.
class LevelScreen_New final : public CornerScreen {
public:
    static ScenePtr createScene();

    LevelScreen_New();

private:
    void addList();
    void color_testScroll();
    void OnButtonClick(int id);

    ScrollView* list = nullptr;
    Sprite* thumb = nullptr;
    bool levelChosen = false;
};

}  // namespace game
