#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/particle_settings.h"
#include "engine/random.h"

namespace engine {

class Texture;

/// A particle effect, which emits from the moment it is made.
class Particles final : public Node {
public:
    explicit Particles(std::string file);

    const std::string& file() const { return file_; }
    /// How long it emits, counted from its start, in place of what its file says.
    void setDuration(float seconds) { duration_ = seconds; }
    /// Once the emission is over and the last particle has died.
    void removeWhenFinished() { removeWhenFinished_ = true; }
    int liveCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 birthplace;  ///< where the node stood, in its parent's space
        Vec2 offset;
        Vec2 velocity;
        float age, life, size, rotation, spin, swayPhase;
        int frame;
        Colour colour;
    };

    void update(double seconds) override;
    void draw(DrawList& list, const Transform& toScreen) override;
    void emit();
    Colour colourOf(const Particle& particle) const;

    std::string file_;
    ParticleSettings settings_;
    std::shared_ptr<Texture> texture_;
    Random chance_;
    std::vector<Particle> particles_;
    std::vector<DrawList::PlacedPart> placed_;  ///< kept from frame to frame, so that drawing allocates nothing
    float duration_ = 0;
    double elapsed_ = 0;
    float owed_ = 0;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
