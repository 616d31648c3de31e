/*
 * Gives each sound an id and follows it as a voice, which advance() counts down by the frame's
 * seconds, while the mixer hears of a pause or resume only when it changes what can be heard.
 * Starts and controls reach the journal before anything else, even when the id names no voice. A
 * voice leaves the list when it is stopped or, unless it loops, when its time is up.
 */
#include "engine/audio.h"

#include "engine/engine.h"

namespace engine {

std::optional<double> Audio::lengthOf(const std::string& file) {
    // A new entry starts empty and stays so if loading fails, so the reader is asked about a file
    // just once.
    const auto [entry, isNew] = lengths_.try_emplace(file);
    if (isNew) entry->second = assets().soundLength(file);
    if (!entry->second) reportMissing(file);
    return entry->second;
}

AudioId Audio::start(const std::string& file, bool loop, float volume) {
    const AudioId id = ++lastId_;
    journal_.soundPlayed(file, id, loop, volume);
    const auto length = lengthOf(file);
    if (length) mixer_.play(id, file, loop, volume);
    // A missing file still gets an id and a voice of 0 seconds: the next advance() drops it,
    // unless it loops.
    voices_.push_back({id, file, loop, length.value_or(0)});
    return id;
}

AudioId Audio::playTap(const std::string& file, float volume) {
    const AudioId id = play(file, volume);
    voices_.back().isTapOfThisFrame = true;
    return id;
}

Audio::Voice* Audio::find(AudioId id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    return found == voices_.end() ? nullptr : &*found;
}

void Audio::change(Voice& voice, bool paused, bool held) {
    const bool wasHeard = voice.isHeard();
    voice.paused = paused;
    voice.held = held;
    // A voice both paused and held stays silent when one flag clears, so the mixer is not called.
    if (wasHeard && !voice.isHeard()) mixer_.pause(voice.id);
    if (!wasHeard && voice.isHeard()) mixer_.resume(voice.id);
}

void Audio::pause(AudioId id) {
    journal_.audioControlled("pause", id);
    if (Voice* voice = find(id)) change(*voice, true, voice->held);
}

void Audio::resume(AudioId id) {
    journal_.audioControlled("resume", id);
    // This clears the hold too, so one sound can come back after pauseAll().
    if (Voice* voice = find(id)) change(*voice, false, false);
}

void Audio::stop(AudioId id) {
    journal_.audioControlled("stop", id);
    mixer_.stop(id);
    std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

void Audio::pauseAll() {
    journal_.audioControlled("pause-all", {});
    for (Voice& voice : voices_) {
        if (!voice.isTapOfThisFrame) change(voice, voice.paused, true);
    }
}

void Audio::resumeAll() {
    journal_.audioControlled("resume-all", {});
    for (Voice& voice : voices_) change(voice, voice.paused, false);
}

void Audio::stopAll() {
    journal_.audioControlled("stop-all", {});
    for (const Voice& voice : voices_) {
        if (!voice.isTapOfThisFrame) mixer_.stop(voice.id);
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.isTapOfThisFrame; });
}

bool Audio::isLooping(AudioId id) const {
    return std::ranges::any_of(voices_, [id](const Voice& voice) { return voice.id == id && voice.loop; });
}

void Audio::advance(double seconds) {
    if (!toPreload_.empty()) {
        if (lengthOf(toPreload_.front())) mixer_.preload(toPreload_.front());
        toPreload_.pop_front();
    }
    for (Voice& voice : voices_) {
        // Silent voices keep their time. A sound of 1 second at 0.25 a frame goes in its fourth
        // heard frame.
        if (voice.isHeard()) voice.secondsLeft -= seconds;
        voice.isTapOfThisFrame = false;
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

}  // namespace engine
