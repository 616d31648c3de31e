/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction; copying is barred because two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace drive {

/// A new, empty folder that lasts as long as this does.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes over the six X's in place, so the name must be a writable string.
        std::string name = std::filesystem::temp_directory_path() / "tumblefern-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder could be made.");
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace drive
