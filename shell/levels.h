#pragma once

#include <array>
#include <span>

#include "app/game_application.h"

namespace game {

struct Level {
    int id;
    /// The level's first screen makes its own calls to the ad SDK, so choosing it shows no interstitial or top banner.
    bool makesOwnAdCalls = false;
    SceneFactory createScene;
};

/// Whether a table of levels names each id once, so that no row hides behind another.
constexpr bool eachIdOnce(std::span<const Level> levels) {
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        for (auto later = level + 1; later != levels.end(); ++later) {
            if (later->id == level->id) return false;
        }
    }
    return true;
}

/// A toddler taps twice, so a screen that a tap opens takes no touch until it has stood for half a second and
/// nothing of it still glides, slides or grows in, nor any touch that began before. The activities, which may not see
/// the shell, declare it again.
ScenePtr settling(ScenePtr scene);  // NOLINT(readability-redundant-declaration)

/// Tells the shell, which knows no activity, what the ids open. The table must last.
void registerLevels(std::span<const Level> levels);
/// Makes the level's scene the only one, releasing any activity under a pop-up. An unknown id opens nothing.
void openLevelScene(int id);
/// False for an unknown id.
bool makesOwnAdCalls(int id);

/// One call that a screen makes when a level is chosen on it.
enum class ChoiceCall { countPlay, stopSound, showInterstitial, showTopBanner, hideIconAd, hideRectangleBanner };
struct ChoiceStep {
    ChoiceCall call;
    bool advert = false;  ///< left out for a level that makes its own ad calls
};
constexpr ChoiceStep advert(ChoiceCall call) {
    return {call, true};
}

/// What a completed tap on a level does, on every screen that offers them: the first one of the screen, told by
/// `chosen`, makes the screen's calls in its order and opens the level.
void chooseLevel(int id, bool& chosen, std::span<const ChoiceStep> calls);

/// Reads the play counters into LevelValue.
void readPlayCounters();
void countLevelPlay(int id);
/// The ids from the least played to the most, by LevelValue; of equals, the lower id first.
std::array<int, MaxLevel> levelPlayOrder();

}  // namespace game
