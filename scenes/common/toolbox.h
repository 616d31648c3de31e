#pragma once

// The one way to pick a tool up, carry it, let it go and send it home, and the three kinds of work a tool does.
//
// A scene writes one row for each tool: the stages in which it waits, is held and leaves its step, its pictures
// (`Tool`), its kind of work (`Reach`, `Rub` or `Contact`), and how it is handled (`Handling`). The scene's steps
// return what happened (`Did`), and the toolbox acts on it: the toolbox alone writes the stage while a tool is
// picked, carried or let go, and it has no call for a step to make back into it, such as to finish or place a tool.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/skeleton.h"
#include "scenes/common/feedback.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/tools.h"

namespace game {

/// A circle, in whatever space its owner says.
struct Circle {
    Vec2 centre;
    float radius = 0;
};

/// What a tool works on: all that the child sees of it.
struct Target {
    // NOLINTNEXTLINE(google-explicit-constructor)
    Target(Sprite* sprite, float ring = 0, const Sprite* shownBy = nullptr)
        : sprite(sprite), ring(ring), shownBy(shownBy) {}
    /// Only a part of the picture, drawn as a circle in its own space, such as the flour at the mouth of a packet.
    static Target partOf(Sprite* sprite, Circle part) {
        Target target{sprite};
        target.part = part;
        return target;
    }
    /// Only what is drawn within a part of the picture, a box in its own space, such as a pan without its handle.
    static Target partOf(Sprite* sprite, Rect part) {
        Target target{sprite};
        target.inkIn = part;
        return target;
    }
    /// What a rig draws in one of its slots, such as her belly: the ink of the slot's attachment that is seen as it is
    /// posed and animated now. Where the rig cannot draw it, its file or its atlas missing, it is met in its place, a
    /// circle in the rig's parent's space, so that no step waits for it. It is no picture of its own, so it is
    /// reached, and not rubbed, unless it is counted on one.
    static Target slotOf(const Skeleton* rig, const char* slot, Circle inItsPlace) {
        return slotsOf(rig, {slot}, inItsPlace);
    }
    /// The same, for a part that a rig draws in several slots, such as her hair with its fringe or a foot with its
    /// toes. With `shownBy`, it is met only while that shows, such as a foot while the ring on it waits for the
    /// feather.
    static Target slotsOf(const Skeleton* rig, std::initializer_list<const char*> slots, Circle inItsPlace,
                          const Sprite* shownBy = nullptr) {
        Target target{nullptr, 0, shownBy};
        target.rig = rig;
        target.slots = slots;
        target.part = inItsPlace;
        return target;
    }
    /// A target that is rubbed on an unseen counter, whose opacity counts the rubs, and met where `drawn` is: what a
    /// picture draws, or a part of it, or a rig's slots. Such as the baby's body, or a sole.
    static Target countedOn(Sprite* counter, Target drawn) {
        if (!drawn.rig) drawn.shownBy = drawn.sprite;
        drawn.sprite = counter;
        return drawn;
    }
    /// A box of space in a picture's own space, as its file draws it (y up), drawn or not: an opening, or the space
    /// just above a vessel that a pour falls through. It is met wherever a working part overlaps it.
    static Target spaceOf(Sprite* sprite, Rect space) {
        Target target{sprite};
        target.space = space;
        return target;
    }

