#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/sdl/read_file.h"
#include "platform/sdl/sdl_mixer.h"
#include "process.h"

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

    std::filesystem::path path(const char* file) const { return folder.path() / file; }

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
    joined.insert(joined.end(), heard[1].begin(), heard[1].end() - platform::SdlMixer::kFadeFrames);
    EXPECT_GT(joined.size(), 4u * kToneLength);
    EXPECT_THAT(levels(joined), areAll(1));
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
    const double steepest = kLoudness * 2 * std::numbers::pi / kPeriod;
    for (std::size_t index = heard.size() - 3 * platform::SdlMixer::kFadeFrames; index + 1 < heard.size(); ++index) {
        ASSERT_LE(std::abs(heard[index + 1] - heard[index]), 1.2 * steepest)
            << "at " << index << " of " << heard.size();
    }
}

TEST_F(Mixer, HasAVoiceForEverySoundWhateverIsPausedOrBroken) {
    std::ofstream(path("corrupt.mp3")) << "not a sound";
    int id = 0;
    for (const char* file : {"corrupt.mp3", "missing.mp3"}) mixer.play(++id, file, true, 1);
    for (int count = 0; count < 2000; ++count) {
        mixer.play(++id, "tone.mp3", true, 1);
        mixer.pause(id);
    }
    for (int count = 0; count < 50; ++count) mixer.play(++id, "tone.mp3", false, 0.04f);
    mixer.openDevice();
    listen(2 * kToneLength);

    ASSERT_THAT(sounds(), testing::ElementsAre(testing::SizeIs(kToneLength)));
    EXPECT_THAT(levels(sounds()[0]), areAll(2));
}

TEST_F(Mixer, ClipsASumThatIsTooLoud) {
    for (int id = 1; id <= 5; ++id) mixer.play(id, "tone.mp3", false, 1);
    mixer.openDevice();
    listen(2 * kToneLength);

    const Samples heard = sounds().at(0);
    EXPECT_EQ(heard.at(10 * kPeriod), INT16_MAX);
    EXPECT_EQ(heard.at(10 * kPeriod + kPeriod / 2), INT16_MIN);
}

}  // namespace
}  // namespace desktop
