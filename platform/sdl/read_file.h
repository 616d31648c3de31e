#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace platform {

/// Nothing when the file cannot be read, which an empty file can.
inline std::optional<std::string> tryReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

/// Empty when the file cannot be read.
inline std::string readFile(const std::filesystem::path& file) {
    return tryReadFile(file).value_or(std::string());
}

}  // namespace platform
