#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

/// Empty when the file cannot be read.
inline std::string readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::string bytes(size, '\0');
    return std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size)) ? bytes : std::string();
}

}  // namespace platform
