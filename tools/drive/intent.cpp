/*
 * Builds the finger's wishes for the level scripts, and converts node boxes from the screen into
 * the layer's space, in which all intents are given.
 */
#include "tools/drive/intent.h"

#include "engine/engine.h"

namespace drive {
namespace {

// A point travels as an area without size; only rub() fills in a width and height.
Intent at(Intent::Kind kind, Vec2 point) {
    return {kind, {point.x, point.y, 0, 0}};
}

}  // namespace

Intent wait() {
    return {};
}

Intent press(Vec2 point) {
    return at(Intent::Kind::press, point);
}

Intent press(const Node* node) {
    const Rect window{0, 0, game::kDesignSize.width, game::kDesignSize.height};
    const Rect box = boxOf(node);
    const Rect inSight = box.intersection(window);
    // A picture that could not be found is pressed where it stands, where its hint begins.
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const bool undrawn = sprite && !sprite->hasPicture() && window.contains(box.centre());
    // A box from x -40 to 60 shows only from 0 to 60, so it is pressed at 30.
    return inSight.isEmpty() && !undrawn ? wait() : press(inSight.centre());
}

Intent carryTo(Vec2 point) {
    return at(Intent::Kind::carry, point);
}

Intent dropAt(Vec2 point) {
    return at(Intent::Kind::drop, point);
}

Intent rub(const Rect& area) {
    return {Intent::Kind::rub, area};
}

Intent rub(Vec2 centre, float radius) {
    return rub({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

Rect boxOf(const Node* node) {
    const auto intoLayer = director().runningScene()->layer().screenTransform().inverse();
    // Needs a running scene. If the layer's transform cannot be inverted, the screen box is
    // returned unchanged.
    return intoLayer.value_or(Transform{}).apply(node->screenBox());
}

}  // namespace drive
