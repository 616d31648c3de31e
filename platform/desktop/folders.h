#pragma once

#include <filesystem>

namespace desktop {

/// The folder that was `chosen`, or else an installed game's, or else the source tree's.
/// Throws std::runtime_error, with a sentence for the player, when it is not there.
std::filesystem::path findAssets(const std::filesystem::path& chosen);

/// The folder that was `chosen`, or else the game's own in the XDG data folder. It need not exist yet.
std::filesystem::path findSaveFolder(const std::filesystem::path& chosen);

}  // namespace desktop
