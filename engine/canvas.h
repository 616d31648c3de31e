#pragma once

#include <memory>

#include "engine/node.h"

namespace engine {

class Texture;

/// A surface to paint dots on. They accumulate in one texture, so that the thousandth costs as little as the first.
class Canvas final : public Node {
public:
    /// It covers `area` of its parent's space, in which dots are given too.
    explicit Canvas(const Rect& area);

    /// The colour is opaque.
    void drawDot(Vec2 centre, float radius, Colour colour);
    void clear();

private:
    void draw(DrawList& list, const Transform& toScreen) override;

    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
