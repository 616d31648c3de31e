#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/sdl/read_file.h"
#include "platform/sdl/sdl_mixer.h"
#include "process.h"
#include "tests/support/play.h"

namespace desktop {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int kPeriod = 100;
constexpr int kToneLength = 110 * kPeriod;  // fills neither whole MP3 frames nor whole buffers
constexpr double kLoudness = 10000;

double tone(std::size_t index) {
    return kLoudness * std::cos(2 * std::numbers::pi * double(index) / kPeriod);
}

/// How much of the tone, in its own phase, each period of the samples holds. A gap or a skip would shift the phase.
std::vector<double> levels(const Samples& samples) {
    std::vector<double> result(samples.size() / kPeriod);
    for (std::size_t index = 0; index < result.size() * kPeriod; ++index) {
        result[index / kPeriod] += samples[index] * tone(index) * 2 / (kLoudness * kLoudness * kPeriod);
    }
    return result;
}

auto areAll(double level) {
    return testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::DoubleNear(level, level / 10)));
}

/// How loud each period of the samples is, whatever its phase.
std::vector<double> amplitudes(const Samples& samples) {
    std::vector<double> result(samples.size() / kPeriod);
    for (std::size_t index = 0; index < result.size() * kPeriod; ++index) {
        result[index / kPeriod] += double(samples[index]) * samples[index];
    }
    for (double& amplitude : result) amplitude = std::sqrt(2 * amplitude / kPeriod) / kLoudness;
    return result;
}

/// Between `from` and `to`, no step from one sample to the next is steeper than the tone's own at that level, give or
/// take what the encoding adds at its seam. A cut mid-wave makes one of many times that.
void expectNoStep(const Samples& heard, std::size_t from, std::size_t to, double level = 1) {
    const double steepest = level * kLoudness * 2 * std::numbers::pi / kPeriod;
    for (std::size_t index = from; index + 1 < std::min(to, heard.size()); ++index) {
        ASSERT_LE(std::abs(heard[index + 1] - heard[index]), 1.5 * steepest)
            << "at " << index << " of " << heard.size();
    }
}

constexpr std::size_t kFade = platform::SdlMixer::kFadeFrames;

/// Listens to what SDL would have sent to the sound card.
class Mixer : public testing::Test {
protected:
    void SetUp() override {
        Samples samples;
        for (int index = 0; index < kToneLength; ++index) samples.push_back(std::int16_t(tone(index)));
        std::ofstream(path("tone.raw")).write(reinterpret_cast<const char*>(samples.data()), 2 * kToneLength);
        Process lame("lame -r -s 44.1 -m m -b 192 " + word(path("tone.raw")) + ' ' + word(path("tone.mp3")));
        ASSERT_EQ(lame.finish(), 0) << lame.output();

        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", path("mix.raw").c_str(), true);
    }

    std::filesystem::path path(const std::string& file) const { return folder.path() / file; }

    /// Another sound, which happens to be the same tone.
    std::string copyOfTone(int number) const {
        const std::string file = "tone-" + std::to_string(number) + ".mp3";
        copy_file(path("tone.mp3"), path(file), std::filesystem::copy_options::skip_existing);
        return file;
    }

    /// Waits until so many more samples of each channel have surely been mixed.
    void listen(std::size_t length) const {
        constexpr std::size_t kUnderWay = 4096;
        const auto wanted = file_size(path("mix.raw")) + 4 * (length + kUnderWay);
        ASSERT_TRUE(eventually([&] { return file_size(path("mix.raw")) >= wanted; }));
    }

    /// One channel of the recording, cut at its silences.
    std::vector<Samples> sounds(int channel = 0) const {
        const std::string bytes = platform::readFile(path("mix.raw"));
        const auto at = [&](std::size_t index) {
            std::int16_t sample = 0;
            if (4 * index + 4 <= bytes.size()) std::memcpy(&sample, &bytes[4 * index + 2 * channel], 2);
            return sample;
        };
        std::vector<Samples> result;
        bool wasSilent = true;
        for (std::size_t index = 0; index < bytes.size() / 4; ++index) {
            const bool isSilent = at(index) == 0 && (wasSilent || at(index + 1) == 0);
            if (wasSilent && !isSilent) result.emplace_back();
            if (!isSilent) result.back().push_back(at(index));
            wasSilent = isSilent;
        }
        return result;
    }

    drive::ScratchFolder folder;
    platform::SdlMixer mixer{folder.path()};
};

