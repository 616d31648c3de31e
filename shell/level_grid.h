#pragma once

#include "engine/scene.h"
#include "shell/corner_screen.h"
#include "shell/level_buttons.h"

namespace game {

/// The nine levels on one panel, the least played first. All sound is paused while it shows.
class LevelGrid : public CornerScreen {
protected:
    LevelGrid(const LevelSlots& slots, Vec2 closeButtonAt);

private:
    void OnButtonClick(int id);
    static void CloseButton_OnButtonClick();

    bool levelChosen = false;
};

/// The grid that an activity pushes over itself.
class PlayArea_NewScreen final : public LevelGrid {
public:
    static ScenePtr createScene();

    PlayArea_NewScreen();
};

/// The grid that the splash can open in place of the main menu. It has nothing to close back to.
class UnLockNewLevelScreen final : public LevelGrid {
public:
    static ScenePtr createScene();

    UnLockNewLevelScreen();
};

}  // namespace game
