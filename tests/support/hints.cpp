#include "tests/support/hints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/image.h"

namespace drive {
namespace {

// In the picture's own pixels. The disc is wider than a finger, so that around a fingertip it holds the least ink.
constexpr int kLookAround = 40;
// How far in from the outline a child's fingertip lands.
constexpr int kPad = 10;
constexpr int kInk = 128;

// A child's finger moves about half a screen a second.
constexpr float kChildStep = 8;
// Farther than this in one frame, the hand has not moved but started again.
constexpr float kJump = 60;
constexpr float kSamePlace = 12;
// Frames that a hand stands still for before it counts as a tap hint.
constexpr int kStill = 30;
// Frames that a hand that has moved stands still for before it counts as come to rest on a thing to tap: longer than
// any drag hint lingers at its end.
constexpr int kComesToRest = 90;

struct Ink {
    const engine::Image& image;

    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < image.width && y < image.height && image.row(y)[x].alpha >= kInk;
    }
    bool onOutline(int x, int y) const {
        return at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1));
    }
    /// The ink within `radius`, and its centre.
    std::pair<int, Vec2> around(int x, int y, int radius) const {
        int count = 0;
        Vec2 sum;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (dx * dx + dy * dy > radius * radius || !at(x + dx, y + dy)) continue;
                ++count;
                sum += Vec2{static_cast<float>(x + dx), static_cast<float>(y + dy)};
            }
        }
        return {count, count > 0 ? sum * (1.0f / static_cast<float>(count)) : Vec2{}};
    }
};

}  // namespace

Vec2 fingertipInPicture(const std::string& file) {
    static std::map<std::string, Vec2> measured;
    if (const auto known = measured.find(file); known != measured.end()) return known->second;

    const std::optional<engine::Image> image = engine::assets().image(file);
    if (!image) throw std::runtime_error("Cannot read the hand's picture " + file);
    const Ink ink{*image};
    int fewest = kLookAround * kLookAround * 4;
    Vec2 tip;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (!ink.onOutline(x, y)) continue;
            const auto [count, centre] = ink.around(x, y, kLookAround);
            if (count >= fewest) continue;
            fewest = count;
            tip = ink.around(x, y, kPad).second;
        }
    }
    const Vec2 upright{tip.x + 0.5f, static_cast<float>(image->height) - tip.y - 0.5f};
    return measured[file] = upright;
}

namespace {

/// A hand parked off the screen shows nothing, even while it is visible.
bool showsHint(const Sprite& hand) {
    const Rect window{0, 0, game::kDesignSize.width, game::kDesignSize.height};
    return hand.isShown() && hand.opacity() > 0 && window.contains(drawnFingertip(hand));
}

}  // namespace

std::string frameName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}

Vec2 drawnFingertip(const Sprite& hand) {
    Vec2 tip = fingertipInPicture(hand.image());
    if (hand.isFlippedX()) tip.x = hand.size().width - tip.x;
    return hand.toScreen(tip);
}

bool SeenHint::isTap() const {
    return std::ranges::all_of(path, [this](Vec2 point) { return (point - start()).length() < kSamePlace; });
}

