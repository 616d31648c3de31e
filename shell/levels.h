#pragma once

#include <array>
#include <span>

#include "app/game_application.h"

namespace game {

struct Level {
    int id;
    SceneFactory createScene;
};

/// Level 5 opens a chooser first, which makes its own calls to the ad SDK.
constexpr int kColouringLevel = 5;

/// Tells the shell, which knows no activity, what the ids open. The table must last.
void registerLevels(std::span<const Level> levels);
/// Makes the level's scene the only one, releasing any activity under a pop-up. An unknown id opens nothing.
void openLevelScene(int id);

/// Reads the play counters into LevelValue.
void readPlayCounters();
void countLevelPlay(int id);
/// The ids from the least played to the most, by LevelValue; of equals, the lower id first.
std::array<int, MaxLevel> levelPlayOrder();

}  // namespace game
