/*
 * Mixes MP3 voices for the game, which names them by id, either in SDL_mixer's music callback or
 * on request. The game's calls change voices and players under a mutex, and mix() takes the same
 * mutex to decode, fade and sum each voice before the limiter writes the output. Several ids can
 * share one voice, so a voice counts its ids and those that are not paused. Voices point into the
 * cached file contents, which are never changed or dropped while the mixer lives.
 */
#include "platform/sdl/sdl_mixer.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/engine.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/sdl/read_file.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms
/// A sound started again sooner than this after itself is heard as the same onset, only louder.
constexpr std::size_t kTogetherFrames = 220;  // 5 ms
static_assert(SdlMixer::kRate == Mp3Stream::kRate && SdlMixer::kChannels == Mp3Stream::kChannels);

}  // namespace

SdlMixer::SdlMixer(std::filesystem::path folder) : folder_(std::move(folder)) {}

SdlMixer::~SdlMixer() {
    if (device_ != Device::open) return;
    // Unhooks the callback first, since it uses members that are about to go.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlMixer::openDevice() {
    if (device_ != Device::notYet) return;
    audio_ = std::make_unique<Subsystem>(SDL_INIT_AUDIO);
    // The final 0 allows no change of format, so SDL converts for the device and the callback gets
    // the samples that mix() expects.
    if (!*audio_ ||
        Mix_OpenAudioDevice(Mp3Stream::kRate, AUDIO_S16SYS, Mp3Stream::kChannels, kBufferFrames, nullptr, 0) != 0) {
        engine::log("audio", std::string("no device, so the game is silent (") + SDL_GetError() + ')');
        device_ = Device::none;
        voices_.clear();
        players_.clear();
        return;
    }
    device_ = Device::open;
    const auto fill = [](void* self, Uint8* buffer, int bytes) {
        static_cast<SdlMixer*>(self)->mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
    };
    Mix_HookMusic(fill, this);
}

const std::string& SdlMixer::bytesOf(const std::string& file) {
    const auto [entry, isNew] = files_.try_emplace(file);
    // A file that cannot be read is cached as empty, so the disk is not tried again.
    if (isNew) entry->second = readFile(folder_ / file);
    return entry->second;
}

bool SdlMixer::Voice::isJustStarted(std::string_view sound, bool loops) const {
    // The address identifies the sound, as each file has one cached string. Time is counted in
    // frames heard: a mix of 100 leaves a voice open to joining, one of 1024 does not. Before any
    // mixing, the count stays at 0.
    return bytes.data() == sound.data() && loop == loops && isWanted() && heardFrames < kTogetherFrames;
}

void SdlMixer::play(engine::AudioId id, const std::string& file, bool loop, float volume) {
    if (device_ == Device::none) return;
    // Comes before the lock, so that the audio thread never waits for the disk.
    const std::string_view bytes = bytesOf(file);
    const std::lock_guard lock(mutex_);
    // An id that is still in use keeps its sound, and the new call does nothing.
    if (players_.contains(id)) return;
    const auto same =
        std::ranges::find_if(voices_, [&](const auto& entry) { return entry.second.isJustStarted(bytes, loop); });
    if (same == voices_.end()) {
        voices_.emplace(++voicesStarted_, Voice{.bytes = bytes, .loop = loop, .volume = volume, .stream = nullptr});
        players_.emplace(id, Player{voicesStarted_});
        return;
    }
    Voice& voice = same->second;
    ++voice.ids;
    ++voice.playing;
    // The shared voice is as loud as its loudest start, not the sum of them.
    voice.volume = std::max(voice.volume, volume);
    players_.emplace(id, Player{same->first});
}

void SdlMixer::onePlayingLess(Voice& voice) {
    // One that has not been heard yet has nothing to fade.
    if (--voice.playing == 0 && !voice.stream) voice.fade = 0;
}

