#pragma once

// Carrying a tool near its target as a child does, from every side, and finding where it counts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "tests/support/play.h"

namespace drive {

/// What is drawn of a target: a sprite's ink, or only its ink within a part of its picture; a ring's drawn circle
/// (which its spin does not change); the ink of what a rig draws in one of its slots, as it is posed now; or a part
/// that a rig draws, as the circle where it is drawn.
struct Target {
    const Sprite* picture = nullptr;
    bool ring = false;
    Vec2 centre = {};
    float radius = 0;
    /// A box in the picture's own space, as its file draws it (y up), such as a pan without its handle.
    std::optional<Rect> part = {};
    const engine::Skeleton* rig = nullptr;
    const char* slot = nullptr;
    /// The part is a box of space, all of it, drawn or not: an opening, or the space a pour falls through.
    bool space = false;

    static constexpr Target ink(const Sprite* picture) { return {picture}; }
    static constexpr Target inkWithin(const Sprite* picture, Rect part) { return {picture, false, {}, 0, part}; }
    static constexpr Target circleOf(const Sprite* picture) { return {picture, true}; }
    static constexpr Target drawnAt(Vec2 centre, float radius) { return {nullptr, false, centre, radius}; }
    static constexpr Target slotOf(const engine::Skeleton* rig, const char* slot) {
        return {nullptr, false, {}, 0, {}, rig, slot};
    }
    static constexpr Target spaceOf(const Sprite* picture, Rect space) {
        return {picture, false, {}, 0, space, nullptr, nullptr, true};
    }
};

/// What a picture draws, on the screen, as its file holds it; or only what it draws within a box of its own space (y
/// up).
std::vector<Vec2> drawnOnScreen(const Sprite& picture, const std::optional<Rect>& part = {});

/// The nodes of one tool, read from the running scene.
struct ToolParts {
    const Sprite* thumb;  ///< what the finger takes
    const Sprite* tool;   ///< what the finger carries, which may be the thumb
    std::vector<Target> targets;
    const Sprite* alsoDrawn = nullptr;  ///< shown with it or by turns, such as a spray's mist
    std::vector<const Sprite*> drawn() const;
};

/// The eight ways in, counted anticlockwise from the right.
enum class Side { east, northEast, north, northWest, west, southWest, south, southEast };
const char* nameOf(Side side);

/// Points of what a target draws that a child cannot bring the tool's working part onto, and why: a cord that holds
/// it back, or the window's edge.
struct OutOfReach {
    Rect where;
    const char* why;
};

/// One tool of one step.
struct ContactRow {
    const char* name = "";
    int level = 0;
    /// Its step waits for the tool.
    std::function<bool(const Play&)> waits = {};
    /// The level's stage, as one number that changes whenever a step moves on.
    std::function<std::int64_t(const Play&)> stage = {};
    std::function<ToolParts(const Play&)> parts = {};
    /// The moves that finish a rub, as the level counts them; 0 for a tool that only has to reach its target.
    int rubs = 0;
    /// For a rub over many small things, such as bubbles or drops, that a move may meet several of at once: the bar's
    /// step for each thing met. The rub is then finished over each of them in turn, and `rubs` counts the things met.
    float eachMet = 0;
    /// Where the working part is drawn, as a fraction of the tool's picture from its lower left; by default the
    /// middle of its ink.
    std::optional<Vec2> workingEnd = {};
    /// How far about `workingEnd` its working part is drawn, for a large one such as a cable's pad: brought onto its
    /// target, it sets off this much farther out, and a point under it has it there, though a cord holds its middle
    /// short of the point.
    float workingRadius = 0;
    /// Where a child takes it, as a fraction of its picture from its lower left, for a tool of which much is hidden or
    /// is only its cord; by default the middle of its ink.
    std::optional<Vec2> takenBy = {};
    /// It hangs from a cord, which may hold it back short of the finger: it is still in the hand there, and the finger
    /// goes back onto it, as a child's does. Where the cord does not let it come as near as a probe asks, there is no
    /// room.
    bool onACord = false;
    /// The sides from which the window's edge leaves no room to stop 120 px away.
    std::vector<Side> noRoom = {};
    /// The game's chance, for a level that draws by chance what it asks for.
    std::uint64_t seed = 1;
    /// For a tool that counts only where it is let go, such as a copy made at the pick: each probe lets it go where
    /// it stopped, and the next takes it afresh.
    bool countsWhereLetGo = false;
    /// Whether its tool is held to count wherever its target is drawn. Until then the sweep onto its target only
    /// says where it is dead.
    bool countsAllOver = false;
    std::vector<OutOfReach> outOfReach = {};
};

/// What one carry near the target gave.
struct Probe {
    Side side;
    int distance;      ///< asked for, from drawn edge to drawn edge
    float gap;         ///< the drawn gap where it first counted, or else the least while circling there
    std::string what;  ///< what counted; empty if nothing did
};

/// A point where, as the working part came onto it, only sounds were heard, which the scene may play by itself; and
/// what counted on a fresh try, but for the sounds heard there too over the same time with the tool held still away
/// from its target: empty if nothing did.
struct HeardAlone {
    Vec2 point;
    std::string heard;
    std::string byTheTool;
};

/// What bringing the working part onto every point of a grid over what the target draws found.
struct OnTarget {
    int points = 0;
    std::vector<Vec2> dead;       ///< where it was on the target and nothing counted
    std::vector<Vec2> unreached;  ///< where it could not be brought
    std::vector<HeardAlone> heardAlone;
};

/// Where the working part was brought beside its target.
struct OffTarget {
    std::vector<Vec2> counted;    ///< where something counted
    std::vector<Vec2> unreached;  ///< where it could not be brought
};

/// What a rig's slot draws now, pixel by pixel on the screen, but for what the slots drawn over it hide.
std::vector<Vec2> seenOnScreen(const engine::Skeleton& rig, const char* slot);

/// Plays one row: brings the level to its step, picks the tool, and carries it about. A probe that changes the game
/// starts the level afresh for the next one.
class ContactSweep {
public:
    static constexpr int kDistances[] = {120, 90, 60};

