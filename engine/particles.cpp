/*
 * Emits, moves and draws the particles of one effect. An update first emits what is owed, then
 * moves all particles, the newborn included, and drops the dead; draw turns the survivors into
 * parts of one texture and hands them over as a batch. If the settings cannot be read, rate and
 * burst stay zero, so nothing is emitted and draw returns before it touches the null texture.
 */
#include "engine/particles.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 2000;
constexpr float kSwayRate = 3;  // radians a second

}  // namespace

Particles::Particles(std::string file) : file_(std::move(file)), chance_(Engine::current().decorativeChance.next()) {
    const auto settings = assets().particles(file_);
    if (!settings) {
        reportMissing(file_);
        return;
    }
    settings_ = *settings;
    texture_ = textures().get(settings_.texture);
    duration_ = settings_.duration;
    // Owed from the start, so the first update emits the burst even when the duration is zero.
    owed_ = settings_.burst;
}

void Particles::emit() {
    const auto within = [this](ParticleSettings::Range range) { return chance_.real(range.least, range.most); };
    // 0 degrees points along +y and 90 along +x, since the sine gives x and the cosine y.
    const float direction = radians(within(settings_.direction));
    // Braces evaluate their members in order, so moving a line here changes what a given seed
    // produces.
    particles_.push_back({
        .birthplace = position(),
        .offset = {settings_.area.x * within({-0.5f, 0.5f}), settings_.area.y * within({-0.5f, 0.5f})},
        .velocity = Vec2{std::sin(direction), std::cos(direction)} * within(settings_.speed),
        .age = 0,
        .life = within(settings_.life),
        .size = within(settings_.size),
        .rotation = within(settings_.rotation),
        .spin = within(settings_.spin),
        .swayPhase = radians(within({0, 360})),
        .frame = chance_.between(0, std::max(settings_.frames, 1) - 1),
        .colour = settings_.colours.empty() ? kWhite : chance_.oneOf(settings_.colours),
    });
}

void Particles::update(double frameSeconds) {
    const auto seconds = static_cast<float>(frameSeconds);
    // Tested before the time is added, so a first frame longer than the duration still earns its
    // whole share. A negative duration never ends.
    const bool emitting = duration_ < 0 || elapsed_ < duration_;
    elapsed_ += frameSeconds;
    if (emitting) owed_ += settings_.rate * seconds;
    // Fractions carry over: at a rate of 32, frames of 1/64 second owe 0.5 each, and a particle is
    // born every second frame.
    for (; owed_ >= 1 && particles_.size() < kMostParticles; owed_ -= 1) emit();
    // Only the cap can leave more than one owed; trimming it keeps a backlog from bursting out
    // later.
    owed_ = std::min(owed_, 1.0f);

    const float speedKept = std::exp(-settings_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings_.gravity * seconds) * speedKept;
        particle.offset += particle.velocity * seconds;
    }
    // A life of zero ends here before it is drawn, so draw and colourOf divide by a positive life.
    // The negated test also drops NaN.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    if (removeWhenFinished_ && !emitting && particles_.empty()) remove();
}

Colour Particles::colourOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    float strength = 1;
    // With a fade-in of 0.1, a particle that has lived 0.05 of its life has strength 0.5. A fade
    // of zero never gets as far as the division.
    if (lived < settings_.fadeIn) strength = lived / settings_.fadeIn;
    if (1 - lived < settings_.fadeOut) strength = std::min(strength, (1 - lived) / settings_.fadeOut);

    Colour colour = particle.colour;
    colour.alpha = static_cast<std::uint8_t>(std::clamp(strength * settings_.opacity, 0.0f, 1.0f) * float(opacity()));
    colour = premultiply(colour);
    // Must follow premultiply, which would turn the colour black at alpha 0. Blended as
    // premultiplied, such a colour adds light and hides nothing.
    if (settings_.additive) colour.alpha = 0;
    return colour;
}

void Particles::draw(DrawList& list, const Transform& toScreen) {
    if (particles_.empty() || opacity() == 0 || texture_->size().width == 0) return;
    const Size cell{texture_->size().width / float(std::max(settings_.frames, 1)), texture_->size().height};
    const Transform parentToScreen = parent()->screenTransform();

    placed_.clear();
    for (const Particle& particle : particles_) {
        Vec2 centre = particle.offset;
        if (settings_.sway != 0) centre.x += settings_.sway * std::sin(particle.swayPhase + particle.age * kSwayRate);
        float rotation = particle.rotation + particle.spin * particle.age;
        if (settings_.align) rotation += std::atan2(particle.velocity.x, particle.velocity.y) / radians(1);
        // Growth is linear over the life: size 32 with growth 2 is 48 wide halfway through.
        const float width = particle.size * (1 + (settings_.growth - 1) * particle.age / particle.life);

        // Turned and scaled about its middle. A node's own transform keeps whole turns exactly upright, which a
        // particle, ever turning, does not need.
        const float angle = radians(rotation);
        const float scale = width / cell.width;
        const float cos = std::cos(angle) * scale;
        const float sin = std::sin(angle) * scale;
        const Vec2 across = toScreen.applyToOffset({cos, -sin});
        const Vec2 upright = toScreen.applyToOffset({sin, cos});
        // Steps back half a cell both ways from the centre. The last term undoes the node's own
        // movement since the birth: born at x 100 with the node now at 130, the particle shifts by
        // -30 in the parent's space.
        const Vec2 lowLeft = toScreen.apply(centre) - across * (cell.width / 2) - upright * (cell.height / 2) +
                             parentToScreen.applyToOffset(particle.birthplace - position());
        placed_.push_back({{cell.width * float(particle.frame), 0, cell.width, cell.height},
                           {across, upright, lowLeft},
                           colourOf(particle)});
    }
    list.addParts(*texture_, placed_);
}

}  // namespace engine
