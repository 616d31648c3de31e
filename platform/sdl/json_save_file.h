#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace platform {

/// Keeps the store in "save.json", in a folder that it makes when it first writes. A kill at any moment leaves the
/// old file or the new one. A file that was read and is not a save is renamed, and never overwritten; one that cannot
/// be read at all is left as it is, and nothing is written over it.
class JsonSaveFile : public engine::SaveFile {
public:
    explicit JsonSaveFile(const std::filesystem::path& folder);

    engine::StoredValues load() override;
    void save(const engine::StoredValues& values) override;

private:
    void setAside();
    void keepUnread();

    std::filesystem::path file_;
    bool mayReplace_ = true;
    bool hasWarned_ = false;
};

}  // namespace platform
