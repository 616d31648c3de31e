#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/platform.h"
#include "platform/sdl/limiter.h"

namespace platform {

class Mp3Stream;
class Subsystem;

/// Plays the MP3s of one folder. SDL2_mixer's own channels want a sound decoded whole, which for one long tune is
/// 20 MB and many frames' time. So sounds stay as they are on disk, and each voice decodes only what is due.
class SdlMixer final : public engine::Mixer {
public:
    /// What it mixes: 16-bit samples, two a frame.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    /// A sound that is stopped or paused fades out over 10 ms, since a cut mid-wave clicks, and one that is resumed
    /// fades in as fast.
    static constexpr std::size_t kFadeFrames = 441;

    explicit SdlMixer(std::filesystem::path folder);
    ~SdlMixer() override;

    /// A sound card can be slow to wake, so the caller picks the moment; sounds played before it wait for it.
    /// Without a device it says so in the log, and stays silent.
    void openDevice();

    /// Mixes the samples that are due next, for a recording made on the game's own clock. Not with a device open.
    void render(std::span<std::int16_t> output) { mix(output); }
    /// How far the sum of the last sample rendered was turned down to keep it under full scale: 1 for not at all.
    double limiterGain() const { return limiter_.gain(); }

    void preload(const std::string& file) override { bytesOf(file); }
    void play(engine::AudioId id, const std::string& file, bool loop, float volume) override;
    void pause(engine::AudioId id) override;
    void resume(engine::AudioId id) override;
    void stop(engine::AudioId id) override;

private:
    enum class Device { notYet, open, none };

    /// One sound as it is heard. The same sound started again within a few milliseconds of itself would double its
    /// loudness and little else, so it is heard once, for every id that started it, while any of them is playing.
    struct Voice {
        /// Returns how many samples it wrote, which is fewer than asked for once the sound is over.
        std::size_t read(std::span<std::int16_t> samples);

        bool isWanted() const { return playing > 0 && !isStopping; }
        /// Paused, and faded out.
        bool isIdle() const { return !isWanted() && fade == 0; }
        /// Whether starting that sound now would start it again.
        bool isJustStarted(std::string_view sound, bool loops) const;

        std::string_view bytes;
        bool loop = false;
        float volume = 1;
        int ids = 1;      ///< that started it and are not stopped
        int playing = 1;  ///< of those, not paused
        bool isStopping = false;
        std::size_t fade = kFadeFrames;  ///< how far it has faded in, out of kFadeFrames
        std::size_t position = 0;
        std::size_t heardFrames = 0;        ///< since it started, every loop counted
        std::unique_ptr<Mp3Stream> stream;  ///< only while it is heard, since paused loops can pile up
    };

    /// What the game's id stands for.
    struct Player {
        std::uint64_t voice;
        bool paused = false;
    };

    const std::string& bytesOf(const std::string& file);
    /// Runs on the audio thread.
    void mix(std::span<std::int16_t> output);
    /// Adds what the voice has next to the sum, decoding into `scratch`, and tells whether it is over.
    bool addTo(Voice& voice, std::span<std::int16_t> scratch);
    /// One of the ids that a voice plays for is paused or stopped.
    static void onePlayingLess(Voice& voice);

    std::filesystem::path folder_;
    std::map<std::string, std::string> files_;
    std::unique_ptr<Subsystem> audio_;
    Device device_ = Device::notYet;

    std::mutex mutex_;  ///< guards all below
    /// In the order they started.
    std::map<std::uint64_t, Voice> voices_;
    std::uint64_t voicesStarted_ = 0;
    std::map<engine::AudioId, Player> players_;
    std::vector<Voice> stopping_;  ///< stopped, and fading out: their ids may already be in use again
    std::vector<float> sum_;
    Limiter limiter_{kChannels};
};

}  // namespace platform
