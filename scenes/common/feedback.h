#pragma once

// What the child hears and sees for doing well.

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/shared_state.h"
#include "engine/particles.h"

namespace game {

/// A looping sound with one owner, which stops it when the owner goes. Starting one stops the one before.
class LoopSound {
public:
    LoopSound() = default;
    LoopSound(LoopSound&& other) noexcept : id(std::exchange(other.id, 0)) {}
    LoopSound& operator=(LoopSound&& other) noexcept;
    ~LoopSound();

    /// A tool's loop, at the pick: started paused, to be heard from the first contact on.
    void arm(const std::string& file);
    /// Starts it aloud.
    void play(const std::string& file);
    void resume() const;
    void stop();

private:
    AudioId id = 0;
};

/// Whose praise: each activity says well done with its own clips.
enum class Praise { birth, shopping, diet, dressUp, chores, feeding, spa };

/// An activity's praise clips, in their order.
std::span<const char* const> praiseClips(Praise whose);
/// Plays one of an activity's praise clips, chosen by chance.
void praiseSound(Praise whose);

struct Burst {
    const char* effect;
    int z = 0;
    float scale = 1;
    std::optional<float> seconds = {};  ///< of emission, in place of what the effect's file says
    const char* sound = nullptr;
};

/// Sets off particles, which remove themselves when they are done: do not keep the pointer.
Particles* burst(Node* parent, const Burst& kind, Vec2 at);

}  // namespace game