TEST_F(Mixer, PlaysASoundOnceInBothEarsAtItsVolume) {
    mixer.preload("tone.mp3");
    mixer.openDevice();
    mixer.play(1, "tone.mp3", false, 0.2f);
    listen(2 * kToneLength);
    mixer.resume(1);
    listen(0);

    ASSERT_THAT(sounds(), testing::ElementsAre(testing::SizeIs(kToneLength)));
    EXPECT_THAT(levels(sounds()[0]), areAll(0.2));
    EXPECT_EQ(sounds(0), sounds(1));
}

TEST_F(Mixer, ALoopHasNoGapAndGoesOnFromWhereItWasPaused) {
    mixer.play(1, "tone.mp3", true, 1);
    mixer.openDevice();
    listen(2 * kToneLength);
    mixer.pause(1);
    listen(kToneLength / 2);
    mixer.resume(1);
    listen(2 * kToneLength);
    mixer.stop(1);
    listen(0);
    const auto heard = sounds();
    listen(0);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(sounds(), heard) << "it was stopped";
    Samples joined = heard[0];
    joined.insert(joined.end(), heard[1].begin(), heard[1].end() - kFade);
    EXPECT_GT(joined.size(), 4u * kToneLength);
    // Apart from the fades round the pause, the tone goes on in its own phase.
    std::vector<double> joinedLevels = levels(joined);
    const std::size_t pausedAt = heard[0].size() / kPeriod;
    joinedLevels.erase(joinedLevels.begin() + long(pausedAt - kFade / kPeriod - 1),
                       joinedLevels.begin() + long(pausedAt + kFade / kPeriod + 2));
    EXPECT_THAT(joinedLevels, areAll(1));
}

TEST_F(Mixer, APausedSoundFadesOutAndAResumedOneFadesInWithoutAStep) {
    mixer.play(1, "tone.mp3", true, 1);
    mixer.openDevice();
    listen(kToneLength + kToneLength / 3);
    mixer.pause(1);
    listen(kToneLength / 2);
    mixer.resume(1);
    listen(kToneLength);
    mixer.pause(1);
    mixer.stop(1);  // paused and stopped at once: it still fades
    listen(0);

    // The tone itself starts on a peak, so only the pauses and the resume are looked at.
    std::vector<Samples> heard = sounds();
    ASSERT_EQ(heard.size(), 2u);
    for (Samples& sound : heard) sound.push_back(0);  // the silence after it
    heard[1].insert(heard[1].begin(), 0);             // and before the resume
    for (const Samples& sound : heard) expectNoStep(sound, sound.size() - 3 * kFade, sound.size());
    expectNoStep(heard[1], 0, 3 * kFade);

    const std::vector<double> resumed = amplitudes(heard[1]);
    ASSERT_GT(resumed.size(), 20u);
    EXPECT_LT(resumed.front(), 0.5) << "it faded in";
    EXPECT_LT(resumed.back(), 0.5) << "it faded out";
    EXPECT_THAT(std::vector(resumed.begin() + 10, resumed.end() - 10), areAll(1));
    EXPECT_LT(amplitudes(heard[0]).back(), 0.5) << "it faded out at the pause";
}

TEST_F(Mixer, AStoppedSoundFadesOutWithinAFewMillisecondsAndWithoutAStep) {
    mixer.play(1, "tone.mp3", true, 1);
    mixer.openDevice();
    listen(kToneLength + kToneLength / 3);
    mixer.stop(1);
    mixer.play(1, "tone.mp3", false, 0.5f);  // an id may be used again at once
    mixer.stop(1);
    listen(0);

    ASSERT_EQ(sounds().size(), 1u);
    Samples heard = sounds()[0];
    const std::vector<double> heardLevels = levels(heard);
    ASSERT_GT(heardLevels.size(), 20u);
    EXPECT_THAT(std::vector(heardLevels.end() - 20, heardLevels.end() - 10), areAll(1)) << "it was at full level";
    EXPECT_LT(heardLevels.back(), 0.5) << "it faded";

    // Towards the end, no step between samples, the last one into silence included, is steeper than the tone's own.
    heard.push_back(0);
    expectNoStep(heard, heard.size() - 3 * kFade, heard.size());
}

TEST_F(Mixer, HasAVoiceForEverySoundWhateverIsPausedOrBroken) {
    std::ofstream(path("corrupt.mp3")) << "not a sound";
    int id = 0;
    for (const char* file : {"corrupt.mp3", "missing.mp3"}) mixer.play(++id, file, true, 1);
    for (int count = 0; count < 2000; ++count) {
        mixer.play(++id, "tone.mp3", true, 1);
        mixer.pause(id);
    }
    for (int count = 0; count < 50; ++count) mixer.play(++id, copyOfTone(count), false, 0.04f);
    mixer.openDevice();
    listen(2 * kToneLength);

    ASSERT_THAT(sounds(), testing::ElementsAre(testing::SizeIs(kToneLength)));
    EXPECT_THAT(levels(sounds()[0]), areAll(2));
}

