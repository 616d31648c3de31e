#pragma once

#include "app/shared_state.h"
#include "engine/scene.h"

namespace game {

using SceneFactory = ScenePtr (*)();

class GameApplication final : public Application {
public:
    explicit GameApplication(SceneFactory firstScene) : firstScene_(firstScene) {}

    GlAttributes glAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// Keeps the music alive, and squeezes `layer` below the top banner as soon as the banner has a height.
    static void GetBannerHeight(Node* layer);

private:
    static void Preload_Sound();

    SceneFactory firstScene_;
};

/// Runs GameApplication::GetBannerHeight on an activity's layer now, and every second for as long as it lives.
void viewScale(Node* layer);

/// Starts the background music, unless it is playing or paused.
void keepMusicAlive();

}  // namespace game
