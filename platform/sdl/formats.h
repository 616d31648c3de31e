#pragma once

// Readers of the formats in docs/formats/. Each gives null for a text that breaks its format's rules.

#include <memory>
#include <string_view>

#include "engine/particle_settings.h"
#include "engine/skeleton_data.h"

namespace platform {

/// No number in a file is larger, so that sums and products of them stay finite.
constexpr double kLargestNumber = 1e6;

std::shared_ptr<const engine::ParticleSettings> parseParticles(std::string_view text);
std::shared_ptr<const engine::SkeletonData> parseSkeleton(std::string_view text);
std::shared_ptr<const engine::Atlas> parseAtlas(std::string_view text);

}  // namespace platform
