#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace engine {

/// Plays sounds by file name. It follows them on the game's clock, so its answers are right with no device too.
/// Ids start at 1; one whose sound is over, and 0, are ignored everywhere.
class Audio {
public:
    struct Voice {
        AudioId id;
        std::string file;
        bool loop;
        double secondsLeft;
        bool paused = false;
        bool held = false;  ///< by pauseAll()
        bool isTapOfThisFrame = false;

        bool isHeard() const { return !paused && !held; }
    };

    Audio(Mixer& mixer, Journal& journal) : mixer_(mixer), journal_(journal) {}

    /// Files are read one a frame from now on, so that preloading never holds a picture back.
    void preload(const std::string& file) { toPreload_.push_back(file); }
    AudioId play(const std::string& file, float volume = 1) { return start(file, false, volume); }
    AudioId playLoop(const std::string& file, float volume = 1) { return start(file, true, volume); }
    /// A tap's own click, heard at the tap: a pauseAll() or stopAll() that the same tap makes, before it or after,
    /// leaves it alone.
    AudioId playTap(const std::string& file, float volume = 1);
    void pause(AudioId id);
    void resume(AudioId id);
    void stop(AudioId id);

    /// Holds the sounds that have been started, but for a tap's click; later ones play.
    void pauseAll();
    /// Undoes pauseAll(). A sound that was paused by its id stays so.
    void resumeAll();
    /// Stops every sound, but for a tap's click.
    void stopAll();

    /// A paused loop still counts.
    bool isLooping(AudioId id) const;
    const std::vector<Voice>& voices() const { return voices_; }

    void advance(double seconds);

private:
    AudioId start(const std::string& file, bool loop, float volume);
    std::optional<double> lengthOf(const std::string& file);
    Voice* find(AudioId id);
    void change(Voice& voice, bool paused, bool held);

    Mixer& mixer_;
    Journal& journal_;
    std::map<std::string, std::optional<double>> lengths_;
    std::deque<std::string> toPreload_;
    std::vector<Voice> voices_;
    AudioId lastId_ = 0;
};

}  // namespace engine