namespace {

/// The share of the hand's drawing, by its ink as it stands and turns now, that lies outside the window.
float shareOutOfSight(const Sprite& hand) {
    // Every other pixel of its ink, from the picture's lower left.
    static std::map<std::string, std::vector<Vec2>> measured;
    std::vector<Vec2>& ink = measured[hand.image()];
    if (ink.empty()) {
        const std::optional<engine::Image> image = engine::assets().image(hand.image());
        if (!image) throw std::runtime_error("Cannot read the hand's picture " + hand.image());
        const Ink drawn{*image};
        for (int y = 0; y < image->height; y += 2) {
            for (int x = 0; x < image->width; x += 2) {
                if (drawn.at(x, y)) ink.push_back({x + 0.5f, static_cast<float>(image->height - y) - 0.5f});
            }
        }
    }
    const Rect window{0, 0, game::kDesignSize.width, game::kDesignSize.height};
    const auto outside = std::ranges::count_if(ink, [&](Vec2 own) {
        if (hand.isFlippedX()) own.x = hand.size().width - own.x;
        return !window.contains(hand.toScreen(own));
    });
    return static_cast<float>(outside) / static_cast<float>(std::max<std::size_t>(ink.size(), 1));
}

/// One round: from now until the hand hides or jumps back, or has stood in one place long enough to be a tap. A hand
/// that comes over to a thing and stays there pulsing shows a tap on it.
SeenHint watchRound(Play& play, const Sprite& hand) {
    SeenHint seen{{drawnFingertip(hand)}, shareOutOfSight(hand)};
    std::size_t restsFrom = 0;
    for (const double roundEnds = play.now() + 5; play.now() < roundEnds;) {
        if (seen.isTap() && std::ssize(seen.path) > kStill) break;
        if (std::ssize(seen.path) - static_cast<std::ptrdiff_t>(restsFrom) > kComesToRest) {
            seen.path.erase(seen.path.begin(), seen.path.begin() + static_cast<std::ptrdiff_t>(restsFrom));
            break;
        }
        play.frame();
        if (!showsHint(hand)) break;
        const Vec2 now = drawnFingertip(hand);
        if ((now - seen.end()).length() > kJump) break;
        seen.path.push_back(now);
        seen.outOfSight = std::max(seen.outOfSight, shareOutOfSight(hand));
        while ((now - seen.path[restsFrom]).length() >= kSamePlace) ++restsFrom;
    }
    return seen;
}

}  // namespace

std::optional<SeenHint> watchFirstShowing(Play& play, const Sprite& hand, double seconds) {
    const double giveUp = play.now() + seconds;
    const auto waitForHand = [&] {
        for (; !showsHint(hand); play.frame()) {
            if (play.now() > giveUp) return false;
        }
        return true;
    };
    const bool begun = showsHint(hand);
    if (!waitForHand()) return std::nullopt;
    // A tap hint may pulse in its place for good; a slide that had begun already is watched from its next start.
    if (SeenHint seen = watchRound(play, hand); !begun || (seen.isTap() && showsHint(hand))) return seen;
    if (!waitForHand()) return std::nullopt;
    return watchRound(play, hand);
}

SeenHint watchHint(Play& play, const Sprite& hand, double seconds) {
    std::optional<SeenHint> seen = watchFirstShowing(play, hand, seconds);
    if (!seen) throw std::runtime_error("No hint showed.");
    return *std::move(seen);
}

void followHint(Play& play, const SeenHint& hint) {
    play.down(hint.start());
    Vec2 finger = hint.start();
    for (const Vec2 next : hint.path) {
        for (Vec2 way = next - finger; way.length() > kChildStep; way = next - finger) {
            finger += way * (kChildStep / way.length());
            play.move(finger);
        }
    }
    if (finger != hint.end()) play.move(hint.end());
}

void circleAround(Play& play, Vec2 point, int moves, float radius) {
    circleUntil(
        play, point, moves, [] { return false; }, radius);
}

int circleUntil(Play& play, Vec2 point, int moves, const std::function<bool()>& done, float radius) {
    constexpr int kStepsARound = 12;
    for (int count = 0; count < moves; ++count) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(count % kStepsARound) / kStepsARound;
        play.move(point + Vec2{std::cos(angle), std::sin(angle)} * radius);
        if (done()) return count + 1;
    }
    return moves;
}

namespace {

/// A pixel of a thing's picture, from its top left, in its own space.
Vec2 pictureToOwn(const Sprite& thing, int x, int y, int height) {
    const float across = static_cast<float>(x) + 0.5f;
    return {thing.isFlippedX() ? thing.size().width - across : across, static_cast<float>(height - y) - 0.5f};
}

}  // namespace

Rect drawnBox(const Sprite& thing) {
    const std::optional<engine::Image> image = engine::assets().image(thing.image());
    if (!image) throw std::runtime_error("Cannot read the picture " + thing.image());
    const Ink ink{*image};
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = low * -1;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (!ink.at(x, y)) continue;
            const Vec2 seen = thing.toScreen(pictureToOwn(thing, x, y, image->height));
            low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
            high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace drive
