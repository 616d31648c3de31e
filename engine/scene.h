#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/layer.h"

namespace engine {

class Scene;
using ScenePtr = std::unique_ptr<Scene>;

/// The root of one screen's nodes. It runs their frames, draws them and hands them the input.
class Scene final : public Node {
public:
    /// A scene whose only child is a new `Screen`, which builds itself in its constructor.
    template <typename Screen>
    static ScenePtr of(std::string name) {
        ScenePtr scene(new Scene(std::move(name)));
        scene->layer_ = scene->add<Screen>();
        return scene;
    }

    const std::string& name() const { return name_; }
    Layer& layer() const { return *layer_; }

    /// A touch that begins before the scene has run for so long, or before it stands still, is not heard at all, nor
    /// is the rest of it: so the second tap of a double tap does not act on what has just appeared or is still
    /// sliding in under the finger.
    void hearTouchesOnceStill(double atLeastSeconds);
    bool hearsTouches() const { return hears_; }

    void advance(double seconds);
    void drawTree(DrawList& list);

    /// Whether something of it follows the touch that is down: none does one that began on another scene, or that it
    /// did not hear.
    bool followsTouch() const { return !touchFollowers_.empty(); }
    void beginTouch(Vec2 point);
    void moveTouch(Vec2 point);
    void endTouch() { finishTouch(&Node::touchEnded); }
    void cancelTouch() { finishTouch(&Node::touchCancelled); }
    void releaseKey(Key key);

private:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    /// A list that stays good while call-backs add, remove and reorder nodes.
    std::vector<Node*> snapshot();
    void finishTouch(void (Node::*handler)(const Touch&));
    void drawBranch(Node& node, const Transform& parentToScreen, DrawList& list);
    static void sweep(Node& node);

    std::string name_;
    Layer* layer_ = nullptr;
    std::vector<Node*> touchFollowers_;
    Touch touch_;
    std::vector<std::pair<Node*, Transform>> drawnLast_;
    /// Whether nothing of it is still on its way in.
    bool standsStill();

    double age_ = 0;
    double deafSeconds_ = 0;
    bool hears_ = true;
};

}  // namespace engine
