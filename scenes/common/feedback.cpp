#include "scenes/common/feedback.h"

#include "app/layout.h"
#include "engine/engine.h"

namespace game {

LoopSound::~LoopSound() {
    // A scene that is left has stopped every sound already, and a second stop would be news to no one.
    if (audio().isLooping(id)) stop();
}

LoopSound& LoopSound::operator=(LoopSound&& other) noexcept {
    if (this != &other) {
        stop();
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void LoopSound::arm(const std::string& file) {
    play(file);
    audio().pause(id);
}

void LoopSound::play(const std::string& file) {
    stop();
    id = audio().playLoop(file);
}

void LoopSound::resume() const {
    if (id != 0) audio().resume(id);
}

void LoopSound::stop() {
    if (id != 0) audio().stop(std::exchange(id, 0));
}

void praiseSound(std::span<const char* const> clips) {
    audio().play(chance().oneOf(clips));
}

Particles* burst(Node* parent, const Burst& kind, Vec2 at) {
    auto* particles = place<Particles>(parent, {.image = kind.effect, .at = at, .z = kind.z, .scale = kind.scale});
    if (kind.seconds) particles->setDuration(*kind.seconds);
    particles->removeWhenFinished();
    if (kind.sound) audio().play(kind.sound);
    return particles;
}

}  // namespace game
