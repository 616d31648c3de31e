/*
 * Keeps the tree of nodes, builds their transforms, and starts and stops their actions. Adding a
 * child or changing its z only marks the parent's order as stale, and the next visit sorts it.
 * Removing and stopping set flags and free nothing.
 */
#include "engine/node.h"

namespace engine {
namespace {

// A swivel is seen from a little above, or a small one would hardly show.
constexpr float kSwivelTilt = 0.15f;

}  // namespace

Node* Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->arrival_ = ++childrenAdded_;
    childrenSorted_ = false;
    return children_.emplace_back(std::move(child)).get();
}

void Node::remove() {
    removed_ = true;
    stopActions();
    for (const auto& child : children_) child->remove();
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() {
    if (std::exchange(childrenSorted_, true)) return;
    // This sort is not stable, so the order of arrival has to settle equal z.
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
}

void Node::forEach(const std::function<void(Node&)>& visit) {
    if (removed_) return;
    sortChildren();
    auto child = children_.begin();
    // The iterator carries on into the second loop, so a visit that added a child here could
    // invalidate it.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEach(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEach(visit);
}

Transform Node::transform() const {
    const Vec2 pivot = anchorPoint();
    // The two cancel out unless origin() is overridden. A layer of 800 by 600 with a centred
    // anchor turns about (400, 300) from its position, yet unscaled and unturned its corner lies
    // at that position.
    Transform result = Transform::of(position_ + (pivot - origin()), rotation_, scale_);
    if (const float angle = radians(wholeTurnsOff(swivel_)); angle != 0) {
        // Only the x axis swings: at 90 degrees it shrinks to 0.15 of the y axis, and at 180 the
        // picture is mirrored.
        result.xAxis = result.applyToOffset({std::cos(angle), std::sin(angle) * kSwivelTilt});
    }
    // This comes last, so that the swivel too leaves the anchor in place.
    result.origin = result.apply(-pivot);
    return result;
}

std::optional<Vec2> Node::fromScreen(Vec2 point) const {
    const auto inverse = screenTransform().inverse();
    return inverse ? std::optional(inverse->apply(point)) : std::nullopt;
}

void Node::run(Action action, int tag) {
    // Each run has its own allocation, so it stays put when an action starts another and the
    // vector grows.
    if (!removed_) actions_.push_back(std::make_unique<ActionRun>(ActionRun{*this, std::move(action), tag}));
}

void Node::after(float seconds, Action action, int tag) {
    run(sequence(delay(seconds), std::move(action)), tag);
}

void Node::after(float seconds, std::function<void()> callback, int tag) {
    after(seconds, call(std::move(callback)), tag);
}

// A stopped action may be the very one that is calling, so it is only marked here, and the scene frees it.
void Node::stopActions() {
    for (const auto& run : actions_) run->over = true;
}

void Node::stopActions(int tag) {
    for (const auto& run : actions_) run->over |= run->tag == tag;
}

int Node::actionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& run) { return !run->over; }));
}

bool Node::isComingToRest() const {
    return std::ranges::any_of(
        actions_, [](const auto& run) { return !run->over && run->action.moves() && !run->action.isEndless(); });
}

bool Node::isRunning(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& run) { return !run->over && run->tag == tag; });
}

}  // namespace engine
