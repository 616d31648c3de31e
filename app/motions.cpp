/*
 * Builds small actions from the engine's timed ones, and uses a node's running actions as a lock
 * against quick repeated taps.
 */
#include "app/motions.h"

#include "engine/engine.h"

namespace game {

Action jellyScale() {
    constexpr Scale kSteps[] = {{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}};
    std::vector<Action> steps;
    for (const Scale step : kSteps) steps.push_back(scaleTo(0.1f, step));
    return inPlace(sequence(std::move(steps)));
}

Action pulse(float seconds, float out, float back) {
    return forever(scaleTo(seconds, out), scaleTo(seconds, back));
}

Action sound(std::string file) {
    return call([file = std::move(file)] { audio().play(file); });
}

bool tapLock(Node* keeper, float seconds) {
    // Whatever action the keeper runs counts, not just the delay below, so a keeper with an
    // endless action would never let a tap through.
    if (keeper->actionCount() > 0) return false;
    keeper->run(delay(seconds));
    return true;
}

}  // namespace game
