#pragma once

// Small habits that the shell and the activities have in common.

#include <string>

#include "app/shared_state.h"
#include "engine/node.h"

namespace game {

/// A wobble of 0.6 s that ends at scale 1.
Action jellyScale();
/// Scales to `out` and then to `back`, each in `seconds`, for ever.
Action pulse(float seconds, float out, float back = 1);
/// Plays a sound when its turn comes.
Action sound(std::string file);

/// False while `keeper` has an action running. Otherwise true, and it stays false for `seconds`.
bool tapLock(Node* keeper, float seconds);

}  // namespace game
