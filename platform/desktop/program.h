#pragma once

#include <filesystem>

namespace desktop {

struct Options {
    std::filesystem::path assetFolder;  ///< empty for the usual place
    std::filesystem::path saveFolder;   ///< likewise
    bool fullscreen = false;
    bool demoAds = false;
};

/// Plays the game until its window is closed. Throws, with a sentence for the player, when it cannot start.
void play(const Options& options);

}  // namespace desktop
