/*
 * Builds the parts that meals are made of: touch tests for props lying close together, the step a
 * drag takes at its target, and actions composed from smaller ones. Nothing is run here; callers
 * run the returned actions. The moves nest: leavingBy ends in going, which goes through withSound
 * so that the sound starts with the move.
 */
#include "scenes/diet/meal.h"

#include <algorithm>

#include "scenes/common/tools.h"

namespace game::diet {

bool takesFromGroup(std::span<Sprite* const> group, const Sprite* prop, Vec2 point) {
    if (!touchesDrawing(prop, prop, point)) return false;
    if (prop->drawnWithin(point, 0)) return true;
    // Only near it: another is under the finger.
    return std::ranges::none_of(group, [&](const Sprite* other) {
        // A prop that is hidden, or not marked ready, does not count, so a touch just beside a
        // ready one still takes it.
        return other != prop && other->isVisible() && opacityMarker(other) == Marker::ready &&
               other->drawnWithin(point, 0);
    });
}

Circle strawTip(const Sprite* strawInGlass) {
    return {strawInGlass->transform().apply(kStrawTip.centre), kStrawTip.radius};
}

// The test keeps the span, not a copy of the pointers, so the array behind it must outlive the
// quirks.
Quirks ofGroup(std::span<Sprite* const> group, Sprite* prop, std::function<void(Vec2 finger)> picked) {
    return {.picked = std::move(picked),
            .takenAt = [group, prop](Vec2 point) { return takesFromGroup(group, prop, point); },
            .ready = Ready::whenMarked};
}

Reach onto(std::vector<Target> targets, std::function<void()> step) {
    return {.targets = std::move(targets), .reached = [step = std::move(step)](std::size_t /*target*/) {
                step();
                return Did::done;
            }};
}

Action withSound(const char* file, Action action) {
    return together(std::move(action), sound(file));
}

Action slideTo(Vec2 point) {
    return easeBackInOut(moveTo(1, point));
}

Action coming(Action move) {
    return withSound("panel_come.mp3", std::move(move));
}

Action going(Action move) {
    return withSound("tool_fly_back.mp3", std::move(move));
}

Action leavingBy(Vec2 onTable) {
    return sequence(moveTo(0.5f, onTable), going(moveTo(0.5f, {-200, onTable.y})));
}

Action tilting(float seconds, Action atTheBottom) {
    return sequence(rotateTo(seconds, -25), std::move(atTheBottom), rotateTo(seconds, 0));
}

Action becomes(Sprite* sprite, const char* image) {
    return call([sprite, image] { sprite->setImage(image); });
}

Action bite(Sprite* food, const char* image, Vec2 at) {
    return sequence(delay(0.5f), becomes(food, image), placeAt(at), sound("eating_short.mp3"));
}

Action pouring(const std::string& upright, std::string_view pattern, int lastFrame) {
    constexpr int kFramesHeld = 4;
    std::vector<std::string> pictures = frames(pattern, 1, lastFrame);
    pictures.insert(pictures.begin(), upright);
    // For a lastFrame of 10 this makes 16 pictures: upright, ten frames, four repeats of the last,
    // upright. At 0.2 seconds each they take 3.2 seconds, which the delays in pourMilk and
    // pourJuice count on.
    pictures.insert(pictures.end(), kFramesHeld, numbered(pattern, lastFrame));
    pictures.push_back(upright);
    return withSound("pour_water.mp3", animate(pictures, 0.2f));
}

}  // namespace game::diet