/// Renders 20 periods on the caller's clock, as a recording does, and says how loud each was, but for the first 8:
/// the limiter's look-ahead still gives out what came before, and a fade-in takes a few more.
std::vector<double> render(platform::SdlMixer& mixer, std::size_t frames = 20 * kPeriod) {
    Samples both(2 * frames);
    mixer.render(both);
    Samples left;
    for (std::size_t index = 0; index < both.size(); index += 2) left.push_back(both[index]);
    const std::vector<double> heard = amplitudes(left);
    return {heard.begin() + std::min<long>(8, long(heard.size())), heard.end()};
}

TEST_F(Mixer, ASoundStartedAgainAtOnceIsHeardOnceAtTheLouderVolumeWhileAnyOfItsIdsPlays) {
    mixer.play(1, "tone.mp3", true, 0.25f);
    mixer.play(2, "tone.mp3", true, 0.5f);
    EXPECT_THAT(render(mixer), areAll(0.5));
    mixer.stop(1);
    EXPECT_THAT(render(mixer), areAll(0.5)) << "the other id plays it still";
    mixer.pause(2);
    EXPECT_EQ(render(mixer).back(), 0) << "paused";
    mixer.resume(2);
    EXPECT_THAT(render(mixer), areAll(0.5)) << "resumed";
    mixer.stop(2);
    EXPECT_EQ(render(mixer).back(), 0) << "stopped";
}

TEST_F(Mixer, SoundsAreAddedUpUnlessTheSameOneStartsWithinAFewMilliseconds) {
    struct Case {
        const char* name;
        bool isSameFile;
        bool loops;
        std::size_t after;  // frames, whole periods of the tone so that the two are in phase
        double heard;
    };
    const Case cases[] = {
        {"again at once", true, true, 0, 0.25},
        {"again 4.5 ms later", true, true, 2 * kPeriod, 0.25},
        {"again 9 ms later", true, true, 4 * kPeriod, 0.5},
        {"another file", false, true, 0, 0.5},
        {"once, with the loop", true, false, 0, 0.5},
    };
    for (const Case& each : cases) {
        platform::SdlMixer fresh(folder.path());
        fresh.play(1, "tone.mp3", true, 0.25f);
        if (each.after > 0) render(fresh, each.after);
        fresh.play(2, each.isSameFile ? "tone.mp3" : copyOfTone(1), each.loops, 0.25f);
        EXPECT_THAT(render(fresh), areAll(each.heard)) << each.name;
    }
}

/// What a sum turned down to keep it under full scale may reach at most: 1 dB under full scale.
const double kMinusOneDbfs = INT16_MAX * std::pow(10, -1.0 / 20);

double peakOf(const Samples& samples) {
    double peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(double(sample)));
    return peak;
}

TEST_F(Mixer, TurnsASumThatIsTooLoudDownWholeAndNeverClipsIt) {
    // Five tones on top of a quiet one, which goes on alone: over three times full scale, and then half of it.
    mixer.play(1, "tone.mp3", true, 0.5f);
    for (int id = 2; id <= 6; ++id) mixer.play(id, copyOfTone(id), false, 1);
    mixer.openDevice();
    listen(3 * kToneLength);
    mixer.stop(1);
    listen(0);

    const Samples heard = sounds().at(0);
    EXPECT_THAT(heard, testing::Each(testing::AllOf(testing::Lt(INT16_MAX), testing::Gt(INT16_MIN))));
    EXPECT_LE(peakOf(heard), kMinusOneDbfs);
    EXPECT_GT(peakOf(heard), 0.97 * kMinusOneDbfs) << "it is turned down no further than it must be";

    // The stack is still a tone, as loud as the ceiling lets it be, not flattened at its peaks; and soon after it the
    // quiet one is as loud as it was made.
    const std::vector<double> heardLevels = levels(heard);
    constexpr long kStack = kToneLength / kPeriod;
    ASSERT_GT(heardLevels.size(), 3u * kStack);
    const double ceiling = kMinusOneDbfs / kLoudness;
    EXPECT_THAT(std::vector(heardLevels.begin() + 5, heardLevels.begin() + kStack - 5), areAll(ceiling));
    EXPECT_THAT(std::vector(heardLevels.begin() + 2 * kStack, heardLevels.begin() + 3 * kStack), areAll(0.5));
    // The five start and end on a peak, so their first and last waves are left out.
    expectNoStep(heard, kPeriod, kToneLength - kPeriod, ceiling);
    expectNoStep(heard, kToneLength + kPeriod, 2 * kToneLength - kPeriod, 0.5);
}

