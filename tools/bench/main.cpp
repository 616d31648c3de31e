// Every figure is set against a yardstick measured in the same run, so that the table means the same on any machine.

#include <unistd.h>

#include <cstdio>

#include "engine/particles.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/heap.h"
#include "platform/sdl/sdl_mixer.h"
#include "scenes/common/activity.h"
#include "tools/bench/child.h"
#include "tools/drive/inspect.h"
#include "tools/drive/player.h"
#include "tools/drive/scratch_folder.h"
#include "tools/drive/timing.h"

namespace bench {
namespace {

using namespace drive;
using game::MaxLevel;

constexpr double kLogicBudget = 0.3;  // ms
constexpr double kSplashSeconds = 4;  // no child gets past it before its preloading is done
constexpr const char* kFullScreenPicture = "baby_born_background_princess.png";

// Prints one line of the table. A row holds while measured / yardstick is at most mostRatio: 12
// against 5 is 2.4, which passes a limit of 3. A miss is only marked in the table and does not
// change the exit status.
void row(const std::string& what, double measured, double yardstick, const char* unit, double mostRatio) {
    const double ratio = measured / yardstick;
    std::printf("%-46s %9.3f %9.3f %-5s %6.2f %6.2f  %s\n", what.c_str(), measured, yardstick, unit, ratio, mostRatio,
                ratio <= mostRatio ? "" : "MISSED");
    // Shows each row as soon as it is known, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

// The median keeps a single slow run from moving the figure.
double medianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return median(values);
}

// A steady load for the crowded scene: a full-screen picture, 150 turning apples, and particle
// effects that are renewed as they die away. topUp() works from the number that count() found
// last, so the two must take turns.
struct Crowd final : Layer {
    Crowd() {
        game::place(this, {kFullScreenPicture, game::kScreenCentre});
        for (int count = 0; count < 150; ++count) {
            game::place(this, {"apple.png", {chance().real(50, 700), chance().real(50, 950)}})
                ->run(forever(rotateBy(1, 90)));
        }
    }

    /// Counts the live particles, which is the benchmark's own business and not the game's.
    void count() {
        alive_ = 0;
        forEach([&](Node& node) {
            if (const auto* effect = dynamic_cast<const Particles*>(&node)) alive_ += effect->liveCount();
        });
    }

