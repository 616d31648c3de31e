#pragma once

#include "engine/progress_bar.h"
#include "engine/scene.h"
#include "shell/corner_screen.h"

namespace game {

/// Between two activities: fills a bar and then opens LEVEL_NO, unless the child picks a level from the strip first.
class LoadingScreenPig final : public CornerScreen {
public:
    static ScenePtr createScene();

    LoadingScreenPig();

private:
    void progressbar_fill_start();
    void progress_done();
    void ReplaceScene();
    void OnButtonClick(int id);

    ProgressBar* bar = nullptr;
    Sprite* loadingAnimation = nullptr;
    bool ratingAsked = false;
    bool levelChosen = false;
};

}  // namespace game
