#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace drive {

using namespace engine;

/// One thing that the game did.
struct Event {
    enum class Kind { sound, audio, host, screen, store, scene, missing };

    double t = 0;
    Kind kind = Kind::sound;
    std::string name;  ///< the file, audio command, Java method, screen, key or scene
    std::optional<AudioId> id = {};
    bool loop = false;
    float volume = 0;
    std::vector<Host::Argument> arguments = {};
    StoredValue value = {};
};

/// Stands in for the host, and notes all that the game does.
class Recorder final : public Journal, public Host {
public:
    /// Without a text, the method cannot be found.
    void setAnswer(const std::string& method, std::optional<std::string> text) { answers_[method] = std::move(text); }

    Answer callStatic(const Method& method, std::span<const Argument> arguments) override;
    void startAnalytics() override {}
    void setCurrentScreen(const std::string& screenName, const std::string& className) override;

    void soundPlayed(const std::string& file, AudioId id, bool loop, float volume) override;
    void audioControlled(const char* command, std::optional<AudioId> id) override;
    void valueStored(const std::string& key, StoredValue value) override;
    void sceneShown(const std::string& name) override;
    void assetMissing(const std::string& name) override;

    double now = 0;
    std::vector<Event> events;

private:
    Event& note(Event::Kind kind, const std::string& name);

    /// To begin with, what the desktop host answers.
    std::map<std::string, std::optional<std::string>> answers_{
        {"isOpenFromList", "0"}, {"isLoadinterstitialAd", "YES"}, {"isIconLoaded", "NO"}, {"bannerHeight", "0"}};
};

}  // namespace drive
