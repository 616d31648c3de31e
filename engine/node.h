#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class DrawList;

/// Where the finger is, and where it was at the event before, in design space.
struct Touch {
    Vec2 point;
    Vec2 previous;
};

enum class Key { back };

/// A thing in a scene. A node owns its children; pointers to them only borrow.
///
/// Its own space starts at the lower-left corner of its picture. Its position is where its anchor lies in its
/// parent's space, and it scales and turns about that anchor.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    template <typename T, typename... Arguments>
    T* add(Arguments&&... arguments) {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// The node stops and vanishes at once, with its children. It is freed when the frame ends.
    void remove();
    bool isRemoved() const { return removed_; }
    Node* parent() const { return parent_; }
    /// Visits this node and all below it in drawing order, global z aside. `visit` must not add or reorder nodes.
    void forEach(const std::function<void(Node&)>& visit);

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Size size() const { return size_; }
    /// (0, 0) is the lower-left corner and (1, 1) the upper right.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The turn about the vertical axis.
    float swivel() const { return swivel_; }
    void setSwivel(float degrees) { swivel_ = degrees; }

    /// From 0 to 255. Children do not inherit it.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    bool isVisible() const { return visible_; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const { return visible_ && !removed_ && (!parent_ || parent_->isShown()); }
    void setVisible(bool visible) { visible_ = visible; }

    /// Siblings of equal z are drawn in order of adding, and those of negative z behind their parent.
    int z() const { return z_; }
    void setZ(int z);
    /// Above 0, the node is drawn over the whole scene.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    /// From its own space into its parent's.
    Transform transform() const;
    Transform screenTransform() const { return parent_ ? parent_->screenTransform() * transform() : transform(); }
    Vec2 toScreen(Vec2 point) const { return screenTransform().apply(point); }
    /// None while the node is scaled to nothing.
    std::optional<Vec2> fromScreen(Vec2 point) const;

    /// The upright box around its picture, in its parent's space, whether it is visible or not.
    Rect box() const { return transform().apply(ownBox()); }
    Rect screenBox() const { return screenTransform().apply(ownBox()); }
    bool contains(Vec2 pointInParent) const { return box().contains(pointInParent); }
    bool overlaps(const Rect& boxInParent) const { return box().intersects(boxInParent); }
    bool overlaps(const Node* sibling) const { return overlaps(sibling->box()); }

    /// Runs beside whatever runs already. A tag lets it be stopped alone.
    void run(Action action, int tag = 0);
    /// Runs an action after a delay.
    void after(float seconds, Action action, int tag = 0);
    void after(float seconds, std::function<void()> callback, int tag = 0);
    void stopActions();
    void stopActions(int tag);
    int actionCount() const;
    bool isRunning(int tag) const;
    /// Whether something of it is still on its way: an action that will end and moves, scales, turns or fades it,
    /// the wait before it included. What repeats for ever does not count, nor does a plain wait.
    virtual bool isComingToRest() const;

protected:
    enum class Claim {
        none,       ///< not interested
        shared,     ///< follows the touch, and the nodes behind may too
        exclusive,  ///< follows the touch, and the nodes behind never see it
    };

    void setSize(Size size) { size_ = size; }
    virtual Rect ownBox() const { return {0, 0, size_.width, size_.height}; }
    /// The point of its own space that lies at its position.
    virtual Vec2 origin() const { return anchorPoint(); }

    /// Every frame: first beginFrame() for all nodes, then all actions, then update() for all nodes.
    virtual void beginFrame() {}
    virtual void update(double /*seconds*/) {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/) {}
    /// May narrow `list.state`, for this node and its children. False means that none of them shows.
    virtual bool clip(DrawList& /*list*/, const Transform& /*toScreen*/) { return true; }

    /// A touch is offered to nodes from front to back.
    virtual Claim touchBegan(const Touch&) { return Claim::none; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }
    virtual void keyReleased(Key) {}

private:
    friend class Scene;

    Node* adopt(std::unique_ptr<Node> child);
    void sortChildren();
    Vec2 anchorPoint() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<ActionRun>> actions_;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    Scale scale_;
    float rotation_ = 0;
    float swivel_ = 0;
    int z_ = 0;
    int globalZ_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t childrenAdded_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool removed_ = false;
    bool childrenSorted_ = true;
};

}  // namespace engine
