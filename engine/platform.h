#pragma once

// All that the engine asks of the machine that it runs on. platform/ implements it, and tests replace it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

struct Atlas;
struct ParticleSettings;
struct SkeletonData;

struct Font {
    std::string file;
    float size = 0;
};

/// Reads asset files by name. A file that is missing, empty or corrupt gives nothing, and the engine reports it.
class AssetReader {
public:
    virtual ~AssetReader() = default;

    /// Cheap: a picture is decoded only when it is first drawn.
    virtual std::optional<Size> imageSize(const std::string& file) = 0;
    virtual std::optional<Image> image(const std::string& file) = 0;
    virtual std::optional<Size> textSize(const Font& font, const std::string& text) = 0;
    /// One line of text, in white.
    virtual std::optional<Image> textImage(const Font& font, const std::string& text) = 0;
    /// In seconds. Cheap: it must not decode the sound.
    virtual std::optional<double> soundLength(const std::string& file) = 0;
    virtual std::shared_ptr<const ParticleSettings> particles(const std::string& file) = 0;
    /// Every index in the result is valid, and every list of keys is in order and not empty.
    virtual std::shared_ptr<const SkeletonData> skeleton(const std::string& file) = 0;
    virtual std::shared_ptr<const Atlas> atlas(const std::string& file) = 0;
};

using AudioId = int;

/// Makes sounds heard. The engine keeps the books, so this base class serves as the mixer of a silent machine.
/// An id whose sound has ended is ignored, and there is always a voice for one more sound.
class Mixer {
public:
    virtual ~Mixer() = default;

    virtual void preload(const std::string& /*file*/) {}
    virtual void play(AudioId, const std::string& /*file*/, bool /*loop*/, float /*volume*/) {}
    virtual void pause(AudioId) {}
    virtual void resume(AudioId) {}
    virtual void stop(AudioId) {}
};

using StoredValue = std::variant<bool, int>;
using StoredValues = std::map<std::string, StoredValue>;

/// Where the key-value store lasts between launches.
class SaveFile {
public:
    virtual ~SaveFile() = default;

    virtual StoredValues load() = 0;
    virtual void save(const StoredValues& values) = 0;
};

/// The application that the game lives in: its static methods, and its analytics.
class Host {
public:
    struct Method {
        const char* className;  ///< as JNI spells it, such as "com/example/Activity"
        const char* name;
        const char* signature;  ///< such as "(I)V"
    };
    using Argument = std::variant<int, std::string>;
    /// Holds neither when the method returns nothing, cannot be found or fails.
    using Answer = std::variant<std::monostate, int, std::string>;

    virtual ~Host() = default;

    virtual Answer callStatic(const Method& method, std::span<const Argument> arguments) = 0;
    virtual void startAnalytics() = 0;
    virtual void setCurrentScreen(const std::string& screenName, const std::string& className) = 0;
};

/// The window or surface in which the game is shown.
class View {
public:
    virtual ~View() = default;

    /// In pixels.
    virtual Size frameSize() const = 0;
};

/// A view whose size never changes.
class FixedView final : public View {
public:
    explicit FixedView(Size size) : size_(size) {}
    Size frameSize() const override { return size_; }

private:
    Size size_;
};

/// Told of what the engine does, for whoever wants to watch.
class Journal {
public:
    virtual ~Journal() = default;

    virtual void soundPlayed(const std::string& /*file*/, AudioId, bool /*loop*/, float /*volume*/) {}
    /// `command` is "pause", "resume" or "stop" with an id, or one of those and "-all" without.
    virtual void audioControlled(const char* /*command*/, std::optional<AudioId>) {}
    virtual void valueStored(const std::string& /*key*/, StoredValue) {}
    virtual void sceneShown(const std::string& /*name*/) {}
    virtual void assetMissing(const std::string& /*name*/) {}
};

/// All of these outlive the engine.
struct Platform {
    AssetReader& assets;
    Mixer& mixer;
    SaveFile& saveFile;
    Host& host;
    Journal& journal;
    std::function<std::unique_ptr<View>(const std::string& title)> createView;
};

struct GlAttributes {
    int redBits, greenBits, blueBits, alphaBits, depthBits, stencilBits, samples;
};

/// The game, as the platform sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is an engine or a view.
    virtual GlAttributes glAttributes() const = 0;
    /// Called once an Engine exists.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
