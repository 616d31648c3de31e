/*
 * Settles which folder the assets are read from and which one the saves go to, putting an explicit
 * choice before the defaults.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code ignored;
    return is_directory(path, ignored);
}

fs::path installedAssets() {
    std::error_code ignored;
    // A program at /usr/bin/game looks in /usr/share/tumblefern/assets.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/tumblefern/assets";
}

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path findAssets(const fs::path& chosen) {
    fs::path expected = chosen.empty() ? installedAssets() : chosen;
    if (isFolder(expected)) return expected;
    // Only the default falls back: a wrong choice is reported, not quietly replaced.
    if (chosen.empty() && isFolder(TUMBLEFERN_SOURCE_ASSETS)) return TUMBLEFERN_SOURCE_ASSETS;
    throw std::runtime_error("Tumblefern cannot find its assets folder at " + expected.string() +
                             "; say where it is with --assets.");
}

fs::path findSaveFolder(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    // Unset gives an empty path, which is not absolute, so the home folder is used then too.
    const fs::path data = fromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : fromEnvironment("HOME") / ".local/share") / "tumblefern";
}

}  // namespace desktop
