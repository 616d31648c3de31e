/*
 * Gives scenes their hit tests for tools, cancellable flights home and rubbing by opacity, with
 * one shared tag joining the start, stop and query of a flight.
 */
#include "scenes/common/tools.h"

namespace game {
namespace {

// Negative, so that it is none of the tags which scenes choose for themselves.
constexpr int kReturnTag = -1;

}  // namespace

bool touchesThumb(const Sprite* thumb, const Sprite* inHand, Vec2 point) {
    if (thumb->hasPicture()) return thumb->contains(point);
    // With both pictures missing, a thumb centred on (100, 200) is taken for x from 80 to 120.
    const Rect carried = inHand->hasPicture() ? inHand->box() : Rect{0, 0, kFingertipWidth, kFingertipWidth};
    const Vec2 at = thumb->box().centre();
    return Rect{at.x - carried.width / 2, at.y - carried.height / 2, carried.width, carried.height}.contains(point);
}

bool touchesDrawing(const Sprite* thumb, const Sprite* inHand, Vec2 point) {
    return thumb->hasPicture() ? thumb->drawnWithin(point, kFingertipSlack) : touchesThumb(thumb, inHand, point);
}

void toolSlide(std::initializer_list<Node*> group, const Action& move) {
    for (Node* node : group) node->run(move);
}

void toolReturn(Node* node, Action flight) {
    // Must come before run(), since both use the same tag and the new flight would be stopped as
    // well.
    cancelReturn(node);
    node->run(std::move(flight), kReturnTag);
}

void cancelReturn(Node* node) {
    node->stopActions(kReturnTag);
}

bool isReturning(const Node* node) {
    return node->isRunning(kReturnTag);
}

Sprite* hitProxy(Node* parent, Placement row) {
    row.hidden = true;
    return place(parent, row);
}

bool scrubProgress(Node* target, ProgressBar* bar, const Scrub& scrub) {
    const int opacity = target->opacity();
    // Checked before the step, so the limit itself still counts: by the defaults, 255 down to 11
    // gives 245 rubs, the last leaves 10, and the bar has gained 100 percent.
    if (scrub.opacityStep < 0 ? opacity < scrub.lastOpacity : opacity > scrub.lastOpacity) return false;
    target->setOpacity(opacity + scrub.opacityStep);
    if (bar) bar->addPercent(scrub.barStep);
    return true;
}

}  // namespace game
