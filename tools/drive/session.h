#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "tools/drive/recorder.h"

namespace platform {
class Offscreen;
}

namespace drive {

/// Where the build bakes them.
std::filesystem::path sourceAssets();

struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path saveFolder = {};  ///< when empty, a new one that goes with the session
    std::filesystem::path assetFolder = sourceAssets();
    Size frame = {768, 1024};
    Mixer* mixer = nullptr;  ///< when null, nothing is heard
    /// When set, what the game's own mixer makes of each frame goes there, as raw 16-bit stereo at 44.1 kHz.
    std::filesystem::path recording = {};
};

struct Stats {
    int nodes = 0;
    int actions = 0;
    int timers = 0;
    int voices = 0;
    std::size_t textureBytes = 0;

    bool operator==(const Stats&) const = default;
};

/// In milliseconds. All but the worst are medians.
struct FrameTimes {
    double frame = 0;
    double logic = 0;
    double floor = 0;
    double worst = 0;
};

/// The real game with its real assets, without a display and on a tick clock. There is one session at a time.
/// Each input runs one frame after it.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Session(const Options& options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void answer(const std::string& method, std::optional<std::string> text);
    /// Does nothing the second time.
    void launch();
    bool isLaunched() const { return application_ != nullptr; }
    Application& application() { return *application_; }
    void openLevel(int id);

    void frame();
    void wait(double seconds);
    /// A second finger is ignored, and so are moving and lifting with none down.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void releaseBackKey();
    void reward(game::RewardEvent event);
    std::optional<Vec2> finger() const { return finger_; }
    /// Whether the finger is down, and the running screen heard it go down: one put down on a screen that has gone
    /// since, or that was not listening yet, moves nothing.
    bool fingerIsHeard() const;

    double now() const { return recorder_.now; }
    /// Empty before the launch.
    std::string sceneName() const;
    /// All that has happened since the events were last taken.
    const std::vector<Event>& events() const { return recorder_.events; }
    std::vector<Event> takeEvents();
    Stats stats() const;

    /// These draw with the real renderer, and throw where there is no GL.
    void draw();
    Image pixels();
    bool shot(const std::filesystem::path& file);
    /// `step` runs one frame, which is then drawn. `prepare`, if any, runs before each step, and is not timed.
    FrameTimes bench(int frames, const std::function<void()>& step, const std::function<void()>& prepare = {});

private:
    struct Machine;

    platform::Offscreen& screen();

    Options options_;
    Recorder recorder_;
    std::unique_ptr<Machine> machine_;
    Engine engine_;
    std::unique_ptr<Application> application_;
    std::optional<Vec2> finger_;
    long frames_ = 0;
};

}  // namespace drive
