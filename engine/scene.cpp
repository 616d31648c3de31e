/*
 * Runs a scene's frame, its drawing and its touches over the tree of nodes. Call-backs may change
 * the tree, so the loops that make them walk a snapshot of raw pointers, and a removed node is at
 * first only marked. At the end of advance, touchFollowers_ lets go of the marked nodes and sweep
 * then erases them. Nodes that claim a touch when it begins follow it until it ends or is
 * cancelled.
 */
#include "engine/scene.h"

#include "engine/draw_list.h"

namespace engine {

std::vector<Node*> Scene::snapshot() {
    std::vector<Node*> nodes;
    nodes.reserve(256);
    forEach([&](Node& node) { nodes.push_back(&node); });
    return nodes;
}

void Scene::hearTouchesOnceStill(double atLeastSeconds) {
    deafSeconds_ = atLeastSeconds;
    hears_ = false;
}

bool Scene::standsStill() {
    bool isStill = true;
    forEach([&](Node& node) { isStill = isStill && (node.removed_ || !node.isComingToRest()); });
    return isStill;
}

void Scene::advance(double seconds) {
    age_ += seconds;
    const std::vector<Node*> nodes = snapshot();
    for (Node* node : nodes) {
        for (const auto& run : node->actions_) run->due = true;
        node->beginFrame();
    }
    for (Node* node : nodes) {
        // By index, since a call-back may start further actions.
        for (std::size_t index = 0, count = node->actions_.size(); index < count; ++index) {
            // The count was read before the loop, so an action appended by a call-back first
            // advances in the next frame.
            node->actions_[index]->advance(seconds);
        }
    }
    for (Node* node : nodes) {
        if (!node->removed_) node->update(seconds);
    }
    // Must come before sweep, which destroys the nodes that these pointers name.
    std::erase_if(touchFollowers_, [](const Node* node) { return node->removed_; });
    sweep(*this);
    // Once it has stood still it hears every touch, whatever moves later.
    if (!hears_ && age_ > deafSeconds_ + kTimeSlack && standsStill()) hears_ = true;
}

void Scene::sweep(Node& node) {
    std::erase_if(node.actions_, [](const auto& run) { return run->over; });
    std::erase_if(node.children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : node.children_) sweep(*child);
}

void Scene::drawTree(DrawList& list) {
    drawnLast_.clear();
    drawBranch(*this, {}, list);
    // Stable, so nodes with equal globalZ_ keep the order of the tree.
    std::ranges::stable_sort(drawnLast_, {}, [](const auto& entry) { return entry.first->globalZ_; });
    for (const auto& [node, toScreen] : drawnLast_) node->draw(list, toScreen);
}

void Scene::drawBranch(Node& node, const Transform& parentToScreen, DrawList& list) {
    if (!node.visible_ || node.removed_) return;
    const Transform toScreen = parentToScreen * node.transform();
    const DrawState outerState = list.state;
    if (node.clip(list, toScreen)) {
        node.sortChildren();
        auto child = node.children_.begin();
        // Children with a negative z_ are drawn behind their parent, the others in front. This
        // relies on sortChildren having put the negative ones first.
        for (; child != node.children_.end() && (*child)->z_ < 0; ++child) drawBranch(**child, toScreen, list);
        if (node.globalZ_ > 0) {
            // Only the node itself is put off; its children are still drawn in their usual turn.
            drawnLast_.emplace_back(&node, toScreen);
        } else {
            node.draw(list, toScreen);
        }
        for (; child != node.children_.end(); ++child) drawBranch(**child, toScreen, list);
    }
    // Undoes what clip changed, such as a scroll view's scissor, before the siblings are drawn.
    list.state = outerState;
}

void Scene::beginTouch(Vec2 point) {
    cancelTouch();
    if (!hearsTouches()) return;
    // Point and previous start out equal, so the first move is measured from here.
    touch_ = {point, point};
    const std::vector<Node*> nodes = snapshot();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const Claim claim = (*node)->removed_ ? Claim::none : (*node)->touchBegan(touch_);
        if (claim != Claim::none) touchFollowers_.push_back(*node);
        // Any other claim lets the nodes that come earlier in the snapshot follow the touch as
        // well.
        if (claim == Claim::exclusive) break;
    }
}

void Scene::moveTouch(Vec2 point) {
    touch_ = {point, touch_.point};
    for (Node* node : touchFollowers_) {
        if (!node->removed_) node->touchMoved(touch_);
    }
}

void Scene::finishTouch(void (Node::*handler)(const Touch&)) {
    // The list is emptied before any handler runs, so a handler that cancels the touch cannot have
    // it delivered twice.
    for (Node* node : std::exchange(touchFollowers_, {})) {
        if (!node->removed_) (node->*handler)(touch_);
    }
}

void Scene::releaseKey(Key key) {
    for (Node* node : snapshot()) node->keyReleased(key);
}

}  // namespace engine
