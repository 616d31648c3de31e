/*
 * Appends what the game reports to one list of events, in the order of the calls, and answers
 * calls to Java methods from a table of texts. Each event is stamped with `now`, which nothing
 * here advances: whoever runs the recorder must set it.
 */
#include "tools/drive/recorder.h"

#include <sstream>

namespace drive {

// The reference holds only until the next event is added, which may move the whole list.
Event& Recorder::note(Event::Kind kind, const std::string& name) {
    return events.emplace_back(Event{now, kind, name});
}

Host::Answer Recorder::callStatic(const Method& method, std::span<const Argument> arguments) {
    const auto answer = answers_.find(method.name);
    // A method listed without a text fails before it is noted, so it leaves no event; one not
    // listed is noted, then gets an empty answer.
    if (answer != answers_.end() && !answer->second) return {};
    note(Event::Kind::host, method.name).arguments.assign(arguments.begin(), arguments.end());

    // A JNI signature ends in its return type: for "()I" the text "0" becomes the number 0, and
    // text that is no number also gives 0.
    const char returns = std::string_view(method.signature).back();
    if (answer == answers_.end() || returns == 'V') return {};
    if (returns != 'I') return *answer->second;
    int number = 0;
    std::istringstream(*answer->second) >> number;
    return number;
}

void Recorder::setCurrentScreen(const std::string& screenName, const std::string& /*className*/) {
    note(Event::Kind::screen, screenName);
}

void Recorder::soundPlayed(const std::string& file, AudioId id, bool loop, float volume) {
    events.push_back({now, Event::Kind::sound, file, id, loop, volume});
}

void Recorder::audioControlled(const char* command, std::optional<AudioId> id) {
    note(Event::Kind::audio, command).id = id;
}

void Recorder::valueStored(const std::string& key, StoredValue value) {
    note(Event::Kind::store, key).value = value;
}

void Recorder::sceneShown(const std::string& name) {
    note(Event::Kind::scene, name);
}

void Recorder::assetMissing(const std::string& name) {
    note(Event::Kind::missing, name);
}

}  // namespace drive
