/*
 * Builds finger gestures, waits and queries for tests out of the Session calls underneath.
 * Gestures go through down, move and up, and the waiting loops throw once now() has passed their
 * limit, so that a stuck level fails instead of hanging. The queries read three different things:
 * the events gathered since the last takeEvents(), the voices that exist now, and the nodes of the
 * running scene.
 */
#include "tests/support/play.h"

#include <stdexcept>

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the type it prints.
void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.width << " x " << box.height << " at (" << box.x << ", " << box.y << ')';
}

}  // namespace engine

namespace drive {
namespace {

constexpr const char* kMusic = "background_music_1.mp3";

// Takes the list by value and drops every copy of the name, not just the first.
Names without(Names names, const std::string& unwanted) {
    std::erase(names, unwanted);
    return names;
}

}  // namespace

void PrintTo(const Stats& stats, std::ostream* out) {
    *out << stats.nodes << " nodes, " << stats.actions << " actions, " << stats.timers << " timers, " << stats.voices
         << " voices, " << stats.textureBytes << " bytes of textures";
}

Play::Play(int level, const Options& options) : Session(options) {
    openLevel(level);
    takeEvents();
}

void Play::tap(Vec2 point) {
    down(point);
    up();
}

void Play::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 6;
    down(from);
    for (int step = 1; step < kSteps; ++step) move(from + (to - from) * (static_cast<float>(step) / kSteps));
    // The last move uses the target itself, so rounding cannot miss it. From x 0 to 60 the finger
    // passes 10, 20, 30, 40 and 50, then lands on 60.
    move(to);
}

// Does not put the finger down: call down() or drag() first. Three moves go one unit right of the
// point, one left, one right.
void Play::rubAt(Vec2 point, int moves) {
    for (int count = 0; count < moves; ++count) move(point + Vec2{count % 2 == 0 ? 1.0f : -1.0f, 0});
}

void Play::playUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before each step, so nothing is played if it already holds.
    for (const double end = now() + seconds; !done(); player.step()) {
        if (now() > end) throw std::runtime_error("The reference player never got there.");
    }
}

double Play::waitFor(std::string_view scene, double seconds) {
    const double start = now();
    for (; sceneName() != scene; frame()) {
        if (now() > start + seconds) throw std::runtime_error(sceneName() + " never gave way to " + std::string(scene));
    }
    return now() - start;
}

const Node& Play::firstShowing(std::string_view file) {
    const auto nodes = nodesShowing(file);
    if (nodes.empty()) throw std::runtime_error("Nothing shows " + std::string(file));
    // The vector dies here, but the node belongs to the scene, so the reference lasts as long as
    // the node does.
    return *nodes.front();
}

bool Play::sees(std::string_view file) const {
    return std::ranges::any_of(nodesShowing(file), [](const Node* node) {
        const Rect inSight = node->screenBox().intersection({0, 0, game::kDesignSize.width, game::kDesignSize.height});
        return node->isShown() && node->opacity() > 0 && !inSight.isEmpty();
    });
}

Names Play::names(Event::Kind kind) const {
    Names found;
    for (const Event& event : events()) {
        if (event.kind == kind) found.push_back(event.name);
    }
    return found;
}

Names Play::sounds() const {
    return without(names(Event::Kind::sound), kMusic);
}

Names Play::hostCalls() const {
    return without(names(Event::Kind::host), "bannerHeight");
}

double Play::timeOf(std::string_view name) const {
    // Looks at events of every kind, so a name shared by a sound and a scene gives the earlier of
    // the two.
    const auto found = std::ranges::find(events(), name, &Event::name);
    return found == events().end() ? -1 : found->t;
}

Names Play::loops() const {
    Names found;
    for (const Audio::Voice& voice : audio().voices()) {
        if (voice.loop) found.push_back(voice.file);
    }
    return without(found, kMusic);
}

Names Play::heardLoops() const {
    Names found;
    for (const Audio::Voice& voice : audio().voices()) {
        if (voice.loop && voice.isHeard()) found.push_back(voice.file);
    }
    return without(found, kMusic);
}

Names retell(Names sounds, const Names& praise) {
    for (std::string& sound : sounds) {
        // Every name must contain ".mp3", or erase throws std::out_of_range. The praise names are
        // compared without it: with praise {"yay"}, {"yay.mp3", "pop.mp3"} becomes {"praise",
        // "pop"}.
        sound.erase(sound.rfind(".mp3"));
        if (std::ranges::count(praise, sound) > 0) sound = "praise";
    }
    return sounds;
}

}  // namespace drive