    explicit ContactSweep(const ContactRow& row, std::uint64_t seed = 1);
    ~ContactSweep();

    /// Every side and distance, from the farthest in. The sides without room are left out, and listed.
    std::vector<Probe> sweep();
    std::vector<Side> sidesWithoutRoom() const { return noRoom_; }
    /// The drawn gap, if a bar moved as the tool was taken, before any probe.
    std::optional<float> countedAtThePick() const { return pickCounted_; }
    /// Brings the tool onto its target and says how many moves finished the step, or none if it never finished.
    std::optional<int> finish();
    /// Brings the working part from outside the target onto each point of a grid over what the target draws, from
    /// the target's nearest side, and notes where nothing counts within a few moves.
    OnTarget sweepOnTarget(float spacing);
    /// Brings the working part onto each of some points beside the target, each in from `way` (out from the point,
    /// toward where the tool comes from), and notes where something counted.
    OffTarget sweepBeside(const std::vector<Vec2>& points, Vec2 way);

    /// Where the finger is, from the nearest ink of the tool, a while after the pick (0 on its ink); and how far the
    /// touched point of the picture moved, when the finger takes the tool itself, or else how far the carried picture
    /// moved from where it first showed in the hand.
    struct Pick {
        float fingerOffInk;
        float pictureMoved;
    };
    Pick pickAndWatch(double seconds);
    /// The same, with the finger taking the tool at a point of the screen.
    Pick pickAndWatch(double seconds, Vec2 taken);
    /// The two ends of what is drawn of the thumb, each a few pixels in on its ink: where a child takes a long tool
    /// by one end or the other.
    std::pair<Vec2, Vec2> thumbEnds() const;

    /// Puts the tool 60 px from its target on one side, for a screenshot. False if there is no room there.
    bool standAt(Side side, int distance);
    Play& play() { return *play_; }

private:
    struct Geometry;

