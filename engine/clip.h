#pragma once

#include "engine/sprite.h"

namespace engine {

/// Shows its children only where a sprite's picture has an alpha above the threshold. Clips do not nest.
class Clip final : public Node {
public:
    /// The stencil is borrowed from the same scene, and counts wherever it stands.
    Clip(const Sprite* stencil, float alphaThreshold) : stencil_(stencil), alphaThreshold_(alphaThreshold) {}

private:
    bool clip(DrawList& list, const Transform& toScreen) override;

    const Sprite* stencil_;
    float alphaThreshold_;
};

}  // namespace engine
