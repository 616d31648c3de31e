#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/drive/inspect.h"
#include "tools/drive/player.h"

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);

}  // namespace engine

namespace drive {

void PrintTo(const Stats& stats, std::ostream* out);

using Names = std::vector<std::string>;

/// The sounds without their ".mp3", and with each of a level's praise clips, which come by chance, as "praise".
Names retell(Names sounds, const Names& praise);

/// A session with what tests need on top. Points are on the screen.
class Play : public Session {
public:
    explicit Play(const Options& options = {}) : Session(options) {}
    /// Opens a level, and forgets the events up to then.
    explicit Play(int level, const Options& options = {});

    void tap(Vec2 point);
    void tap(std::string_view file) { tap(centreOf(file)); }
    /// Touches, and moves there in a few steps. The finger stays down.
    void drag(Vec2 from, Vec2 to);
    /// Moves the finger to and fro around a point, exactly so many times.
    void rubAt(Vec2 point, int moves);
    /// The reference player plays until `done` holds. The test fails if that takes too long.
    void playUntil(const std::function<bool()>& done, double seconds = 600);
    /// Waits for a scene, and says how long that took. The test fails if it does not come.
    double waitFor(std::string_view scene, double seconds = 120);

    /// The running screen, to look at.
    template <typename Screen>
    const Screen& screen() const {
        return dynamic_cast<const Screen&>(director().runningScene()->layer());
    }
    /// The first node that shows a file. Throws if there is none.
    template <typename Kind = Node>
    const Kind& node(std::string_view file) const {
        return dynamic_cast<const Kind&>(firstShowing(file));
    }
    Vec2 centreOf(std::string_view file) const { return node(file).screenBox().centre(); }
    /// Whether some node with that file is visible, not transparent, and at least partly on the screen.
    bool sees(std::string_view file) const;

    /// These read the events since takeEvents() was last called.
    Names names(Event::Kind kind) const;
    /// Without the background music.
    Names sounds() const;
    /// Without the banner's height, which is asked every second.
    Names hostCalls() const;
    /// When that sound, call or scene first came; negative if it did not.
    double timeOf(std::string_view name) const;
    /// The loops that are playing or paused now, without the background music.
    Names loops() const;
    /// Of those, the ones that are heard.
    Names heardLoops() const;

    Player player{*this};

private:
    static const Node& firstShowing(std::string_view file);
};

}  // namespace drive