    /// The picture that draws it, unless a ring, a part, a space or `shownBy` says what of it is drawn. One that is
    /// missing is met where it stands, as large as a fingertip, so that no step waits for it.
    Sprite* sprite;
    /// A ring's drawn radius about its picture's centre, in the picture's own space, which its spin does not change;
    /// or that of a round part that a puppet draws about an unseen box. Without one, what is drawn of the target is its
    /// ink.
    float ring;
    /// A round part of the picture, in its own space; for a rig's slot, its place in the rig's parent's space.
    std::optional<Circle> part = {};
    std::optional<Rect> inkIn = {};
    std::optional<Rect> space = {};
    /// The picture that shows where it is, for a target that is not seen itself, such as a counter under a ring; for a
    /// rig's slots, a mark on them. While it is hidden, nothing shows where to meet the target.
    const Sprite* shownBy;
    const Skeleton* rig = nullptr;
    std::vector<const char*> slots = {};
};

/// Where a tool works: the part of its drawing that does the work, as a child sees it. A tool without one meets
/// nothing: no tool works by its picture's box.
struct WorkingEnd {
    /// A small circle in the picture's own space, where its working part is drawn, such as a needle's tip.
    std::optional<Circle> drawn = {};
    /// The ink within a part of the picture, a box in its own space as its file draws it (y up), such as a bottle's
    /// mouth and neck or a broom's bristle head.
    std::optional<Rect> inkIn = {};
    /// All of its ink, for a tool that works with the whole of itself, such as a good put into a bag.
    bool allInk = false;
    /// The size of the picture that draws it, for a working part far from its picture's middle, such as a pad at the
    /// end of a cord: with the picture missing, the part still works where the picture would draw it, rather than where
    /// the picture stands.
    std::optional<Size> drawnIn = {};
};

/// Whether a working end on its picture touches what a target draws: its ink, a slot's ink, a ring, a part or a box
/// of space, within a fingertip's slack. A working end may touch a target in another layer.
bool touchesTarget(const Sprite* picture, const WorkingEnd& end, const Target& target);
/// The same, for a target that a rig draws, as the circle where it is drawn in the picture's parent.
bool touchesTarget(const Node* picture, const Circle& end, const Circle& drawn);
/// Where a working end on its picture works, in the picture's parent: the middle of its drawn circle or of its part,
/// or the picture's position for a tool without one.
Vec2 whereItWorks(const Sprite* picture, const WorkingEnd& end);

/// What a scene's step says happened. The toolbox acts on it.
enum class Did {
    nothing,  ///< the tool stays in the hand
    placed,   ///< the tool is used and leaves the hand, and its step waits for another tool of its stage
    done,     ///< the tool leaves the hand, and its step is over: the stage becomes the row's `done`
};

/// Reaches the first of its targets that it meets, in their order, and leaves the hand: reaching ends its work.
struct Reach {
    std::vector<Target> targets;
    /// Told which target, it says whether the step is done or waits for more (`placed`).
    std::function<Did(std::size_t target)> reached;
};

/// What ends a rub: its bar, and perhaps the target whose test it is, rubbed as far as `doneAt`; or, for a rub with
/// no bar, a target that it meets, seen and no longer fading in, with nothing left that a rub counts on.
enum class RubEnds { whenFull, whenFullOrTargetDone, whenFullAndTargetDone, whenRubbedOut };

/// Rubs every target that it meets, filling a bar. After each target's test, met or not, the rub is over once the
/// bar is full, or as `ends` says: `finished` is told which target's test ended it, and the tool leaves the hand.
struct Rub {
    std::vector<Target> targets;
    Scrub scrub;
    /// Null for a rub that shows no bar, which only its target's test can end.
    ProgressBar* bar;
    std::function<void(std::size_t target)> finished;
    float fullAt = 100;  ///< the per cent at which the bar counts as full
    RubEnds ends = RubEnds::whenFull;
    int doneAt = 0;  ///< an opacity, reached in the scrub's direction
    /// What a rubbed target does besides fading. May be empty.
    std::function<void(std::size_t target)> rubbed = {};
};

/// A tool whose scene tests its own contact after each move: once `check` holds, the tool leaves the hand, and
/// `reached` says what that did.
struct Contact {
    std::function<bool(Vec2 finger)> check;
    std::function<Did()> reached;
    /// Whether a tool let go where it lies meets its target there, for one whose moves count only while it is
    /// picked. Without it, as `check` says.
    std::function<bool()> checkLying = {};
};

using Work = std::variant<Reach, Rub, Contact>;

/// How a tool that is let go goes back home.
struct WayHome {
    const char* sound;     ///< may be null
    float seconds = 0.5f;  ///< 0 puts it back at once
    Action (*ease)(Action) = nullptr;
    Action (*first)() = nullptr;  ///< done before the flight sets off, such as standing the tool up again
    bool afterLoop = false;       ///< heard once the tool's loop has stopped, rather than before
    /// A marked tool that flies home by its picture is ready again only once it is there, after a fade this long.
    float settle = 0;
};

/// The flight home along a way, as a release sends a tool: for a scene that sends a used tool back.
Action flightHome(const WayHome& way, Vec2 home);

/// Something that rides with a tool's picture, this far from it.
struct Companion {
    Node* node;
    Vec2 offset = {};
};

/// The pictures of a tool, and where they are.
struct Tool {
    Sprite* thumb;   ///< a touch on it picks the tool up: its button, or the tool itself
    Sprite* inHand;  ///< the picture that the finger carries, which may be the thumb
    Vec2 home;       ///< where it goes back to
    Vec2 grip = {};  ///< where the picture rides, from the finger
    WorkingEnd end = {};
    /// A whole layer that is carried and sent home in the picture's place, with the picture in it.
    Node* layer = nullptr;
    /// Ride with the picture, and go home with it only when it snaps home.
    std::vector<Companion> companions = {};
};

/// How a tool waits at home while it is out, and once it is back.
enum class AtHome {
    inItsThumb,    ///< a picture other than its thumb hides at home; a layer, or a tool that is its own thumb, shows
    thumbHides,    ///< and its thumb hides while the picture is out, until it is home again
    unseen,        ///< it is its own thumb, waits unseen on a button, and is picked by its box
    outOnceMoved,  ///< as in its thumb, but the picture shows only once the finger moves it out
};

/// Where a tool goes back to.
enum class Home {
    itsOwn,      ///< the tool's `home`
    whereTaken,  ///< where it stood when the finger first took it; taken again on its way there, it keeps that home
};

/// When a tool may be taken.
enum class Ready {
    always,
    whenMarked,  ///< one of several, whose opacity marks it ready, held or used; ready again at the release
};

/// When a tool's loop is heard.
enum class LoopHeard {
    fromTheFirstRub,  ///< started silent at the pick, and heard from the first rub until the tool leaves the hand
    fromThePick,      ///< as a spray hisses whatever it meets
};

/// All that differs in handling between one tool and another, from the pick to the release.
struct Handling {
    WayHome way;
    const char* loop = nullptr;
    LoopHeard loopHeard = LoopHeard::fromTheFirstRub;
    /// The scene's own loop, into which the tool's is played: for a tool whose step works on with its sound once the
    /// tool is used. Its work's end leaves it playing, for the scene to stop; a release stops it.
    LoopSound* loopGoesOnIn = nullptr;
    std::vector<const char*> voices = {};  ///< said at the pick, before its loop and click
    /// At the pick, before anything of it is heard.
    std::function<void(Vec2 finger)> picked = {};
    /// At a release short of its work's end, once the tool is on its way home.
    std::function<void()> letGo = {};
    /// Where a touch takes the tool, in place of its thumb's box: for a tool whose box is much larger than its picture.
    std::function<bool(Vec2 point)> takenAt = {};
    /// Asked at each pick, once `picked` has run, in place of the tool's own home: for a tool whose home is found as it
    /// is taken.
    std::function<Vec2()> homeFromPick = {};
    Home home = Home::itsOwn;
    /// Holds the carried picture back, from where the finger would put it: for a tool on a cord, or one that keeps to
    /// the bed.
    void (*keptWithin)(Vec2& at) = nullptr;
    /// The picture rides from the finger as it was when taken, rather than at the tool's grip, wherever its layer
    /// draws it, so that it never jumps from under the finger.
    bool ridesWhereTaken = false;
    std::optional<float> heldRotation = {};
    std::optional<float> homeRotation = {};
    AtHome atHome = AtHome::inItsThumb;
    Ready ready = Ready::always;
    bool endsTheHint = true;  ///< false for a tool that the hint of the moment is not about
    /// With it, the tool stays in the hand after a release, until it is used or another is picked: the moves of any
    /// touch carry it, calling off its way home, and every release lets it go again, for as long as this holds. Each
    /// touch takes it afresh: one on its drawing carries it from there, and one elsewhere brings its working part
    /// under the finger, so that it is never carried from afar, out of reach of its target.
    std::function<bool()> follows = {};
    /// With it, a release sends the tool home only when this holds; otherwise it waits where it was let go, and works
    /// there if it lies on its target.
    std::function<bool()> goesHome = {};
};

/// One tool of an activity.
template <typename Stage>
struct ToolRow {
    Stage waiting;
    Stage held;
    Stage done;  ///< once its work is over
    Tool tool;
    Work work;
    Handling use;
};

/// What every pick of an activity sounds like.
struct PickSound {
    const char* click;
    bool beforeLoop = false;  ///< heard before the tool's loop starts, rather than after it
};

/// The hand that holds one tool at a time: it ends the hint at a pick, owns the tool's loop, and does its work.
class ToolHand {
public:
    /// The hint hand may be null.
    ToolHand(PickSound sound, HintHand* hint) : sound(sound), hint(hint) {}