    void start();
    Vec2 touchPoint() const;
    void pick();
    /// Reads what the finger carries now, which may be another node than what it took, or one made as it took it.
    void seeTool();
    /// Lets go where the tool stands; what that counted, if anything.
    std::string letGo();
    /// Reads the targets afresh, and measures them again if they have moved.
    void seeTargets();
    /// Lets a carried tool come to rest behind the finger.
    void settle();
    /// Where a cord has held the tool back, brings the finger back onto it. False if it was on it.
    bool backOntoTheTool();
    /// Measures the tool's ink as it rides now, from the finger.
    void measureTool();
    Vec2 fingerAt(float degrees, float gap) const;
    std::vector<Vec2> toolInk() const;
    float gapNow() const;
    Vec2 workingEndNow() const;
    /// Moves the tool until its working end is on the point, unless the step is done first.
    void bringOnto(Vec2 middle, const std::function<bool()>& done);
    std::optional<int> finishOverEach(const std::function<bool()>& done);
    /// False if a cord held the tool back near its target on the way.
    bool travelTo(float degrees);
    static int stepsOf(float turn);
    /// What bringing the working part onto a point did.
    struct Arrival {
        bool there = false;              ///< it was brought onto the point
        std::vector<std::string> heard;  ///< sounds, and loops resumed
        std::string changed;             ///< the stage, a bar, a target, the tool leaving the hand
        std::optional<float> side;       ///< the way it was carried round to, in degrees, unless it hangs from a cord
        double watched = 0;              ///< how long the game was watched, from before the tool came in
        /// Carried round to its side, it met its target, and the game moved on before it came in.
        bool metOnTheWay = false;
        bool counted() const { return !heard.empty() || !changed.empty(); }
        std::string said() const;
    };
    /// Brings the working part in onto one point of the target, from the nearest side, and says what that did. Carried
    /// round to that side, the tool is first held still there for `delay` seconds.
    Arrival comeOnto(Vec2 point, double delay = 0);
    /// The same, in from `out` px along `way`.
    Arrival comeOnto(Vec2 point, Vec2 way, float out, double delay = 0);
    /// The same for a tool on a cord, from the nearest side that the cord lets it come from: taken afresh where it
    /// hangs, it is carried straight to outside that side and then onto the point, the finger going where it would put
    /// the working part, and the cord holding the part where it holds it. A side whose way there meets the target, or
    /// from which the cord holds the part short of the point, gives way to the next nearest.
    Arrival comeOntoOnACord(Vec2 point, double delay = 0);
    /// For a point where only sounds were heard: brings the tool onto it from a fresh start, and compares what is heard
    /// with what the same time passing gives with the tool held still where it set off from. A sound heard there too
    /// is the scene's own, and counts nothing; if that was all, the point is tried again once it has passed.
    Arrival byItsWork(Vec2 point);
    /// From a fresh start, what is heard over the same time as an arrival watched, the tool carried round to the same
    /// side and held still there.
    std::vector<std::string> heardHeldStill(const Arrival& arrival, double delay);
    /// Where the finger stopped, it stirs by a few small moves, as a child's does, unless the game moves on first; and
    /// where only a sound came, on for a while, for the step's work may follow it.
    void stir(const std::function<bool()>& moved);
    Vec2 wayRound(float turn, int step) const;
    /// Whether the way round by this turn stays inside the window.
    bool staysInside(float turn) const;
    /// Whether the tool can be carried round to that side without the window's edge dragging it on the way.
    bool canGoRound(float degrees) const;
    bool reachesFar() const;
    /// Whether the tool's ink keeps clear of its target all the way round by this turn, the window's edge holding the
    /// finger back.
    bool staysClear(float turn) const;
    /// False if it stopped on the way, as `stop` asked.
    bool moveTo(Vec2 point, const std::function<bool()>& stop = {});
    /// Moves the finger in or out along `way` until the drawn gap is `gap`. False if the window is in the way.
    bool closeIn(Vec2 way, float gap);
    /// Closes in and circles there; the least drawn gap while circling, or none if there was no room.
    std::optional<float> holdAt(Vec2 way, float gap);
    struct Snapshot;
    /// From now on, what the game does is compared with how it stands now.
    void watchFromHere();
    std::string countedSince(const Snapshot& before) const;
    /// The sounds and loops resumed since the events were last taken, each once.
    std::vector<std::string> heardSince() const;
    /// What else changed since the snapshot.
    std::string changedSince(const Snapshot& before) const;
    /// Notes the gap at which a probe first counted.
    void watch();

    const ContactRow& row_;
    std::uint64_t seed_;
    std::unique_ptr<Play> play_;
    std::unique_ptr<Geometry> geometry_;
    std::vector<Side> noRoom_;
    ToolParts parts_{};
    bool held_ = false;
    std::unique_ptr<Snapshot> before_;
    std::optional<float> countedAt_;
    float lastGap_ = 0;
    std::optional<float> pickCounted_;
    std::vector<Vec2> toolFromFinger_;  ///< the tool's outline, from the finger
    Vec2 toolMiddle_;                   ///< the middle of its ink, from the finger
    std::int64_t heldStage_ = 0;
    float angle_ = 0;
    bool followedCircle_ = true;
    Vec2 grip_;                       ///< where the tool rides, from the finger, as it was taken
    std::function<void()> eachMove_;  ///< what is noted after each move of the finger, while a rub is finished
};

}  // namespace drive
