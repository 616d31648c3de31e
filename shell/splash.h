#pragma once

#include "app/shared_state.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/scene.h"
#include "engine/skeleton.h"

namespace game {

/// The first screen: the piglet jumps in a puddle while a bar fills, quickly once an interstitial is ready.
class Loading_fernKitGame final : public Layer {
public:
    static ScenePtr createScene();

    Loading_fernKitGame();
    ~Loading_fernKitGame() override;

private:
    void spineCall();
    void jumpInTheMud();
    void OpenLevel();
    void AdLoad();
    void progress_done();
    void leave();

    Sprite* background;
    Skeleton* blinkingPiglet;
    Sprite* title;
    Sprite* titleDirt;
    Sprite* barFrame;
    ProgressBar* bar;
    Label* loadingLabel;
    Label* percentLabel;
    AudioId song;
    int percent = 0;
};

}  // namespace game
