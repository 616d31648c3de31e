/*
 * Runs the game frame by frame without a display. Touches, the back key and rewards are handed to
 * the game first, and then one frame advances the clock, ticks the engine and renders any recorded
 * sound. Before the launch a frame does nothing. Drawing is separate from ticking, so pictures can
 * be taken without moving time on.
 */
#include "tools/drive/session.h"

#include <fstream>
#include <stdexcept>

#include "platform/sdl/file_assets.h"
#include "platform/sdl/json_save_file.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_mixer.h"
#include "scenes/game.h"
#include "shell/levels.h"
#include "tools/drive/scratch_folder.h"
#include "tools/drive/timing.h"

namespace drive {
namespace {

std::filesystem::path assetFolder(const Options& options) {
    const std::filesystem::path& folder = options.assetFolder;
    if (!is_directory(folder)) throw std::runtime_error("There is no assets folder at " + folder.string() + '.');
    return folder;
}

}  // namespace

std::filesystem::path sourceAssets() {
    return TUMBLEFERN_SOURCE_ASSETS;
}

struct Session::Machine {
    explicit Machine(const Options& options)
        : assets(assetFolder(options)),
          saveFile(options.saveFolder.empty() ? scratch.emplace().path() : options.saveFolder) {}

    // Must stay declared before `saveFile`, whose initialiser fills it when no save folder is
    // given. Members go in reverse order, so the save file is also destroyed before its folder.
    std::optional<ScratchFolder> scratch;
    platform::FileAssets assets;
    platform::JsonSaveFile saveFile;
    Mixer silence;
    std::optional<platform::Offscreen> screen;

    /// Hears the run on the game's clock, a frame's samples at a time.
    struct Recording {
        explicit Recording(const Options& options)
            : mixer(options.assetFolder), file(options.recording, std::ios::binary) {
            if (!file) throw std::runtime_error("Cannot write " + options.recording.string() + '.');
        }

        // Counts what is due from the start of the run, so rounding never adds up. At 44.1 kHz,
        // frame 2 is due 1470 samples in all, less the 735 already written. Frame numbers must
        // therefore rise one by one from 1.
        void frame(long number) {
            // Whole samples a frame, with the odd one where the rate does not divide.
            const long due = number * platform::SdlMixer::kRate / Session::kFramesPerSecond - written;
            samples.resize(static_cast<std::size_t>(due) * platform::SdlMixer::kChannels);
            mixer.render(samples);
            // The size counts values over both channels, at two bytes each: 735 stereo samples
            // make 1470 values and 2940 bytes.
            file.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * 2));
            written += due;
        }

        platform::SdlMixer mixer;
        std::ofstream file;
        std::vector<std::int16_t> samples;
        long written = 0;
    };
    std::optional<Recording> recording;

    // A recording takes precedence over a mixer given in the options, and `silence` stands in when
    // there is neither.
    Mixer& mixer(const Options& options) {
        if (!options.recording.empty()) return recording.emplace(options).mixer;
        return options.mixer ? *options.mixer : silence;
    }
};

// `engine_` is built from `machine_` and `recorder_`, so both must stay declared before it. That
// order also destroys the engine before them.
Session::Session(const Options& options)
    : options_(options),
      machine_(std::make_unique<Machine>(options)),
      engine_({machine_->assets, machine_->mixer(options), machine_->saveFile, recorder_, recorder_,
               [frame = options.frame](const std::string&) { return std::make_unique<FixedView>(frame); }},
              options.seed) {}

// Defined here because destroying the `unique_ptr` needs the complete `Machine`.
Session::~Session() = default;

void Session::answer(const std::string& method, std::optional<std::string> text) {
    recorder_.setAnswer(method, std::move(text));
}

void Session::launch() {
    if (isLaunched()) return;
    // Set before the first frame, since `frame()` returns at once while there is no application.
    application_ = game::makeApplication();
    application_->launch();
    frame();
}