    /// Keeps at least a thousand particles alive, as last counted.
    void topUp() {
        // Each new effect is reckoned as 50 particles until the next count. From 0 this adds 24
        // effects, from 1130 it adds two.
        for (; alive_ < 1200; alive_ += 50) {
            game::place<Particles>(this, {"Gen_Par.plist", game::kScreenCentre})->removeWhenFinished();
        }
    }

private:
    int alive_ = 0;
};

void crowdedScene() {
    Session session;
    session.launch();
    director().runScene(Scene::of<Crowd>("Crowd"));
    session.frame();
    const auto crowd = []() -> Crowd& { return dynamic_cast<Crowd&>(director().runningScene()->layer()); };
    // Topping up belongs to the benched step, while counting is handed over as a separate
    // callback.
    const FrameTimes times = session.bench(
        240,
        [&] {
            crowd().topUp();
            session.frame();
        },
        [&] { crowd().count(); });
    // With a limit of 1, the yardstick is the budget itself: the logic may take up to 0.3 ms, and
    // the draw calls below may number up to 5.
    row("150 sprites and 1,000 particles: logic", times.logic, kLogicBudget, "ms", 1);
    row("150 sprites and 1,000 particles: draw calls", double(director().draw().batches().size()), 5, "", 1);
}

/// Plays a level, and draws a burst of frames at each half second for which `wanted` holds.
std::vector<std::pair<int, FrameTimes>> sample(int level, int frames, const std::function<bool(int)>& wanted) {
    constexpr int kFramesAMoment = 30;
    constexpr int kMomentsOfCheering = 12;
    Session session;
    Player player(session);
    session.launch();
    session.wait(kSplashSeconds);
    session.openLevel(level);
    std::vector<std::pair<int, FrameTimes>> samples;
    // The play ends after twelve moments that closed with a live Next button, which is six seconds
    // of cheering. Earlier moments do not count towards it.
    for (int moment = 0, cheered = 0; cheered < kMomentsOfCheering; ++moment) {
        const int drawn = wanted(moment) ? frames : 0;
        // The benched frames are part of the play, and the next line fills the moment up to 30: 5
        // and 25 in a survey, 30 and 0 in a careful pass. So a moment's number means the same
        // stretch of play in both. Hence `frames` must not exceed 30.
        if (drawn > 0) samples.emplace_back(moment, session.bench(drawn, [&] { player.step(); }));
        for (int left = kFramesAMoment - drawn; left > 0; --left) player.step();
        // Gives null while the running screen is not an Activity, and such a moment counts as not
        // cheered.
        const auto* activity = dynamic_cast<const game::Activity*>(&director().runningScene()->layer());
        if (activity && activity->liveNextButton()) ++cheered;
    }
    return samples;
}

// Measures the heaviest moments of a level by playing it twice. Load is the frame time in floors
// rather than in milliseconds, so moments are ranked by what they cost beyond the machine's own
// minimum.
void levelAtItsBusiest(int level) {
    const auto load = [](const auto& sample) { return sample.second.frame / sample.second.floor; };
    // A quick survey finds the candidates, and a second play measures them with care.
    auto survey = sample(level, 5, [](int) { return true; });
    std::ranges::sort(survey, std::greater{}, load);
    // Only ever shortens the list, since a play lasts at least twelve moments and the survey
    // samples each one.
    survey.resize(5);
    const auto busiest = sample(level, 30, [&](int moment) {
        return std::ranges::any_of(survey, [moment](const auto& sample) { return sample.first == moment; });
    });

    const auto [moment, times] = std::ranges::max(busiest, {}, load);
    // The heaviest logic may fall in another moment than the heaviest frame, so it is looked for
    // on its own.
    const double logic =
        std::ranges::max(busiest, {}, [](const auto& sample) { return sample.second.logic; }).second.logic;
    const std::string name = "level " + std::to_string(level);
    // Two moments make a second, and the division drops the half: moment 25 is shown as 12 s.
    row(name + " at its busiest (" + std::to_string(moment / 2) + " s): frame", times.frame, times.floor, "ms", 3);
    row(name + " at its busiest: logic", logic, kLogicBudget, "ms", 1);
}

void openingLevels() {
    platform::FileAssets files(sourceAssets());
    // The yardstick is the decoding of one full-screen picture, so a level may take as long to
    // open as five of them.
    const double decoding = medianOf(15, [&] { return millisecondsOf([&] { files.image(kFullScreenPicture); }); });
    Session session;
    session.launch();
    for (int level = 1; level <= MaxLevel; ++level) {
        const double opening = medianOf(15, [&] {
            // Each run starts from an empty scene, and the switch to it, with its frame, stays
            // outside the measured time.
            director().runScene(Scene::of<Layer>("Empty"));
            session.frame();
            return session.bench(1, [&] { session.openLevel(level); }).frame;
        });
        row("opening level " + std::to_string(level) + ", against one PNG", opening, decoding, "ms", 5);
    }
}

// Checks that a long drawing gets neither slower nor bigger. The first 240 frames of the same
// stroke are the yardstick for the last 240, with a tenth allowed on top.
void tenMinutesOfScribbling() {
    Session session;
    session.openLevel(5);
    Player(session).play(60);
    session.wait(2);
    // If the button is not on the screen, at() throws and the benchmark stops with a message.
    session.down(nodesShowing("Normal_Color_Thumb2.png").at(0)->screenBox().centre());
    session.up();

    float turn = 0;
    const auto scribble = [&] {
        turn += 0.07f;
        // The two sines run at different rates, so the stroke keeps wandering instead of retracing
        // one line. It stays within x 84 to 684 and y 328 to 888.
        session.move({384 + 300 * std::sin(turn), 608 + 280 * std::sin(turn * 0.37f)});
        // Events would otherwise pile up for ten minutes and be counted as memory of the drawing.
        session.takeEvents();
    };
    // The finger is never lifted after this, so all that follows is one stroke.
    session.down({384, 608});
    const FrameTimes fresh = session.bench(240, scribble);
    const double freshMemory = residentMiB();
    for (int left = 10 * 60 * Session::kFramesPerSecond; left > 0; --left) scribble();
    const FrameTimes later = session.bench(240, scribble);
    row("ten minutes of scribbling: frame, in floors", later.frame / later.floor, fresh.frame / fresh.floor, "", 1.1);
    row("ten minutes of scribbling: memory", residentMiB(), freshMemory, "MiB", 1.1);
}

double untilFirstPicture(const std::string& program) {
    return medianOf(9, [&] {
        // The constructor returns once the shell has reported its id, so starting the shell is not
        // timed. The child is killed at the end of each run, before the next one starts.
        Child child(program);
        return millisecondsOf([&] { child.awaitLine("first picture"); });
    });
}

/// From the splash round all nine levels, drawn and heard. It runs in a process of its own.
void playACycle() {
    platform::SdlMixer mixer(sourceAssets());
    mixer.openDevice();
    Session session({.mixer = &mixer});
    Player player(session);
    const auto playUntil = [&](const std::function<bool()>& done) {
        // Once play() reports a Next button, the extra wait moves time on, so that a condition
        // that depends on the clock can still come true.
        for (; !done(); session.draw()) session.wait(player.play(0.1) ? 0.1 : 0);
        session.takeEvents();
    };
    session.launch();
    playUntil([&] { return session.sceneName() == "MainScreen"; });
    session.openLevel(1);
    for (int level = 1; level <= MaxLevel; ++level) {
        playUntil([&] { return player.nextButton().has_value(); });
        // The deadline is fixed when the lambda is made, so this lets four seconds of cheering
        // pass.
        playUntil([&, cheered = session.now() + 4] { return session.now() > cheered; });
        // Throws if there is no Next button after ten seconds, which ends the cycle with an error
        // instead of a wrong figure.
        session.down(player.play(10).value());
        session.up();
        playUntil([&] { return session.sceneName() != "LoadingScreenPig"; });
    }
}

void startAndMemory() {
    // Lives until the end of the function, so all nine starts share one folder for their saves.
    const ScratchFolder saves;
    row("first picture, against a bare window", untilFirstPicture("tumblefern --save-dir " + saves.path().string()),
        untilFirstPicture("bare-window"), "ms", 2);

    // Both programs must still be running when their peaks are read below. If the bare window
    // peaks at 40 MiB, the cycle may reach 120.
    Child bare("bare-window");
    Child cycle("tumblefern-bench --cycle");
    bare.awaitLine("first picture");
    cycle.awaitLine("cycle played");
    row("peak memory, against a bare window + 80", cycle.peakMiB(), bare.peakMiB() + 80, "MiB", 1);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    platform::keepFreedMemory();  // as the game does
    if (argc > 1 && std::string_view(argv[1]) == "--cycle") {
        bench::playACycle();
        std::fputs("cycle played\n", stderr);
        // Stays alive so that the parent can read the peak memory, and ends when the parent's
        // Child kills it. The line above goes to stderr, which is not buffered, so the parent sees
        // it before this sleep.
        return pause();
    }
    std::printf("%-46s %9s %9s %-5s %6s %6s\n", "", "measured", "yardstick", "", "ratio", "most");
    bench::startAndMemory();
    bench::crowdedScene();
    bench::openingLevels();
    bench::tenMinutesOfScribbling();
    for (int level = 1; level <= game::MaxLevel; ++level) bench::levelAtItsBusiest(level);
    return 0;
} catch (const std::exception& error) {
    // Rows printed before the failure remain valid; only the rest of the table is absent.
    std::printf("The benchmark stopped: %s\n", error.what());
    return 1;
}
