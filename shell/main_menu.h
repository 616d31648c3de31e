#pragma once

#include "engine/scene.h"
#include "shell/corner_screen.h"

namespace game {

/// The title menu, whose play button opens the level list.
class MainScreen final : public CornerScreen {
public:
    static ScenePtr createScene();

    MainScreen();

private:
    void onTouchBegan(Vec2 point) override;

    Sprite* playButton = nullptr;
};

}  // namespace game
