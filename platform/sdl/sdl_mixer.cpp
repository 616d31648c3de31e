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
static_assert(SdlMixer::kRate == Mp3Stream::kRate && SdlMixer::kChannels == Mp3Stream::kChannels);

}  // namespace

SdlMixer::SdlMixer(std::filesystem::path folder) : folder_(std::move(folder)) {}

SdlMixer::~SdlMixer() {
    if (device_ != Device::open) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlMixer::openDevice() {
    if (device_ != Device::notYet) return;
    audio_ = std::make_unique<Subsystem>(SDL_INIT_AUDIO);
    if (!*audio_ ||
        Mix_OpenAudioDevice(Mp3Stream::kRate, AUDIO_S16SYS, Mp3Stream::kChannels, kBufferFrames, nullptr, 0) != 0) {
        engine::log("audio", std::string("no device, so the game is silent (") + SDL_GetError() + ')');
        device_ = Device::none;
        voices_.clear();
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
    if (isNew) entry->second = readFile(folder_ / file);
    return entry->second;
}

void SdlMixer::play(engine::AudioId id, const std::string& file, bool loop, float volume) {
    if (device_ == Device::none) return;
    Voice voice{.bytes = bytesOf(file), .loop = loop, .volume = volume, .stream = nullptr};
    const std::lock_guard lock(mutex_);
    voices_.emplace(id, std::move(voice));
}

void SdlMixer::pause(engine::AudioId id) {
    const std::lock_guard lock(mutex_);
    if (const auto found = voices_.find(id); found != voices_.end()) {
        found->second.paused = true;
        found->second.stream.reset();
    }
}

void SdlMixer::resume(engine::AudioId id) {
    const std::lock_guard lock(mutex_);
    if (const auto found = voices_.find(id); found != voices_.end()) found->second.paused = false;
}

void SdlMixer::stop(engine::AudioId id) {
    const std::lock_guard lock(mutex_);
    const auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice voice = std::move(voices_.extract(found).mapped());
    // Only a voice that is being heard has a wave to cut.
    if (!voice.stream) return;
    voice.isStopping = true;
    voice.fadeLeft = kFadeFrames;
    stopping_.push_back(std::move(voice));
}

std::size_t SdlMixer::Voice::read(std::span<std::int16_t> samples) {
    if (!stream) {
        stream = std::make_unique<Mp3Stream>(bytes);
        stream->seek(position);
    }
    std::size_t done = 0;
    while (true) {
        const std::size_t count = stream->read(samples.subspan(done));
        done += count;
        position += count;
        const bool isEmpty = position == 0;
        if (done == samples.size() || !loop || isEmpty) return done;
        stream->seek(position = 0);
    }
}

bool SdlMixer::addTo(Voice& voice, std::span<std::int16_t> scratch) {
    if (voice.paused) return false;
    constexpr std::size_t kChannels = Mp3Stream::kChannels;
    const std::size_t wanted = voice.isStopping ? std::min(scratch.size(), voice.fadeLeft * kChannels) : scratch.size();
    const std::size_t count = voice.read(scratch.first(wanted));
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t frame = index / kChannels;
        const float fade = voice.isStopping ? float(voice.fadeLeft - frame) / kFadeFrames : 1;
        sum_[index] += scratch[index] * voice.volume * fade;
    }
    if (voice.isStopping) voice.fadeLeft -= count / kChannels;
    return count < wanted || (voice.isStopping && voice.fadeLeft == 0);
}

void SdlMixer::mix(std::span<std::int16_t> output) {
    const std::lock_guard lock(mutex_);
    sum_.assign(output.size(), 0);
    // Until the sum is complete, the output serves to decode into.
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        entry = addTo(entry->second, output) ? voices_.erase(entry) : std::next(entry);
    }
    std::erase_if(stopping_, [&](Voice& voice) { return addTo(voice, output); });
    std::ranges::transform(sum_, output.begin(),
                           [](float sample) { return std::int16_t(std::clamp<float>(sample, INT16_MIN, INT16_MAX)); });
}

}  // namespace platform
