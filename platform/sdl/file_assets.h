/*
 * Declares an asset reader for one folder that reports an absent answer as an empty optional or
 * through the pointer it returns. Parsed particles, skeletons and atlases each have their own map,
 * while font handling stays behind a type only named here.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/platform.h"

namespace platform {

/// The assets in one folder. It needs neither video nor audio.
class FileAssets : public engine::AssetReader {
public:
    explicit FileAssets(std::filesystem::path folder);
    // Has to be defined where Fonts is complete, since a unique_ptr cannot delete an incomplete
    // type.
    ~FileAssets() override;

    std::optional<engine::Size> imageSize(const std::string& file) override;
    std::optional<engine::Image> image(const std::string& file) override;
    std::optional<engine::Size> textSize(const engine::Font& font, const std::string& text) override;
    std::optional<engine::Image> textImage(const engine::Font& font, const std::string& text) override;
    std::optional<double> soundLength(const std::string& file) override;
    std::shared_ptr<const engine::ParticleSettings> particles(const std::string& file) override;
    std::shared_ptr<const engine::SkeletonData> skeleton(const std::string& file) override;
    std::shared_ptr<const engine::Atlas> atlas(const std::string& file) override;

private:
    class Fonts;
    // The map shares ownership, so data handed out outlives its entry, and const keeps one holder
    // from changing it for another.
    template <typename T>
    using Parsed = std::map<std::string, std::shared_ptr<const T>>;

    std::filesystem::path folder_;
    std::unique_ptr<Fonts> fonts_;
    Parsed<engine::ParticleSettings> particles_;
    Parsed<engine::SkeletonData> skeletons_;
    Parsed<engine::Atlas> atlases_;
};

}  // namespace platform
