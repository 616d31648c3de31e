/*
 * Gives the engine tests a running engine with no device behind it. FakeMachine plays all the
 * outside services at once: it answers from maps and pointers that a test may change, and notes
 * what it was asked for. Stage hands it to the engine, runs a first scene whose layer is a Screen,
 * and moves time on by whole ticks. What a test puts in the machine has to be there before the
 * engine asks for it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/particle_settings.h"
#include "engine/skeleton_data.h"
#include "engine/sprite.h"

namespace engine {

// GoogleTest finds this through the namespace of Rect, so it must stay in `engine`. A failed
// comparison then reads like "100 x 40 at (150, 280)".
inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.width << " x " << box.height << " at (" << box.x << ", " << box.y << ')';
}

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

/// A machine whose files are whatever a test puts in it.
struct FakeMachine final : AssetReader, Mixer, SaveFile, Host, Journal {
    template <typename Map>
    static auto lookUp(const Map& map, const std::string& file) {
        // Gives a copy or nothing, and never adds an entry for a file that was asked for in vain.
        return map.contains(file) ? std::optional(map.at(file)) : std::nullopt;
    }

    // Leaves `decoded` alone, so that tests can tell measuring a picture from decoding it.
    std::optional<Size> imageSize(const std::string& file) override {
        const auto found = lookUp(images, file);
        return found ? std::optional(Size{float(found->width), float(found->height)}) : std::nullopt;
    }
    std::optional<Image> image(const std::string& file) override {
        // Noted before the look-up, so a file that is not there counts as well.
        decoded.push_back(file);
        return lookUp(images, file);
    }
    std::optional<Size> textSize(const Font&, const std::string&) override { return {}; }
    std::optional<Image> textImage(const Font&, const std::string&) override { return {}; }
    std::optional<double> soundLength(const std::string& file) override { return lookUp(sounds, file); }
    // The name makes no difference: every effect, rig or atlas is the one the test has set, and
    // until then a null pointer, which stands for a file that cannot be loaded.
    std::shared_ptr<const ParticleSettings> particles(const std::string&) override { return effect; }
    std::shared_ptr<const SkeletonData> skeleton(const std::string&) override { return rig; }
    std::shared_ptr<const Atlas> atlas(const std::string&) override { return rigAtlas; }

    StoredValues load() override { return {}; }
    void save(const StoredValues&) override {}
    Answer callStatic(const Method&, std::span<const Argument>) override { return {}; }
    void startAnalytics() override {}
    void setCurrentScreen(const std::string&, const std::string&) override {}
    void assetMissing(const std::string& name) override { missing.push_back(name); }
    void soundPlayed(const std::string& file, AudioId, bool, float) override { heard.push_back(file); }
    void audioControlled(const char* command, std::optional<AudioId>) override { heard.emplace_back(command); }

    static Image filled(int width, int height, Colour colour = kWhite) {
        // Widened before multiplying, so the pixel count is not worked out in `int`.
        return {width, height, std::vector(std::size_t(width) * height, colour)};
    }

    std::map<std::string, Image> images{{"wide.png", filled(100, 40)}, {"small.png", filled(10, 10)}};
    std::map<std::string, double> sounds{{"ding.mp3", 0.5}, {"hum.mp3", 1}};
    std::shared_ptr<ParticleSettings> effect;
    std::shared_ptr<SkeletonData> rig;
    std::shared_ptr<Atlas> rigAtlas;
    std::vector<std::string> decoded;
    std::vector<std::string> missing;
    /// Each sound by its file, and each pause, resume or stop by its command, in order.
    std::vector<std::string> heard;
};

/// A screen that notes its touches.
struct Screen final : Layer {
    Screen() { listenForTouches(); }
    void onTouchBegan(Vec2 point) override {
        // Each word ends in a space, so a whole tap reads "down move up ".
        touches += "down ";
        lastPoint = point;
    }
    void onTouchMoved(Vec2) override { touches += "move "; }
    void onTouchEnded(Vec2) override { touches += "up "; }

    std::string touches;
    Vec2 lastPoint;
};

/// A running engine with one empty screen.
class Stage : public testing::Test {
protected:
    // Runs once the machine and the engine below are built. The first frame passes here, so a test
    // starts with `frame` at 0.
    Stage() {
        director().setDesignSize({768, 1024});
        director().runScene(Scene::of<Screen>("first"));
        frames(1);
        screen = &top();
    }

    // Follows the running scene, whereas `screen` stays with the first one. The cast throws if the
    // layer is not a Screen.
    static Screen& top() { return dynamic_cast<Screen&>(director().runningScene()->layer()); }
    Sprite* sprite(const std::string& file = "wide.png") { return screen->add<Sprite>(file); }
    void frames(int count) {
        for (; count > 0; --count) {
            ++frame;
            engine.tick();
        }
    }

    // Declared before the engine, so that it is built first and destroyed last.
    FakeMachine machine;
    Engine engine{{machine, machine, machine, machine, machine, {}}, 1};
    Screen* screen = nullptr;
    int frame = -1;  ///< the number of the frame under way, or of the last
};

}  // namespace engine
