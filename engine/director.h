#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace engine {

/// Keeps the stack of scenes, of which only the top one runs. Changes to the stack take effect between frames.
class Director {
public:
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    /// The space that scenes are laid out in is stretched to fill the frame exactly.
    void setDesignSize(Size size) { designSize_ = size; }
    /// The design size, or the frame's until one is set.
    Size windowSize() const;

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    bool isRunning() const { return running_; }
    void stopFrameLoop() { running_ = false; }
    void startFrameLoop() { running_ = true; }

    /// Makes this the only scene, releasing all that are on the stack.
    void runScene(ScenePtr scene);
    void replaceScene(ScenePtr scene);
    /// Replaces through black. The old scene stands still, the new one runs at once, and neither is touched.
    void fadeToScene(ScenePtr scene, float seconds);
    void pushScene(ScenePtr scene);
    /// The last scene is never popped.
    void popScene();

    /// During a fade, the incoming scene. Null before the first frame.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    int depth() const { return static_cast<int>(stack_.size()); }
    bool isFading() const { return fade_.has_value(); }
    /// Every scene alive, whether running, covered or fading out.
    std::vector<Scene*> scenes() const;

    /// The one finger, in design space. A touch belongs to the scene in which it began.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp();
    void releaseKey(Key key);

    void advance();
    const DrawList& draw();
    void releaseScenes();

private:
    struct Change {
        enum class Kind { run, replace, push, pop } kind;
        ScenePtr scene;
        float fadeSeconds = 0;
    };
    struct Fade {
        ScenePtr outgoing;
        double seconds;
        double elapsed = 0;
    };

    bool takesInput() const { return running_ && !stack_.empty() && !fade_ && changes_.empty(); }
    void applyChanges();
    void apply(Change change);

    std::unique_ptr<View> view_;
    std::optional<Size> designSize_;
    double frameInterval_ = 1.0 / 60;
    double secondsSinceAgeing_ = 0;
    bool running_ = true;
    std::vector<ScenePtr> stack_;
    std::vector<Change> changes_;
    std::optional<Fade> fade_;
    DrawList drawList_;
};

}  // namespace engine