TEST(Limiter, TurnsDownAheadOfASuddenPeakGraduallyEnoughNotToClickAndHasItUnderTheCeilingByThen) {
    // A steady third of full scale, then at once three times full scale, then silence. Steady levels make the gain
    // plain to read off: it is what the quiet part comes out as, over its level.
    constexpr float kQuiet = 10000;
    constexpr std::size_t kPart = 4410;  // 100 ms
    std::vector<float> sum(2 * 3 * kPart, 0);
    std::fill(sum.begin(), sum.begin() + 2 * kPart, kQuiet);
    std::fill(sum.begin() + 2 * kPart, sum.begin() + 4 * kPart, 3 * 32768.0f);
    platform::Limiter limiter(2);
    std::vector<std::int16_t> output(sum.size());
    limiter.apply(sum, output);

    Samples left;
    for (std::size_t index = 0; index < output.size(); index += 2) left.push_back(output[index]);
    const auto onset = std::ranges::find_if(left, [&](std::int16_t sample) { return sample > kQuiet; });
    ASSERT_NE(onset, left.end());
    EXPECT_LE(peakOf(left), kMinusOneDbfs);
    EXPECT_GT(*onset, 0.97 * kMinusOneDbfs) << "it is turned down no further than it must be";
    // A whole cut, from full gain to none, may be made no faster than in 4 ms.
    const Samples beforeOnset(left.begin(), onset);
    int steepest = 0;
    for (std::size_t index = 1; index < beforeOnset.size(); ++index) {
        steepest = std::max(steepest, beforeOnset[index - 1] - beforeOnset[index]);
    }
    EXPECT_LE(steepest, kQuiet / 176 + 1);
    EXPECT_LT(beforeOnset.back(), 0.5 * kQuiet) << "it was turned down before the onset";
}

/// The game's own mixer, hearing a session on its clock as the driver's recording does: what the game starts in a frame
/// is heard from that frame's first sample. It keeps how far its limiter turned each sample down.
class Listener final : public engine::Mixer {
public:
    /// The game's clock. Sounds started before it is known are heard from the first sample.
    const drive::Session* session = nullptr;

    void preload(const std::string& file) override { mixer_.preload(file); }
    void play(engine::AudioId id, const std::string& file, bool loop, float volume) override {
        hearUntil(frame() - 1);
        mixer_.play(id, file, loop, volume);
    }
    void pause(engine::AudioId id) override {
        hearUntil(frame() - 1);
        mixer_.pause(id);
    }
    void resume(engine::AudioId id) override {
        hearUntil(frame() - 1);
        mixer_.resume(id);
    }
    void stop(engine::AudioId id) override {
        hearUntil(frame() - 1);
        mixer_.stop(id);
    }

    /// The limiter's gain for each sample of the frames run so far.
    const std::vector<double>& gains() {
        hearUntil(frame());
        return gains_;
    }

private:
    long frame() const { return session ? std::lround(session->now() * drive::Session::kFramesPerSecond) : 0; }

    void hearUntil(long frame) {
        std::int16_t sample[platform::SdlMixer::kChannels];
        const auto due =
            std::size_t(std::max(0L, frame) * platform::SdlMixer::kRate / drive::Session::kFramesPerSecond);
        while (gains_.size() < due) {
            mixer_.render(sample);
            gains_.push_back(mixer_.limiterGain());
        }
    }

    platform::SdlMixer mixer_{drive::sourceAssets()};
    std::vector<double> gains_;
};

/// How far, in decibels, the deepest of these gains turns the sound down.
double deepestCut(std::span<const double> gains) {
    return gains.empty() ? 0 : -20 * std::log10(std::ranges::min(gains));
}

TEST(GameMix, TheKitchensIngredientsSlideInWithoutTheWholeMixBeingTurnedDown) {
    Listener listener;
    drive::Play play({.mixer = &listener});
    listener.session = &play;
    play.openLevel(3);
    play.wait(1.5);

    EXPECT_EQ(std::ranges::count(play.sounds(), "woosh-03.mp3"), 5) << "each ingredient sounds as it slides in";
    EXPECT_LT(deepestCut(listener.gains()), 3);
}

}  // namespace
}  // namespace desktop
