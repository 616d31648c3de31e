#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace platform {

/// Keeps the store in "save.json", in a folder that it makes when it first writes. A kill at any moment leaves the
/// old file or the new one. A value that the store cannot take is written back as it was spelled, until the store
/// sets that key. A file that was read and is not a save, or is too large to be one, is renamed, and never
/// overwritten; one that cannot be read at all, or renamed, is left as it is, and nothing is written over it.
class JsonSaveFile : public engine::SaveFile {
public:
    explicit JsonSaveFile(const std::filesystem::path& folder);

    engine::StoredValues load() override;
    void save(const engine::StoredValues& values) override;

private:
    /// `why` follows "damaged" in the log.
    void setAside(std::string_view why);
    void keepUnread();

    std::filesystem::path file_;
    /// Each key that the store cannot take, and its value as the file spells it.
    std::map<std::string, std::string> kept_;
    bool mayReplace_ = true;
    bool hasWarned_ = false;
};

}  // namespace platform
