/*
 * Carries a tool from its thumb to its targets and home again. offers tests a touch, pick takes
 * hold, carry moves the tool and checks for contact, and letGo sends it back. The tool and use
 * pointers mark what is held, and while use is null carry and letGo do nothing. Both point at the
 * caller's objects, which must outlive the hold.
 */
#include "scenes/common/tool.h"

#include "engine/engine.h"

namespace game {
namespace {

// A tool with a layer moves as that whole layer; otherwise the sprite in the hand moves by itself.
Node* carriedPart(const OldTool& tool) {
    return tool.layer ? tool.layer : tool.inHand;
}

}  // namespace

bool OldToolHand::offers(const OldTool& tool, const ToolUse& use, Vec2 point) {
    // A marked tool keeps its state in its opacity, so one that is held, used or still settling is
    // refused here.
    if (use.marked && opacityMarker(tool.inHand) != Marker::ready) return false;
    return use.takenAt ? use.takenAt(point) : touchesThumb(tool.thumb, tool.inHand, point);
}

void OldToolHand::pick(const OldTool& picked, const ToolUse& how, Vec2 finger) {
    tool = &picked;
    use = &how;
    grip = picked.grip;
    home = picked.home;
    if (how.beforePick) how.beforePick();
    if (hint && !how.hintGoesOn) hint->dismiss();
    for (const char* voice : how.voices) audio().play(voice);
    // Nothing may take the tool from under the finger: neither its flight home nor its thumb's return.
    caught = isReturning(carriedPart(picked));
    // caught has to be read before this call, which ends the return that it asks about.
    cancelReturn(carriedPart(picked));
    if (how.thumbHides) {
        cancelReturn(picked.thumb);
        picked.thumb->setVisible(false);
    }
    picked.inHand->setVisible(true);
    if (how.heldRotation) picked.inHand->setRotation(*how.heldRotation);
    if (how.marked) mark(picked.inHand, Marker::held);
    if (sound.click && sound.beforeLoop) audio().play(sound.click);
    // A loop that does not sound from the pick is armed: it starts paused, and carry resumes it at
    // the first successful rub.
    if (how.loop && how.loopFromPick)
        loop.play(how.loop);
    else if (how.loop)
        loop.arm(how.loop);
    if (sound.click && !sound.beforeLoop) audio().play(sound.click);
    if (how.onPick) how.onPick(finger);
}

bool OldToolHand::carry(Vec2 point) {
    if (!use || (use->follows && !use->follows())) return false;
    const OldTool& carried = *tool;
    const ToolUse& how = *use;
    Node* picture = carriedPart(carried);
    // A tool that stays in the hand may be caught on its way home.
    cancelReturn(picture);
    // The grip shifts the tool from the finger, and reach shifts the working end from the tool.
    // With finger (100, 200), grip (10, -5) and reach (0, 50), the tool goes to (110, 195) and its
    // end to (110, 245).
    Vec2 at = point + grip;
    Vec2 end = at + carried.reach;
    if (how.tether) how.tether(at, end);
    picture->setPosition(at);
    for (Node* companion : how.companions) companion->setPosition(at);
    if (carried.workingEnd) carried.workingEnd->setPosition(end);

    const Node* tester = carried.workingEnd ? carried.workingEnd : picture;
    for (std::size_t i = 0; i < how.targets.size(); ++i) {
        Sprite* target = how.targets[i];
        const bool met = tester->meets(target);
        // A scrubbed target does not end the carry by being met, so one move can rub several
        // targets. Only afterEach can stop the round early.
        if (how.scrub) {
            const bool rubbed = met && scrubProgress(target, how.bar, *how.scrub);
            if (rubbed) loop.resume();
            if (how.afterEach && how.afterEach(i, rubbed)) return true;
            continue;
        }
        if (!met) continue;
        // The first target met wins: if targets 0 and 2 are both touched, only 0 is reported.
        reach(carried, how, i);
        return true;
    }
    if (how.arrives && how.arrives()) {
        // An arrival without a target is reported as the index one past the last, so onReach can
        // tell it from a real target.
        reach(carried, how, how.targets.size());
        return true;
    }
    if (how.afterMove) how.afterMove(point);
    return true;
}

void OldToolHand::letGo() {
    if (!use || (use->follows && !use->follows())) return;
    const OldTool& carried = *tool;
    const ToolUse& how = *use;
    // Only a tool that follows on stays in the hand.
    if (!how.follows) {
        tool = nullptr;
        use = nullptr;
    }
    // When the tool is not to go home, only the loop is stopped; the flight, thumb, marker and
    // onLetGo are all skipped.
    if (how.goesHome && !how.goesHome()) return loop.stop();

    const OldWayHome& way = how.way;
    if (way.sound && !way.afterLoop) audio().play(way.sound);
    loop.stop();
    if (way.sound && way.afterLoop) audio().play(way.sound);
    Node* picture = carriedPart(carried);
    // A layer, and a tool that is its own thumb, stay in sight; any other goes back into its thumb.
    const bool staysInSight = (carried.layer || picture == carried.thumb) && !how.unseenAtHome;
    // A settling tool becomes ready through the fade at the end of its flight, so its marker must
    // not be set at once further down.
    const bool settles = how.marked && way.seconds > 0 && way.settle > 0;
    if (way.seconds > 0) {
        Action flight = moveTo(way.seconds, home);
        if (way.ease) flight = way.ease(std::move(flight));
        if (way.first) flight = sequence(way.first(), std::move(flight));
        if (settles) flight = sequence(std::move(flight), fadeTo(way.settle, static_cast<std::uint8_t>(Marker::ready)));
        toolReturn(picture, staysInSight ? std::move(flight) : sequence(std::move(flight), hide()));
    } else {
        picture->setPosition(home);
        picture->setVisible(staysInSight);
        for (Node* companion : how.companions) companion->setPosition(home);
    }
    // The thumb reappears after the flight time, or at once when that is 0.
    if (how.thumbHides) toolReturn(carried.thumb, sequence(delay(way.seconds), show()));
    if (how.homeRotation) picture->setRotation(*how.homeRotation);
    if (how.marked && !settles) mark(carried.inHand, Marker::ready);
    if (how.onLetGo) how.onLetGo();
}

void OldToolHand::reach(const OldTool& reached, const ToolUse& how, std::size_t target) {
    // The hold is cleared before onReach runs, so the callback can pick another tool without
    // having it dropped afterwards.
    finish();
    if (how.marked) mark(reached.inHand, Marker::used);
    if (how.onReach) how.onReach(target);
}

void OldToolHand::finish() {
    finishKeepingLoop().stop();
}

// Lets go of the tool but hands its loop to the caller. If the caller drops the result, its
// destructor stops a loop still playing.
LoopSound OldToolHand::finishKeepingLoop() {
    tool = nullptr;
    use = nullptr;
    return std::move(loop);
}

}  // namespace game
