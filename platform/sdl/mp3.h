#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// In seconds, from the file's headers alone. None for a file that is not a whole MP3.
std::optional<double> mp3Length(const std::filesystem::path& file);

}  // namespace platform
