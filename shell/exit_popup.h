#pragma once

#include "app/shared_state.h"
#include "engine/scene.h"

namespace game {

/// Asks whether to leave the activity that it is pushed over, which has paused all sound.
class Exit_PopUp_Ad_View final : public Layer {
public:
    static ScenePtr scene();

    Exit_PopUp_Ad_View();

private:
    void Yes_touchEvent();
    void No_touchEvent();
    static void More_touchEvent();
    void OnButtonClick(int id);
    /// True for the first answer only.
    bool act();

    bool acted = false;
};

}  // namespace game
