/*
 * Gives a layer the window's size and passes touches on in its own space, storing the previous
 * point before the move handler can ask for it.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
}

Node::Claim Layer::touchBegan(const Touch& touch) {
    if (!listening_) return Claim::none;
    onTouchBegan(toOwnSpace(touch.point));
    return Claim::exclusive;
}

void Layer::touchMoved(const Touch& touch) {
    previousTouchPoint_ = toOwnSpace(touch.previous);
    onTouchMoved(toOwnSpace(touch.point));
}

void Layer::touchEnded(const Touch& touch) {
    onTouchEnded(toOwnSpace(touch.point));
}

}  // namespace engine