// Launches first if need be, so the first call may run two frames and later ones run one.
void Session::openLevel(int id) {
    launch();
    game::openLevelScene(id);
    frame();
}

void Session::frame() {
    if (!isLaunched()) return;
    // The clock moves before the tick, so the tick sees its own frame's time. Dividing the frame
    // count avoids the drift of adding up sixtieths: frame 90 is exactly 1.5 seconds.
    recorder_.now = static_cast<double>(++frames_) / kFramesPerSecond;
    engine_.tick();
    if (machine_->recording) machine_->recording->frame(frames_);
}

void Session::wait(double seconds) {
    // Rounds to the nearest whole frame: 0.02 seconds is 1.2 frames and runs one, while 0.005 runs
    // none.
    for (long left = std::lround(seconds * kFramesPerSecond); left > 0; --left) frame();
}

void Session::down(Vec2 point) {
    if (!finger_) engine_.director.touchDown(*(finger_ = point));
    frame();
}

bool Session::fingerIsHeard() const {
    const Scene* running = engine_.director.runningScene();
    return finger_ && running && running->followsTouch();
}

void Session::move(Vec2 point) {
    if (finger_) engine_.director.touchMove(*(finger_ = point));
    frame();
}

void Session::up() {
    // Empties `finger_` and tells whether it was set, so each touch is lifted only once.
    if (std::exchange(finger_, std::nullopt)) engine_.director.touchUp();
    frame();
}

void Session::releaseBackKey() {
    engine_.director.releaseKey(Key::back);
    frame();
}

void Session::reward(game::RewardEvent event) {
    game::postRewardEvent(event);
    frame();
}

std::string Session::sceneName() const {
    const Scene* scene = engine_.director.runningScene();
    return scene ? scene->name() : "";
}

std::vector<Event> Session::takeEvents() {
    return std::exchange(recorder_.events, {});
}

Stats Session::stats() const {
    Stats stats{.voices = static_cast<int>(engine_.audio.voices().size()), .textureBytes = Texture::liveBytes()};
    // Covers all the scenes the director lists, not just the running one. Timers are counted on
    // layers alone, hence the cast.
    for (Scene* scene : engine_.director.scenes()) {
        scene->forEach([&](Node& node) {
            ++stats.nodes;
            stats.actions += node.actionCount();
            if (auto* layer = dynamic_cast<Layer*>(&node)) stats.timers += layer->timers().count();
        });
    }
    return stats;
}

platform::Offscreen& Session::screen() {
    // Made at the first drawing, so a session that never draws needs no GL.
    if (!machine_->screen) machine_->screen.emplace(options_.frame);
    return *machine_->screen;
}

void Session::draw() {
    screen().draw(engine_.director.draw());
}

Image Session::pixels() {
    draw();
    return screen().pixels();
}

bool Session::shot(const std::filesystem::path& file) {
    draw();
    return screen().savePng(file);
}

FrameTimes Session::bench(int frames, const std::function<void()>& step, const std::function<void()>& prepare) {
    std::vector<double> whole;
    std::vector<double> logic;
    std::vector<double> floor;
    // Fetched before the loop so that creating the renderer is not timed.
    platform::Offscreen& target = screen();
    for (int count = 0; count < frames; ++count) {
        if (prepare) prepare();
        const DrawList* list = nullptr;
        logic.push_back(millisecondsOf([&] {
            step();
            list = &engine_.director.draw();
        }));
        // The whole frame is logic plus drawing: 2 ms and 3 ms count as 5. The floor is timed
        // apart and not added.
        whole.push_back(logic.back() + millisecondsOf([&] { target.draw(*list); }));
        floor.push_back(millisecondsOf([&] { target.drawFloor(); }));
    }
    // Taking the maximum of an empty range is undefined, so a bench of no frames reports zero.
    return {median(whole), median(logic), median(floor), whole.empty() ? 0 : std::ranges::max(whole)};
}

}  // namespace drive
