#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace platform {

/// Keeps the store in "save.json", in a folder that it makes when it first writes. A kill at any moment leaves the
/// old file or the new one. A file that cannot be read is renamed, and never overwritten.
class JsonSaveFile : public engine::SaveFile {
public:
    explicit JsonSaveFile(const std::filesystem::path& folder);

    engine::StoredValues load() override;
    void save(const engine::StoredValues& values) override;

private:
    void setAside();

    std::filesystem::path file_;
    bool mayReplace_ = true;
    bool hasWarned_ = false;
};

}  // namespace platform