void SdlMixer::pause(engine::AudioId id) {
    const std::lock_guard lock(mutex_);
    const auto found = players_.find(id);
    // A second pause must not count the id out twice, or `playing` would no longer match the
    // players.
    if (found == players_.end() || found->second.paused) return;
    found->second.paused = true;
    onePlayingLess(voices_.at(found->second.voice));
}

void SdlMixer::resume(engine::AudioId id) {
    const std::lock_guard lock(mutex_);
    const auto found = players_.find(id);
    if (found == players_.end() || !found->second.paused) return;
    found->second.paused = false;
    ++voices_.at(found->second.voice).playing;
}

void SdlMixer::stop(engine::AudioId id) {
    const std::lock_guard lock(mutex_);
    const auto found = players_.find(id);
    if (found == players_.end()) return;
    const Player player = players_.extract(found).mapped();
    const auto entry = voices_.find(player.voice);
    // A paused id was already counted out by pause().
    if (!player.paused) onePlayingLess(entry->second);
    if (--entry->second.ids > 0) return;
    Voice voice = std::move(voices_.extract(entry).mapped());
    // Only a voice that is being heard has a wave to cut.
    if (!voice.stream || voice.isIdle()) return;
    // The voice leaves the map, so its id is free at once, and mix() plays out the fade from
    // `stopping_`.
    voice.isStopping = true;
    stopping_.push_back(std::move(voice));
}

std::size_t SdlMixer::Voice::read(std::span<std::int16_t> samples) {
    if (!stream) {
        stream = std::make_unique<Mp3Stream>(bytes);
        // The stream is dropped while a voice is paused, so a new one picks up at the remembered
        // sample.
        stream->seek(position);
    }
    std::size_t done = 0;
    while (true) {
        const std::size_t count = stream->read(samples.subspan(done));
        done += count;
        position += count;
        // Still at 0 after a read means there is nothing to play, and a loop would never end.
        // Otherwise a loop of 1000 samples fills 2400 as 1000, 1000 and 400.
        const bool isEmpty = position == 0;
        if (done == samples.size() || !loop || isEmpty) return done;
        stream->seek(position = 0);
    }
}

bool SdlMixer::addTo(Voice& voice, std::span<std::int16_t> scratch) {
    if (voice.isIdle()) return voice.isStopping;
    constexpr std::size_t kChannels = Mp3Stream::kChannels;
    const bool fadesOut = !voice.isWanted();
    // Reads no more than the fade can use: a full fade of 441 frames takes 882 samples. This also
    // keeps `fade` from dropping below 0.
    const std::size_t wanted = fadesOut ? std::min(scratch.size(), voice.fade * kChannels) : scratch.size();
    const std::size_t count = voice.read(scratch.first(wanted));
    voice.heardFrames += count / kChannels;
    for (std::size_t start = 0; start < count; start += kChannels) {
        if (fadesOut) {
            --voice.fade;
        } else if (voice.fade < kFadeFrames) {
            ++voice.fade;
        }
        const float gain = voice.volume * float(voice.fade) / kFadeFrames;
        for (std::size_t index = start; index < start + kChannels; ++index) sum_[index] += scratch[index] * gain;
    }
    if (voice.isIdle()) voice.stream.reset();
    // A paused voice gets all it wanted and so is kept; one that ran out, or has finished
    // stopping, is over.
    return count < wanted || (voice.isStopping && voice.isIdle());
}

void SdlMixer::mix(std::span<std::int16_t> output) {
    const std::lock_guard lock(mutex_);
    sum_.assign(output.size(), 0);
    // Until the sum is complete, the output serves to decode into.
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        if (!addTo(entry->second, output)) {
            ++entry;
            continue;
        }
        // Players go before their voice, while its number can still be read, so no id is left
        // pointing at a missing voice.
        std::erase_if(players_, [&](const auto& player) { return player.second.voice == entry->first; });
        entry = voices_.erase(entry);
    }
    std::erase_if(stopping_, [&](Voice& voice) { return addTo(voice, output); });
    limiter_.apply(sum_, output);
}

}  // namespace platform