    static bool offers(const Tool& tool, const Handling& use, Vec2 point);
    void pick(const Tool& picked, const Work& work, const Handling& how, Vec2 finger);
    /// A touch that picks nothing, while a tool that follows on is still in the hand, takes that tool afresh, and ends
    /// the hint about it if it is to follow that touch.
    void touchedAgain(Vec2 at);
    /// Brings the tool to the finger and does its work. Anything but `nothing` leaves the hand empty.
    Did carry(Vec2 to);
    /// Sends the held tool home; one that stays where it is let go works there, and says what that did.
    Did letGo();

    const Handling* holding() const { return use; }
    /// Where a tool goes back to now, as its handling says.
    Vec2 homeOf(const Tool& tool) const;
    /// Where the held tool's drawn working end is, from the finger, in the finger's space: for a player that aims it.
    std::optional<Vec2> endFromFinger() const;

private:
    Did work(const Reach& reach, const Sprite* picture);
    Did work(const Rub& rub, const Sprite* picture);
    Did work(const Contact& contact, Vec2 finger);
    /// Where the finger takes the tool: from there, or by its working part for one that follows on and is touched off
    /// its drawing.
    void takeAt(Vec2 at);
    Did workWhereItLies();
    /// Where the finger there puts the carried part, in the space in which it stands.
    Vec2 standsAt(Vec2 at) const;
    /// The tool has reached what it works on: it leaves the hand, and one of several is marked used.
    void useUp();
    /// The tool's work is over: it leaves the hand, and its loop stops, unless it goes on in the scene.
    void empty();
    /// Puts the carried picture, and what rides with it, where the finger holds it.
    void place(Vec2 to);

