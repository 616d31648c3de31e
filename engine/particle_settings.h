/*
 * Plain data with defaults, which Particles copies from what the asset reader returns; each Range
 * holds the bounds between which a new particle draws its own value.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A particle effect, as docs/formats/particles.md describes it.
struct ParticleSettings {
    struct Range {
        float least;
        float most;
    };

    std::string texture;
    int frames = 1;
    float burst = 0;
    float rate = 0;
    float duration = -1;
    Range life{1, 1};
    Vec2 area;
    Range direction{0, 360};
    Range speed{0, 0};
    Vec2 gravity;
    float drag = 0;
    float sway = 0;
    Range size{32, 32};
    float growth = 1;
    Range rotation{0, 0};
    Range spin{0, 0};
    bool align = false;
    // When this is empty, particles are white; otherwise each picks one at random.
    std::vector<Colour> colours;
    float opacity = 1;
    float fadeIn = 0.1f;
    float fadeOut = 0.3f;
    bool additive = false;
};

}  // namespace engine
