#pragma once

// How the activities that are not yet on the toolbox of toolbox.h pick a tool up, carry it, test what it meets, let
// it go and send it home. It goes once the last of them has moved.

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "scenes/common/feedback.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/tools.h"

namespace game {

/// A thing that the child picks up and carries.
struct OldTool {
    Sprite* thumb;   ///< a touch on it picks the tool up: its button, or the tool itself
    Sprite* inHand;  ///< the picture that the finger carries, which may be the thumb
    Vec2 home;       ///< where it goes back to, unless its pick says otherwise
    Vec2 grip = {};  ///< where the picture rides, from the finger
    /// An unseen box that is tested in the picture's place, riding `reach` from the picture.
    Sprite* workingEnd = nullptr;
    Vec2 reach = {};
    /// A whole layer that is carried and sent home in the picture's place, with the picture in it.
    Node* layer = nullptr;
};

/// How a tool that is let go short of its target goes back home.
struct OldWayHome {
    const char* sound;     ///< may be null
    float seconds = 0.5f;  ///< 0 puts it back at once
    Action (*ease)(Action) = nullptr;
    Action (*first)() = nullptr;  ///< done before the flight sets off, such as standing the tool up again
    bool afterLoop = false;       ///< heard once the tool's loop has stopped, rather than before
    /// A marked tool that flies home by its picture is ready again only once it is there, after a fade this long.
    float settle = 0;
};

/// All that differs between one tool and another, from the pick to the release.
struct ToolUse {
    OldWayHome way;
    const char* loop = nullptr;            ///< heard only on the moves that rub something
    bool loopFromPick = false;             ///< heard from the pick on, as a spray hisses whatever it meets
    std::vector<const char*> voices = {};  ///< said at the pick, before its loop and click
    /// Tested in this order after every move, against the working end or else the picture.
    std::vector<Sprite*> targets = {};
    /// With it, every target met is rubbed; without, the first one met is reached, and the tool leaves the hand.
    std::optional<Scrub> scrub = {};
    ProgressBar* bar = nullptr;
    std::function<void(std::size_t target)> onReach = {};
    /// In a rub, after each target's test, met or not: says whether the step is done, which ends the move.
    std::function<bool(std::size_t target, bool rubbed)> afterEach = {};
    /// After the tests of every move: a scene's own test, or the check for a full bar.
    std::function<void(Vec2 finger)> afterMove = {};
    std::function<void(Vec2 finger)> onPick = {};
    /// Where a touch takes the tool, in place of its thumb's box: for a tool whose box is much larger than its picture.
    std::function<bool(Vec2 point)> takenAt = {};
    /// At the pick, before anything of it is heard: for what would cut its sounds short.
    std::function<void()> beforePick = {};
    std::function<void()> onLetGo = {};
    /// Holds the picture, and perhaps the working end, within what a cord allows.
    void (*tether)(Vec2& tool, Vec2& workingEnd) = nullptr;
    std::vector<Node*> companions = {};  ///< ride with the picture, and go home with it only when it snaps home
    std::optional<float> heldRotation = {};
    std::optional<float> homeRotation = {};
    bool marked = false;        ///< one of several, whose opacity marks it ready, held or used
    bool thumbHides = false;    ///< while the picture is out, and until it is home again
    bool hintGoesOn = false;    ///< for a tool that the hint of the moment is not about
    bool unseenAtHome = false;  ///< its own thumb, which waits unseen on a button and is picked by its box
    /// A scene's own test that the target is reached, made after the targets': it reaches as one more target.
    std::function<bool()> arrives = {};
    /// With it, the tool stays in the hand after a release, until it is used or another is picked: the moves of any
    /// touch carry it, calling off its way home, and every release lets it go again, for as long as this holds.
    std::function<bool()> follows = {};
    /// With it, a release sends the tool home only when this holds; otherwise it waits where it was let go.
    std::function<bool()> goesHome = {};
};

/// What every pick of an activity sounds like.
struct OldPickSound {
    const char* click;
    bool beforeLoop = false;  ///< heard before the tool's loop starts, rather than after it
};

/// The hand that holds one tool at a time: it ends the hint at a pick, and owns the tool's loop.
class OldToolHand {
public:
    /// The hint hand may be null.
    OldToolHand(OldPickSound sound, HintHand* hint) : sound(sound), hint(hint) {}

