#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "app/layout.h"

namespace game {

struct LevelButtonStyle {
    std::string_view image;  ///< with "%d" for the level
    float scale = 1;
    Vec2 newTagAt;
    float newTagFrameSeconds;
};

using LevelSlots = std::array<Vec2, MaxLevel>;
enum class SlotOrder { byId, leastPlayedFirst };
using LevelHandler = std::function<void(int id)>;

/// Adds the nine level buttons, each with its `newTag` if it has never been played. They report completed taps.
void addLevelButtons(Node* parent, const LevelButtonStyle& style, const LevelSlots& slots, SlotOrder order,
                     const LevelHandler& onChosen);

/// Adds the sideways strip of levels that runs along the foot of the loading screen and the exit pop-up.
void levelStrip(Node* parent, const LevelHandler& onChosen);

}  // namespace game
