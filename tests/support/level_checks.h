#pragma once

// What holds for every level. Each level's tests call these.

#include <string>

namespace drive {

/// The reference player finishes it, also squeezed by a banner; no file is missing; Next asks for the next level.
void expectPlaysThrough(int level);

/// After any amount of a toddler's play the reference player still finishes it, and no loop is left playing.
/// TUMBLEFERN_SEEDS in the environment asks for more toddlers than the usual few.
void expectSurvivesToddlers(int level);

}  // namespace drive