    static bool offers(const OldTool& tool, const ToolUse& use, Vec2 point);
    void pick(const OldTool& picked, const ToolUse& how, Vec2 finger);
    /// Brings the tool to the finger and tests what it meets. Says whether a tool was held.
    bool carry(Vec2 point);
    /// Sends the held tool home.
    void letGo();
    /// The tool's work is done: it leaves the hand, and the scene sends it on its way.
    void finish();
    /// The tool is placed and leaves the hand, but its step goes on: the scene keeps its loop, and stops it at the end.
    [[nodiscard]] LoopSound finishKeepingLoop();
    /// For a rub whose contact the scene tests itself, after the move.
    void resumeLoop() const { loop.resume(); }

    const ToolUse* held() const { return use; }
    /// For a tool that is taken where it stands rather than jumping to the finger.
    void setGrip(Vec2 fromFinger) { grip = fromFinger; }
    /// For a tool whose home is where it was when it was taken.
    void setHome(Vec2 at) { home = at; }
    /// Whether the tool of the last pick was caught on its flight home, where it would take no new home.
    bool caughtOnItsWayHome() const { return caught; }

private:
    void reach(const OldTool& reached, const ToolUse& how, std::size_t target);

    OldPickSound sound;
    HintHand* hint;
    const OldTool* tool = nullptr;
    const ToolUse* use = nullptr;
    Vec2 grip;
    Vec2 home;
    bool caught = false;
    LoopSound loop;
};

/// A tool that waits for its pick in one stage and is carried in another.
template <typename Stage>
struct ToolRule {
    Stage waiting;
    Stage held;
    OldTool tool;
    ToolUse use;
};

/// The one way in which an activity picks its tools, carries them, tests their targets, lets go and sends them home.
/// A scene that keeps more about each tool makes its `Rule` from `ToolRule<Stage>`.
template <typename Stage, typename Rule = ToolRule<Stage>>
class OldToolbox {
public:
    OldToolbox(Stage& stage, OldPickSound sound) : stage(stage), sound(sound) {}

    /// Once, when the scene has placed its props. Of the tools waiting at a touch, the first under the finger wins.
    void stock(HintHand* hint, std::vector<Rule> tools) {
        hand.emplace(sound, hint);
        rules = std::move(tools);
    }

    bool pickAt(Vec2 point) {
        const auto picked = std::ranges::find_if(rules, [&](const Rule& rule) {
            return stage == rule.waiting && OldToolHand::offers(rule.tool, rule.use, point);
        });
        if (picked == rules.end()) return false;
        stage = picked->held;
        hand->pick(picked->tool, picked->use, point);
        return true;
    }
    bool carry(Vec2 point) { return hand->carry(point); }
    void letGo() {
        if (const Rule* rule = held()) {
            stage = rule->waiting;
            hand->letGo();
        }
    }
    void finish() { hand->finish(); }
    [[nodiscard]] LoopSound finishKeepingLoop() { return hand->finishKeepingLoop(); }

    const Rule* held() const {
        const auto rule = std::ranges::find(rules, hand->held(), [](const Rule& each) { return &each.use; });
        return rule == rules.end() ? nullptr : &*rule;
    }
    OldToolHand& toolHand() { return *hand; }
    /// As stocked, in their order.
    std::span<const Rule> stocked() const { return rules; }

private:
    Stage& stage;
    OldPickSound sound;
    std::optional<OldToolHand> hand;
    std::vector<Rule> rules;
};

}  // namespace game
