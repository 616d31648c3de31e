#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Timing {
    float delay = 0;          ///< until the first run
    float interval = 0;       ///< between runs; a timer runs at most once a frame, however short this is
    std::optional<int> runs;  ///< in all; for ever when not given
};

/// Timers, one for each key. Arming a key that is waiting starts its time again and keeps its place in the order.
class Scheduler {
public:
    void arm(const std::string& key, Timing timing, std::function<void()> callback);
    void cancel(const std::string& key);
    bool isArmed(const std::string& key) const { return find(key) != nullptr; }
    int count() const;

    /// Timers armed between this and advance() do not count the frame under way.
    void beginFrame();
    /// Runs the timers that come due, in order of their creation.
    void advance(double seconds);

    template <typename Target>
    static std::string keyOf(void (Target::*method)()) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

private:
    struct Timer {
        std::string key;
        std::function<void()> callback;
        double secondsLeft = 0;
        double interval = 0;
        std::optional<int> runsLeft;
        bool counting = false;

        bool isOver() const { return runsLeft && *runsLeft <= 0; }
    };

    Timer* find(const std::string& key) const;

    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace engine