    PickSound sound;
    HintHand* hint;
    const Tool* tool = nullptr;
    const Work* task = nullptr;
    const Handling* use = nullptr;
    Vec2 grip;                    ///< in the space in which the carried part stands
    bool fromWhereTaken = false;  ///< the grip is where the finger took it, rather than the tool's own
    Vec2 home;
    /// The homes found where tools were taken, by their pictures.
    std::map<const Node*, Vec2> foundHomes;
    Vec2 finger;
    LoopSound loop;
    LoopSound* heard = &loop;
};

/// The one way in which an activity picks its tools, carries them, does their work, lets go and sends them home.
template <typename Stage>
class Toolbox {
public:
    using Row = ToolRow<Stage>;

    Toolbox(Stage& stage, PickSound sound) : stage(stage), sound(sound) {}

    /// Once, when the scene has placed its props. Of the tools waiting at a touch, the first under the finger wins.
    void stock(HintHand* hint, std::vector<Row> tools) {
        hand.emplace(sound, hint);
        rows = std::move(tools);
    }

    bool pickAt(Vec2 point) {
        const auto picked = std::ranges::find_if(
            rows, [&](const Row& row) { return stage == row.waiting && ToolHand::offers(row.tool, row.use, point); });
        if (picked == rows.end()) {
            hand->touchedAgain(point);
            return false;
        }
        stage = picked->held;
        hand->pick(picked->tool, picked->work, picked->use, point);
        return true;
    }
    /// Says whether a tool was held.
    bool carry(Vec2 point) {
        const Row* row = holding();
        if (!row) return false;
        leave(*row, hand->carry(point));
        return true;
    }
    void letGo() {
        if (const Row* row = holding()) {
            stage = row->waiting;
            leave(*row, hand->letGo());
        }
    }

    /// The row of the tool in the hand, if any.
    const Row* holding() const {
        const auto row = std::ranges::find(rows, hand->holding(), [](const Row& each) { return &each.use; });
        return row == rows.end() ? nullptr : &*row;
    }
    /// As stocked, in their order.
    std::span<const Row> stocked() const { return rows; }
    /// Where the tool that carries this picture goes back to now.
    Vec2 homeOf(const Sprite* inHand) const {
        const auto row = std::ranges::find(rows, inHand, [](const Row& each) { return each.tool.inHand; });
        return row == rows.end() ? Vec2{} : hand->homeOf(row->tool);
    }
    std::optional<Vec2> endFromFinger() const { return hand->endFromFinger(); }

private:
    void leave(const Row& row, Did did) {
        switch (did) {
            case Did::nothing: break;
            case Did::placed: stage = row.waiting; break;
            case Did::done: stage = row.done; break;
        }
    }

    Stage& stage;
    PickSound sound;
    std::optional<ToolHand> hand;
    std::vector<Row> rows;
};

}  // namespace game
