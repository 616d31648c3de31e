#include "tests/support/contact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "tests/support/hints.h"
#include "tools/drive/inspect.h"

namespace drive {
namespace {

constexpr Rect kWindow{0, 0, 768, 1024};
// A child's finger moves about half a screen a second.
constexpr float kStep = 8;
// Between one side and the next the tool goes round this far from the target, out of reach of every probe.
constexpr float kAround = 180;
// A tool that reaches far, held back by the window's edge, may pass this near its target on its way round: well beyond
// a fingertip's slack, so that what counts there counts against the probe that it is on its way to.
constexpr float kPassing = 40;
// How far a probe sets off from where it stops.
constexpr float kRunUp = 100;
constexpr int kCircling = 24;
constexpr float kCircle = 10;
// A probe stops where the drawn gap is the distance asked for, to within this, measured live as the tool is carried:
// it may turn, change its picture or hang from a cord as it goes.
constexpr float kNear = 1.5f;
// A rub that has counted on a drawn target and then counts no more for this many moves has done it.
constexpr int kStalled = 6;
// A target that moves this far has been taken away; a nearer move is its own, such as a drop that trickles.
constexpr float kTakenAway = 100;
constexpr int kClosing = 30;
// Frames to wait, at most, for a carried tool to come to rest behind a finger that has stopped.
constexpr int kSettling = 15;
// Beyond the window, so that a tool partly off the screen is still measured.
constexpr int kMargin = 512;
constexpr float kFar = 1e4f;
constexpr double kGiveUp = 900;
// Long enough for a tool that is let go to fly home and be ready again.
constexpr double kHomeward = 0.8;
// Brought onto a point of its target, the working part sets off this far outside the target's nearest side, is on the
// point once this near it, and then stirs there by a few small moves, as a child's finger does.
constexpr float kOutside = 40;
constexpr float kOnIt = 4;
constexpr int kFewMoves = 4;
constexpr float kStir = 2;
// Where only a sound came, it stirs on for up to a second, to see whether the step's work follows.
constexpr int kStirringOn = 30;

/// The ink of a picture in its own space: the pixels that are not wholly clear, as the engine's coverage takes them,
/// each at its middle. `outline` keeps those with a clear neighbour.
const std::vector<Vec2>& inkOf(const std::string& file, bool outline) {
    static std::map<std::pair<std::string, bool>, std::vector<Vec2>> measured;
    if (const auto known = measured.find({file, outline}); known != measured.end()) return known->second;
    const std::optional<engine::Image> image = engine::assets().image(file);
    if (!image) throw std::runtime_error("Cannot read the picture " + file);
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image->width && y < image->height && image->row(y)[x].alpha != 0;
    };
    std::vector<Vec2> points;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (!inked(x, y)) continue;
            if (outline && inked(x - 1, y) && inked(x + 1, y) && inked(x, y - 1) && inked(x, y + 1)) continue;
            points.push_back({static_cast<float>(x) + 0.5f, static_cast<float>(image->height - y) - 0.5f});
        }
    }
    return measured[{file, outline}] = std::move(points);
}

std::vector<Vec2> onScreen(const Sprite& thing, bool outline, const std::optional<Rect>& part = {}) {
    std::vector<Vec2> points;
    for (Vec2 own : inkOf(thing.image(), outline)) {
        if (part && !part->contains(own)) continue;
        if (thing.isFlippedX()) own.x = thing.size().width - own.x;
        points.push_back(thing.toScreen(own));
    }
    return points;
}

/// The ink of a region of a page, in the region's own space (y up), as `inkOf` reads a picture's; or only what is
/// drawn solidly enough to hide what lies behind it.
const std::vector<Vec2>& inkOfRegion(const std::string& page, const Rect& region, bool solid = false) {
    static std::map<std::tuple<std::string, std::array<float, 4>, bool>, std::vector<Vec2>> measured;
    const std::tuple key{page, std::array{region.x, region.y, region.width, region.height}, solid};
    if (const auto known = measured.find(key); known != measured.end()) return known->second;
    const std::optional<engine::Image> image = engine::assets().image(page);
    if (!image) throw std::runtime_error("Cannot read the picture " + page);
    constexpr std::uint8_t kSolid = 128;
    std::vector<Vec2> points;
    const auto [left, top] = std::pair{static_cast<int>(region.x), static_cast<int>(region.y)};
    for (int y = 0; y < static_cast<int>(region.height); ++y) {
        for (int x = 0; x < static_cast<int>(region.width); ++x) {
            const std::uint8_t alpha = image->row(top + y)[left + x].alpha;
            if (alpha == 0 || (solid && alpha < kSolid)) continue;
            points.push_back({static_cast<float>(x) + 0.5f, region.height - static_cast<float>(y) - 0.5f});
        }
    }
    return measured[key] = std::move(points);
}

/// A slot's drawing as it is posed now, on the screen.
std::vector<Vec2> drawingOnScreen(const engine::Skeleton& rig, const engine::Skeleton::SlotDrawing& drawing,
                                  bool solid) {
    const engine::Quad& quad = drawing.quad;
    std::vector<Vec2> points;
    for (const Vec2 own : inkOfRegion(drawing.page, drawing.region, solid)) {
        points.push_back(rig.toScreen(quad.corner + quad.across * (own.x / drawing.region.width) +
                                      quad.upright * (own.y / drawing.region.height)));
    }
    return points;
}

/// What a rig's slot draws now, on the screen, but for what the slots drawn over it hide.
std::vector<Vec2> slotOnScreen(const engine::Skeleton& rig, const char* slot) {
    const std::optional<engine::Skeleton::SlotDrawing> drawing = rig.slotDrawing(slot);
    if (!drawing) return {};
    std::set<std::pair<int, int>> hidden;
    const auto& slots = rig.data().slots;
    const auto own = std::ranges::find(slots, std::string(slot), &engine::SkeletonData::Slot::name);
    for (auto over = own + 1; over < slots.end(); ++over) {
        const std::optional<engine::Skeleton::SlotDrawing> above = rig.slotDrawing(over->name);
        if (!above || above->alpha < 0.5f) continue;
        for (const Vec2 point : drawingOnScreen(rig, *above, true)) {
            hidden.emplace(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
        }
    }
    std::vector<Vec2> seen = drawingOnScreen(rig, *drawing, false);
    std::erase_if(seen, [&](Vec2 point) {
        return hidden.contains({static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))});
    });
    return seen;
}

Vec2 middleOf(const std::vector<Vec2>& points) {
    Vec2 sum;
    for (const Vec2 point : points) sum += point;
    return sum * (1.0f / static_cast<float>(std::max<std::size_t>(points.size(), 1)));
}

/// A ring's drawn circle: the middle of its ink, out to its farthest ink.
std::pair<Vec2, float> circleOf(const Sprite& ring) {
    const std::vector<Vec2> ink = onScreen(ring, true);
    const Vec2 centre = middleOf(ink);
    float radius = 0;
    for (const Vec2 point : ink) radius = std::max(radius, (point - centre).length());
    return {centre, radius};
}

/// Where the finger carries a thing: its position, which neither its turn nor its pulse moves.
Vec2 ridesAt(const Sprite& thing) {
    return thing.parent() ? thing.parent()->toScreen(thing.position()) : thing.position();
}

/// A point of a picture, given as a fraction of it from its lower left, on the screen.
Vec2 pointOf(const Sprite& picture, Vec2 fraction) {
    Vec2 own{fraction.x * picture.size().width, fraction.y * picture.size().height};
    if (picture.isFlippedX()) own.x = picture.size().width - own.x;
    return picture.toScreen(own);
}

/// Every point of a box of space in a picture's own space, on the screen.
std::vector<Vec2> spaceOnScreen(const Sprite& picture, const Rect& space) {
    std::vector<Vec2> points;
    for (float y = space.y; y <= space.top(); ++y) {
        for (float x = space.x; x <= space.right(); ++x) {
            points.push_back(picture.toScreen({picture.isFlippedX() ? picture.size().width - x : x, y}));
        }
    }
    return points;
}

/// The middle of what is drawn of a target.
Vec2 middleOf(const Target& target) {
    if (target.rig) return middleOf(slotOnScreen(*target.rig, target.slot));
    if (target.space) return middleOf(spaceOnScreen(*target.picture, *target.part));
    if (target.ring) return circleOf(*target.picture).first;
    return target.picture ? middleOf(onScreen(*target.picture, false, target.part)) : target.centre;
}

float squared(float value) {
    return value * value;
}

/// One pass of the exact distance transform along a line of squared distances.
void transformLine(std::vector<float>& line) {
    const int n = static_cast<int>(line.size());
    std::vector<float> out(line.size());
    std::vector<int> parabolas(line.size());
    std::vector<float> bounds(line.size() + 1);
    int k = 0;
    parabolas[0] = 0;
    bounds[0] = -std::numeric_limits<float>::infinity();
    bounds[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        float s = 0;
        for (;;) {
            const int p = parabolas[k];
            s = ((line[q] + squared(q)) - (line[p] + squared(p))) / static_cast<float>(2 * q - 2 * p);
            if (s > bounds[k] || k == 0) break;
            --k;
        }
        if (s <= bounds[k]) {
            parabolas[0] = q;
            bounds[0] = -std::numeric_limits<float>::infinity();
            bounds[1] = std::numeric_limits<float>::infinity();
            continue;
        }
        ++k;
        parabolas[k] = q;
        bounds[k] = s;
        bounds[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (bounds[k + 1] < static_cast<float>(q)) ++k;
        out[q] = squared(static_cast<float>(q - parabolas[k])) + line[parabolas[k]];
    }
    line = std::move(out);
}

std::vector<float> barsNow() {
    std::vector<float> bars;
    for (const engine::Node* node : sceneNodes()) {
        if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(node)) bars.push_back(bar->percent());
    }
    return bars;
}

}  // namespace

std::vector<Vec2> drawnOnScreen(const Sprite& picture, const std::optional<Rect>& part) {
    return onScreen(picture, false, part);
}

std::vector<Vec2> seenOnScreen(const engine::Skeleton& rig, const char* slot) {
    return slotOnScreen(rig, slot);
}

std::vector<const Sprite*> ToolParts::drawn() const {
    std::vector<const Sprite*> shown;
    for (const Sprite* each : {tool, alsoDrawn}) {
        if (each && each->isShown() && each->opacity() > 0) shown.push_back(each);
    }
    return shown;
}

const char* nameOf(Side side) {
    static constexpr const char* kNames[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
    return kNames[static_cast<int>(side)];
}

/// How far every point of the screen, and a margin around it, lies from what is drawn of the targets; and the tool's
/// ink, as it rides from the finger.
/// How far every point of the screen, and a margin around it, lies from what is drawn of the targets.
struct ContactSweep::Geometry {
    static constexpr int kWidth = 768 + 2 * kMargin;
    static constexpr int kHeight = 1024 + 2 * kMargin;

    /// Where the targets stand and what they show, to see whether they have moved.
    static std::string drawnAs(const std::vector<Target>& targets) {
        std::ostringstream seen;
        for (const Target& target : targets) {
            if (target.rig) {
                // As it is posed now.
                const std::optional<engine::Skeleton::SlotDrawing> drawing = target.rig->slotDrawing(target.slot);
                const engine::Quad quad = drawing ? drawing->quad : engine::Quad{};
                for (const Vec2 corner : {quad.corner, quad.corner + quad.across + quad.upright}) {
                    const Vec2 on = target.rig->toScreen(corner);
                    seen << ' ' << std::lround(on.x) << ' ' << std::lround(on.y);
                }
                seen << ';';
            }
            if (!target.picture) continue;
            const Sprite& picture = *target.picture;
            // A ring's drawn circle does not change as it spins.
            const std::array corners =
                target.ring ? std::array{ridesAt(picture), ridesAt(picture)}
                            : std::array{picture.toScreen({0, 0}),
                                         picture.toScreen({picture.size().width, picture.size().height})};
            seen << picture.image();
            for (const Vec2 corner : corners) seen << ' ' << std::lround(corner.x) << ' ' << std::lround(corner.y);
            seen << ';';
        }
        return seen.str();
    }

    explicit Geometry(const std::vector<Target>& targets)
        : drawn(drawnAs(targets)), squares(std::size_t{kWidth} * kHeight, kFar * kFar) {
        std::vector<Vec2> ink;
        for (const Target& target : targets) {
            if (target.rig) {
                const std::vector<Vec2> inked = slotOnScreen(*target.rig, target.slot);
                ink.insert(ink.end(), inked.begin(), inked.end());
                continue;
            }
            if (target.space) {
                const std::vector<Vec2> all = spaceOnScreen(*target.picture, *target.part);
                ink.insert(ink.end(), all.begin(), all.end());
                continue;
            }
            if (target.picture && !target.ring) {
                const std::vector<Vec2> inked = onScreen(*target.picture, false, target.part);
                ink.insert(ink.end(), inked.begin(), inked.end());
                continue;
            }
            auto [centre, radius] = target.ring ? circleOf(*target.picture) : std::pair{target.centre, target.radius};
            const int reach = static_cast<int>(radius);
            for (int y = -reach; y <= reach; ++y) {
                for (int x = -reach; x <= reach; ++x) {
                    if (x * x + y * y <= reach * reach) ink.push_back(centre + Vec2{float(x), float(y)});
                }
            }
        }
        centre = middleOf(ink);
        if (!ink.empty()) {
            inked = Rect{ink.front().x, ink.front().y, 0, 0};
            for (const Vec2 point : ink) inked = inked.unitedWith({point.x, point.y, 0, 0});
        }
        for (const Vec2 point : ink) {
            const int x = static_cast<int>(std::floor(point.x)) + kMargin;
            const int y = static_cast<int>(std::floor(point.y)) + kMargin;
            if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) squares[std::size_t(y) * kWidth + x] = 0;
        }
        std::vector<float> line(kHeight);
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < kHeight; ++y) line[y] = squares[std::size_t(y) * kWidth + x];
            transformLine(line);
            for (int y = 0; y < kHeight; ++y) squares[std::size_t(y) * kWidth + x] = line[y];
        }
        line.resize(kWidth);
        for (int y = 0; y < kHeight; ++y) {
            std::copy_n(squares.begin() + std::ptrdiff_t(y) * kWidth, kWidth, line.begin());
            transformLine(line);
            std::ranges::copy(line, squares.begin() + std::ptrdiff_t(y) * kWidth);
        }
    }

    /// The points of a grid over what is drawn, in rows from the top.
    std::vector<Vec2> pointsOn(float spacing) const {
        std::vector<Vec2> points;
        for (float y = inked.top() - spacing / 2; y > inked.y; y -= spacing) {
            for (float x = inked.x + spacing / 2; x < inked.right(); x += spacing) {
                if (distance({x, y}) == 0) points.push_back({x, y});
            }
        }
        return points;
    }
    /// The ways out of what is drawn from a point on it, each with how far its side is, the nearest side first.
    std::vector<std::pair<Vec2, float>> waysOut(Vec2 point) const {
        constexpr int kWays = 16;
        std::vector<std::pair<Vec2, float>> ways;
        for (int each = 0; each < kWays; ++each) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(each) / kWays;
            const Vec2 way{std::cos(angle), std::sin(angle)};
            float out = 0;
            while (out < kFar && distance(point + way * out) == 0) out += 1;
            ways.emplace_back(way, out);
        }
        std::ranges::stable_sort(ways, {}, &std::pair<Vec2, float>::second);
        return ways;
    }

    float distance(Vec2 point) const {
        const int x = static_cast<int>(std::floor(point.x)) + kMargin;
        const int y = static_cast<int>(std::floor(point.y)) + kMargin;
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return kFar;
        return std::sqrt(squares[std::size_t(y) * kWidth + x]);
    }
    /// From the tool's ink to the targets', both drawn: 0 where they overlap.
    float gap(const std::vector<Vec2>& toolInk, Vec2 moved = {}) const {
        float least = kFar;
        for (const Vec2 point : toolInk) least = std::min(least, distance(point + moved));
        return least;
    }

    std::string drawn;
    std::vector<float> squares;
    Vec2 centre;
    Rect inked;  ///< about all that is drawn
};

/// What a probe is compared with.
struct ContactSweep::Snapshot {
    std::int64_t stage;
    std::vector<float> bars;
    std::vector<std::pair<int, std::string>> targets;  ///< a target may hide and show again by itself
};

ContactSweep::ContactSweep(const ContactRow& row, std::uint64_t seed) : row_(row), seed_(seed) {
    start();
}

ContactSweep::~ContactSweep() = default;

void ContactSweep::start() {
    held_ = false;
    play_.reset();
    play_ = std::make_unique<Play>(row_.level, Options{.seed = seed_});
    play_->playUntil([&] { return row_.waits(*play_); });
    play_->up();
    // Let it slide in and stand still for half a second, as a child waits for it.
    parts_ = row_.parts(*play_);
    Vec2 last = parts_.thumb->screenBox().centre();
    for (int still = 0; still < Session::kFramesPerSecond / 2 && play_->now() < kGiveUp; play_->frame()) {
        const Vec2 now = parts_.thumb->screenBox().centre();
        // A tool that waits beside the window has not come in yet.
        still = now == last && kWindow.contains(now) ? still + 1 : 0;
        last = now;
    }
    if (!row_.waits(*play_)) throw std::runtime_error(std::string(row_.name) + ": its step went by unasked");
    parts_ = row_.parts(*play_);
}

Vec2 ContactSweep::touchPoint() const {
    if (row_.takenBy) return pointOf(*parts_.thumb, *row_.takenBy);
    const std::vector<Vec2> thumb = onScreen(*parts_.thumb, false);
    if (thumb.empty()) throw std::runtime_error(std::string(row_.name) + ": its tool has no ink");
    // As a child takes a thing: by the middle of what is drawn of it.
    const Vec2 middle = middleOf(thumb);
    return *std::ranges::min_element(
        thumb, [&](Vec2 one, Vec2 other) { return (one - middle).length() < (other - middle).length(); });
}

void ContactSweep::pick() {
    const Vec2 taken = touchPoint();
    const std::vector<float> bars = barsNow();
    play_->down(taken);
    // A child's finger moves as soon as it has taken a thing, and the tool rides from then on.
    play_->move(taken + Vec2{1, 0});
    play_->move(taken);
    play_->wait(0.3);
    held_ = true;
    heldStage_ = row_.stage(*play_);
    seeTool();
    seeTargets();
    // Taking the tool and its first moves count nothing either.
    if (barsNow() != bars && !pickCounted_) pickCounted_ = gapNow();
    measureTool();
    grip_ = ridesAt(*parts_.tool) - *play_->finger();
    const Vec2 fromTarget = taken + toolMiddle_ - geometry_->centre;
    angle_ = std::atan2(fromTarget.y, fromTarget.x) * 180 / std::numbers::pi_v<float>;
    play_->takeEvents();
}

void ContactSweep::seeTool() {
    if (const ToolParts now = row_.parts(*play_); now.tool) {
        parts_.tool = now.tool;
        parts_.alsoDrawn = now.alsoDrawn;
    }
}

std::string ContactSweep::letGo() {
    const std::int64_t stage = row_.stage(*play_);
    const float gap = gapNow();
    play_->up();
    held_ = false;
    // A copy that goes home may be gone once it is there.
    play_->wait(kHomeward);
    parts_.tool = nullptr;
    parts_.alsoDrawn = nullptr;
    if (row_.stage(*play_) == stage) return "";
    countedAt_ = gap;
    return "stayed where it was let go";
}

void ContactSweep::seeTargets() {
    if (!geometry_ || geometry_->drawn != Geometry::drawnAs(parts_.targets)) {
        geometry_ = std::make_unique<Geometry>(parts_.targets);
    }
}

void ContactSweep::settle() {
    Vec2 last = ridesAt(*parts_.tool);
    for (int frame = 0, still = 0; frame < kSettling && still < 2; ++frame) {
        play_->frame();
        const Vec2 now = ridesAt(*parts_.tool);
        still = (now - last).length() < 0.5f ? still + 1 : 0;
        last = now;
    }
}

bool ContactSweep::backOntoTheTool() {
    const Vec2 onIt = ridesAt(*parts_.tool) - grip_;
    if ((onIt - *play_->finger()).length() <= kNear) return false;
    moveTo(onIt);
    settle();
    return true;
}

void ContactSweep::measureTool() {
    settle();
    const Vec2 finger = *play_->finger();
    toolFromFinger_.clear();
    for (const Vec2 point : toolInk()) toolFromFinger_.push_back(point - finger);
    toolMiddle_ = middleOf(toolFromFinger_);
}

Vec2 ContactSweep::fingerAt(float degrees, float gap) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 way{std::cos(radians), std::sin(radians)};
    const auto finger = [&](float out) { return geometry_->centre + way * out - toolMiddle_; };
    float in = 0;
    float out = 2000;
    while (out - in > 0.5f) {
        const float half = (in + out) / 2;
        (geometry_->gap(toolFromFinger_, finger(half)) >= gap ? out : in) = half;
    }
    return finger(out);
}

std::vector<Vec2> ContactSweep::toolInk() const {
    std::vector<Vec2> ink;
    for (const Sprite* each : parts_.drawn()) {
        const std::vector<Vec2> drawn = onScreen(*each, true);
        ink.insert(ink.end(), drawn.begin(), drawn.end());
    }
    return ink;
}

float ContactSweep::gapNow() const {
    return geometry_->gap(toolInk());
}

bool ContactSweep::moveTo(Vec2 point, const std::function<bool()>& stop) {
    const Vec2 from = *play_->finger();
    const int steps = std::max(1, static_cast<int>(std::ceil((point - from).length() / kStep)));
    for (int step = 1; step <= steps; ++step) {
        play_->move(from + (point - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        if (eachMove_) eachMove_();
        watch();
        if (stop && stop()) return false;
    }
    return true;
}

void ContactSweep::watch() {
    if (!before_ || countedAt_) return;
    // The gap before the move that counted: a tool may leap onto its target once it counts.
    const float gap = lastGap_;
    lastGap_ = gapNow();
    const bool heard = std::ranges::any_of(play_->events(), [](const Event& event) {
        return (event.kind == Event::Kind::sound && event.name != "background_music_1.mp3") ||
               (event.kind == Event::Kind::audio && event.name == "resume");
    });
    if (heard || row_.stage(*play_) != before_->stage || barsNow() != before_->bars) countedAt_ = gap;
}

int ContactSweep::stepsOf(float turn) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(turn) / 10)));
}

Vec2 ContactSweep::wayRound(float turn, int step) const {
    return fingerAt(angle_ + turn * static_cast<float>(step) / static_cast<float>(stepsOf(turn)), kAround);
}

bool ContactSweep::staysInside(float turn) const {
    for (int step = 0; step <= stepsOf(turn); ++step) {
        if (!kWindow.contains(wayRound(turn, step))) return false;
    }
    return true;
}

bool ContactSweep::canGoRound(float degrees) const {
    const float turn = std::remainder(degrees - angle_, 360.0f);
    const float other = turn > 0 ? turn - 360 : turn + 360;
    if (staysInside(turn) || staysInside(other) || !reachesFar()) return true;
    // Where the window's edge holds the finger back, a tool that reaches far may still keep clear.
    return staysClear(turn) || staysClear(other);
}

bool ContactSweep::staysClear(float turn) const {
    // From where the finger is, along the way that travelTo() takes, as finely as the finger moves. A tool that is
    // already nearer, such as a broom whose handle lies over the dirt as it is taken, keeps no nearer than it is, to
    // within a step of the finger.
    Vec2 from = *play_->finger();
    const float least = std::min(geometry_->gap(toolFromFinger_, from), kPassing) - kStep;
    for (int step = 0; step <= stepsOf(turn); ++step) {
        const Vec2 to = insideWindow(wayRound(turn, step));
        const int moves = std::max(1, static_cast<int>(std::ceil((to - from).length() / kStep)));
        for (int move = 1; move <= moves; ++move) {
            const Vec2 finger = from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
            if (geometry_->gap(toolFromFinger_, finger) < least) return false;
        }
        from = to;
    }
    return true;
}

bool ContactSweep::reachesFar() const {
    // Held at the window's edge, the finger of a tool that reaches this far from it, such as a feather held by its
    // quill, could drag it onto what it goes round.
    constexpr float kFarReach = 150;
    return std::ranges::any_of(toolFromFinger_, [](Vec2 point) { return point.length() > kFarReach; });
}

/// Round the target, out of reach, to the side of a probe.
bool ContactSweep::travelTo(float degrees) {
    float turn = std::remainder(degrees - angle_, 360.0f);
    if (const float other = turn > 0 ? turn - 360 : turn + 360; !staysInside(turn) && staysInside(other)) {
        turn = other;
    } else if (!staysInside(turn) && reachesFar() && !staysClear(turn) && staysClear(other)) {
        turn = other;
    }
    // A cord may hold the tool back near its target while the finger goes round.
    const auto heldNear = [&] { return row_.onACord && gapNow() < kPassing - kStep; };
    for (int step = 0; step <= stepsOf(turn); ++step) {
        if (!moveTo(insideWindow(wayRound(turn, step)), heldNear)) return false;
    }
    angle_ = degrees;
    // As it is carried out here, it may have turned or changed its picture; a tool on a cord does neither, but the cord
    // may be holding it back.
    if (row_.onACord) {
        backOntoTheTool();
    } else {
        measureTool();
    }
    return true;
}

bool ContactSweep::closeIn(Vec2 way, float gap) {
    // The gap shrinks by no more than the finger moves, so each step stops short of the gap asked for, or on it.
    for (int step = 0; step < kClosing; ++step) {
        settle();
        if (row_.onACord && backOntoTheTool()) continue;
        const float error = gapNow() - gap;
        // Done, or the tool is drawn no more.
        if (std::abs(error) <= kNear || error > kFar / 2) break;
        const Vec2 next = *play_->finger() - way * error;
        if (!kWindow.contains(next)) return false;
        // A tool that no longer follows would draw the finger in past its target.
        const Vec2 ahead = next - geometry_->centre;
        if (ahead.x * way.x + ahead.y * way.y < 0) break;
        const Vec2 stood = ridesAt(*parts_.tool);
        moveTo(next);
        // Its cord will not let it come so near.
        if (row_.onACord && (settle(), (ridesAt(*parts_.tool) - stood).length() < 0.5f)) return false;
    }
    return true;
}

std::optional<float> ContactSweep::holdAt(Vec2 way, float gap) {
    if (!closeIn(way, gap)) return std::nullopt;
    float least = gapNow();
    // A tool still in the hand goes round with the finger, if only along a cord that holds it.
    const Vec2 circledFrom = ridesAt(*parts_.tool);
    float circled = 0;
    Vec2 centre = *play_->finger();
    for (int move = 0; move < kCircling; ++move) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(move % 12) / 12;
        play_->move(centre + Vec2{std::cos(angle), std::sin(angle)} * kCircle);
        watch();
        const float now = gapNow();
        least = std::min(least, now);
        // Round a shape that is not round, the circle keeps the tool no nearer than its radius inside the gap.
        if (now < gap - kCircle) centre += way * (gap - kCircle - now);
        circled = std::max(circled, (ridesAt(*parts_.tool) - circledFrom).length());
    }
    // One that stood still where its cord holds it is in the hand too.
    followedCircle_ = circled >= kCircle / 2 || (row_.onACord && circled < 0.5f);
    return least;
}

std::vector<std::string> ContactSweep::heardSince() const {
    std::vector<std::string> heard;
    for (const Event& event : play_->events()) {
        std::string sound;
        if (event.kind == Event::Kind::sound && event.name != "background_music_1.mp3") sound = "sound " + event.name;
        if (event.kind == Event::Kind::audio && event.name == "resume") sound = "a loop resumed";
        if (!sound.empty() && std::ranges::find(heard, sound) == heard.end()) heard.push_back(sound);
    }
    return heard;
}

std::string ContactSweep::changedSince(const Snapshot& before) const {
    std::ostringstream changed;
    if (const std::int64_t stage = row_.stage(*play_); stage != before.stage) {
        changed << "stage " << before.stage << " -> " << stage << "; ";
    }
    if (barsNow() != before.bars) changed << "a bar moved; ";
    for (std::size_t index = 0; index < parts_.targets.size(); ++index) {
        const Sprite* target = parts_.targets[index].picture;
        if (target && std::pair{target->opacity(), target->image()} != before.targets[index]) {
            changed << "the target changed; ";
            break;
        }
    }
    if (parts_.drawn().empty() || !followedCircle_) changed << "left the hand; ";
    std::string said = changed.str();
    if (!said.empty()) said.resize(said.size() - 2);
    return said;
}

namespace {

std::string saidTogether(const std::vector<std::string>& heard, const std::string& changed) {
    std::string said;
    for (const std::string& sound : heard) said += (said.empty() ? "" : "; ") + sound;
    if (!changed.empty()) said += (said.empty() ? "" : "; ") + changed;
    return said;
}

}  // namespace

std::string ContactSweep::countedSince(const Snapshot& before) const {
    return saidTogether(heardSince(), changedSince(before));
}

std::string ContactSweep::Arrival::said() const {
    return saidTogether(heard, changed);
}

void ContactSweep::watchFromHere() {
    before_ = std::make_unique<Snapshot>(Snapshot{row_.stage(*play_), barsNow(), {}});
    for (const Target& target : parts_.targets) {
        before_->targets.emplace_back(target.picture ? target.picture->opacity() : 0,
                                      target.picture ? target.picture->image() : "");
    }
    play_->takeEvents();
    countedAt_.reset();
    lastGap_ = gapNow();
}

std::vector<Probe> ContactSweep::sweep() {
    std::vector<Probe> probes;
    noRoom_.clear();
    for (int side = 0; side < 8; ++side) {
        const float degrees = 45.0f * static_cast<float>(side);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 way{std::cos(radians), std::sin(radians)};
        bool roomy = true;
        for (const int distance : kDistances) {
            if (!held_) pick();
            seeTargets();
            if (!kWindow.contains(fingerAt(degrees, static_cast<float>(distance))) || !canGoRound(degrees)) {
                roomy = false;
                continue;
            }
            // A tool that reaches far may pass nearer its target on its way there: what counts then counts for this
            // probe.
            const bool passesNear = reachesFar();
            if (passesNear) watchFromHere();
            if (!travelTo(degrees)) {
                before_.reset();
                roomy = false;
                continue;
            }
            if (!passesNear) watchFromHere();
            moveTo(insideWindow(fingerAt(degrees, static_cast<float>(distance) + kRunUp)));
            const std::optional<float> least = holdAt(way, static_cast<float>(distance));
            std::string what = countedSince(*before_);
            if (least && what.empty() && row_.countsWhereLetGo) what = letGo();
            before_.reset();
            const auto away = [&] {
                if (held_) moveTo(insideWindow(fingerAt(degrees, kAround)));
            };
            if (!least && what.empty()) {
                roomy = false;
                away();
                continue;
            }
            probes.push_back({static_cast<Side>(side), distance, countedAt_.value_or(least.value_or(gapNow())), what});
            if (what.empty()) {
                away();
                continue;
            }
            // It counted: the game has moved on, so the next probe starts it afresh.
            start();
        }
        if (!roomy) noRoom_.push_back(static_cast<Side>(side));
    }
    return probes;
}

Vec2 ContactSweep::workingEndNow() const {
    const Sprite& tool = *parts_.tool;
    return row_.workingEnd ? pointOf(tool, *row_.workingEnd) : middleOf(onScreen(tool, false));
}

void ContactSweep::bringOnto(Vec2 middle, const std::function<bool()>& done) {
    // Where the working end is drawn is measured as it comes, for a tool may turn as it nears its target.
    for (int step = 0; step < kClosing && !(done && done()); ++step) {
        settle();
        const Vec2 miss = middle - workingEndNow();
        if (miss.length() <= kNear) break;
        moveTo(*play_->finger() + miss);
    }
}

std::optional<int> ContactSweep::finish() {
    start();
    pick();
    // From the first side that has room, onto each target in turn, with the working end on its middle.
    constexpr std::array kSides{0, 2, 4, 6, 1, 3, 5, 7};
    const auto side = std::ranges::find_if(
        kSides, [&](int each) { return kWindow.contains(fingerAt(45.0f * static_cast<float>(each), kAround)); });
    travelTo(45.0f * static_cast<float>(*side));
    const auto done = [&] { return row_.stage(*play_) != heldStage_; };
    if (row_.eachMet > 0) return finishOverEach(done);
    const int allowed = row_.rubs + row_.rubs / 20;
    int moves = 0;
    for (const Target& target : parts_.targets) {
        bringOnto(middleOf(target), done);
        if (row_.countsWhereLetGo) {
            // Let go on its first target, it has had its chance.
            letGo();
            return done() ? std::optional(moves) : std::nullopt;
        }
        if (done()) return moves;
        if (row_.rubs == 0) continue;
        // A target is done once it has faded, or been taken away; one that is only drawn, once it counts no more.
        const Vec2 stood = target.picture ? target.picture->position() : Vec2{};
        std::vector<float> bars = barsNow();
        int still = 0;
        bool counted = false;
        const auto gone = [&] {
            if (done()) return true;
            if (target.picture && !target.ring) {
                return target.picture->opacity() == 0 || (target.picture->position() - stood).length() > kTakenAway;
            }
            if (std::vector<float> now = barsNow(); now != bars) {
                bars = std::move(now);
                counted = true;
                still = 0;
            } else {
                ++still;
            }
            return counted && still >= kStalled;
        };
        moves += circleUntil(*play_, *play_->finger(), allowed - moves, gone, kCircle);
        if (done()) return moves;
    }
    return done() ? std::optional(moves) : std::nullopt;
}

std::optional<int> ContactSweep::finishOverEach(const std::function<bool()>& done) {
    // Every thing that a move meets counts once, as the bar shows it, and the move that finishes counts one more.
    const auto filled = [] {
        const std::vector<float> bars = barsNow();
        return std::accumulate(bars.begin(), bars.end(), 0.0f);
    };
    const float from = filled();
    float before = from;
    eachMove_ = [&] {
        if (!done()) before = filled();
    };
    const int allowed = row_.rubs + row_.rubs / 20;
    // Round them again, for one may have been out of sight, as a drop is between its drips.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds && !done(); ++round) {
        for (const Target& target : parts_.targets) {
            bringOnto(middleOf(target), done);
            if (done()) break;
            // It is done once it counts no more, or has been taken away.
            const Vec2 stood = target.picture ? target.picture->position() : Vec2{};
            std::vector<float> bars = barsNow();
            int still = 0;
            const auto over = [&] {
                eachMove_();
                if (done()) return true;
                if (std::vector<float> now = barsNow(); now != bars) {
                    bars = std::move(now);
                    still = 0;
                } else {
                    ++still;
                }
                return still >= kStalled ||
                       (target.picture && (target.picture->position() - stood).length() > kTakenAway);
            };
            circleUntil(*play_, *play_->finger(), allowed, over, kCircle);
            if (done()) break;
        }
    }
    eachMove_ = nullptr;
    if (!done()) return std::nullopt;
    return static_cast<int>(std::lround((before - from) / row_.eachMet)) + 1;
}

ContactSweep::Arrival ContactSweep::comeOnto(Vec2 point, double delay) {
    seeTargets();
    if (row_.onACord) return comeOntoOnACord(point, delay);
    // The finger that puts the working part there, and on the way there, must be inside the window.
    const Vec2 endFromFinger = workingEndNow() - *play_->finger();
    if (!kWindow.contains(point - endFromFinger)) return {};
    for (const auto& [way, out] : geometry_->waysOut(point)) {
        if (!kWindow.contains(point + way * (out + kOutside) - endFromFinger)) continue;
        const Arrival arrival = comeOnto(point, way, out + kOutside, delay);
        if (!arrival.metOnTheWay) return arrival;
        // The window's edge dragged it over its target on its way round: afresh, from the next nearest side.
        start();
        pick();
    }
    return {};
}

ContactSweep::Arrival ContactSweep::comeOnto(Vec2 point, Vec2 way, float out, double delay) {
    const Vec2 endFromFinger = workingEndNow() - *play_->finger();
    const Vec2 from = point + way * out;
    if (!kWindow.contains(point - endFromFinger) || !kWindow.contains(from - endFromFinger)) return {};
    const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    if (!travelTo(degrees)) return {};
    play_->wait(delay);
    if (row_.stage(*play_) != heldStage_) {
        Arrival spoilt;
        spoilt.metOnTheWay = true;
        return spoilt;
    }
    // A tool that works with the whole of its drawing may meet the target before its working end is brought outside
    // it: that is on its way in, and counts for this point.
    watchFromHere();
    const double watchedFrom = play_->now();
    // A sound alone does not stop it short of the point: the scene may play one by itself meanwhile.
    const auto moved = [&] { return !changedSince(*before_).empty(); };
    bringOnto(from, moved);
    // In from outside, a finger's step at a time, the working part kept on its way as the tool turns or lags.
    const int steps = std::max(1, static_cast<int>(std::ceil((point - from).length() / kStep)));
    for (int step = 1; step <= steps && !moved(); ++step) {
        bringOnto(from + (point - from) * (static_cast<float>(step) / static_cast<float>(steps)), moved);
    }
    Arrival arrival;
    arrival.there = !countedSince(*before_).empty() || (workingEndNow() - point).length() <= kOnIt;
    arrival.side = degrees;
    if (arrival.there) stir(moved);
    arrival.heard = heardSince();
    arrival.changed = changedSince(*before_);
    arrival.watched = play_->now() - watchedFrom;
    before_.reset();
    if (!arrival.counted() && row_.countsWhereLetGo && arrival.there) arrival.changed = letGo();
    if (!arrival.counted() && held_) bringOnto(from, {});
    return arrival;
}

ContactSweep::Arrival ContactSweep::comeOntoOnACord(Vec2 point, double delay) {
    for (const auto& [way, out] : geometry_->waysOut(point)) {
        // Taken afresh where it hangs, clear of its target.
        start();
        pick();
        play_->wait(delay);
        const Vec2 fromFinger = workingEndNow() - *play_->finger();
        const Vec2 from = point + way * (out + kOutside + row_.workingRadius);
        watchFromHere();
        const double watchedFrom = play_->now();
        const auto moved = [&] { return !changedSince(*before_).empty(); };
        if (!kWindow.contains(from - fromFinger) || !kWindow.contains(point - fromFinger)) continue;
        // Its way there met the target, as carried straight from where it hangs.
        if (!moveTo(from - fromFinger, moved)) continue;
        moveTo(point - fromFinger, moved);
        settle();
        // On it, or held by the cord with the point still under what it draws.
        if (countedSince(*before_).empty() &&
            (workingEndNow() - point).length() > std::max(kOnIt, row_.workingRadius)) {
            continue;
        }
        Arrival arrival;
        arrival.there = true;
        stir(moved);
        arrival.heard = heardSince();
        arrival.changed = changedSince(*before_);
        arrival.watched = play_->now() - watchedFrom;
        before_.reset();
        return arrival;
    }
    return {};
}

void ContactSweep::stir(const std::function<bool()>& moved) {
    const Vec2 stopped = *play_->finger();
    const auto stirOn = [&](int moves) {
        for (int move = 0; move < moves && !moved(); ++move) {
            play_->move(stopped + Vec2{move % 2 == 0 ? kStir : -kStir, 0});
        }
    };
    stirOn(kFewMoves);
    // A sound alone may be the first of a step's work, which then moves the step on: it stirs on a while to see it.
    if (!heardSince().empty()) stirOn(kStirringOn);
}

ContactSweep::Arrival ContactSweep::byItsWork(Vec2 point) {
    // A scene's sound comes on its own timer, so past it the tool has its chance again.
    constexpr int kTries = 3;
    double delay = 0;
    Arrival arrival;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        start();
        pick();
        arrival = comeOnto(point, delay);
        if (!arrival.there || !arrival.changed.empty() || arrival.heard.empty()) return arrival;
        const std::vector<std::string> itsOwn = heardHeldStill(arrival, delay);
        std::erase_if(arrival.heard,
                      [&](const std::string& sound) { return std::ranges::find(itsOwn, sound) != itsOwn.end(); });
        if (!arrival.heard.empty()) return arrival;
        delay += arrival.watched;
    }
    return arrival;
}

std::vector<std::string> ContactSweep::heardHeldStill(const Arrival& arrival, double delay) {
    start();
    pick();
    if (arrival.side) travelTo(*arrival.side);
    play_->wait(delay);
    watchFromHere();
    play_->wait(arrival.watched);
    std::vector<std::string> heard = heardSince();
    before_.reset();
    return heard;
}

OnTarget ContactSweep::sweepOnTarget(float spacing) {
    start();
    pick();
    // Over the target as it is drawn when the tool is first taken.
    OnTarget found;
    const std::vector<Vec2> grid = geometry_->pointsOn(spacing);
    found.points = static_cast<int>(grid.size());
    for (const Vec2 point : grid) {
        if (!held_) pick();
        Arrival arrival = comeOnto(point);
        // Only heard: it may be a sound that the scene plays by itself meanwhile.
        if (arrival.there && arrival.changed.empty() && !arrival.heard.empty()) {
            const std::string heard = arrival.said();
            arrival = byItsWork(point);
            found.heardAlone.push_back({point, heard, arrival.said()});
        }
        if (!arrival.there) found.unreached.push_back(point);
        if (arrival.there && !arrival.counted()) found.dead.push_back(point);
        // It counted, or the game moved on as it was carried round to this point's side, as where the window's edge
        // drags it over its target: the next point starts the game afresh.
        if (arrival.counted() || row_.stage(*play_) != heldStage_) start();
    }
    return found;
}

OffTarget ContactSweep::sweepBeside(const std::vector<Vec2>& points, Vec2 way) {
    start();
    pick();
    OffTarget found;
    for (const Vec2 point : points) {
        if (!held_) pick();
        seeTargets();
        // Beside it, any sound counts, the scene's own as well.
        const Arrival arrival = comeOnto(point, way, kOutside);
        if (!arrival.there) found.unreached.push_back(point);
        if (arrival.metOnTheWay) start();
        if (arrival.counted()) {
            found.counted.push_back(point);
            start();
        }
    }
    return found;
}

ContactSweep::Pick ContactSweep::pickAndWatch(double seconds) {
    return pickAndWatch(seconds, touchPoint());
}

std::pair<Vec2, Vec2> ContactSweep::thumbEnds() const {
    // A few pixels in from each end, so that the finger is on ink and not on its soft edge.
    constexpr float kIn = 6;
    const std::vector<Vec2> ink = onScreen(*parts_.thumb, false);
    if (ink.empty()) throw std::runtime_error(std::string(row_.name) + ": its tool has no ink");
    const auto farthestFrom = [&](Vec2 from) {
        return *std::ranges::max_element(
            ink, [&](Vec2 one, Vec2 other) { return (one - from).length() < (other - from).length(); });
    };
    const Vec2 one = farthestFrom(middleOf(ink));
    const Vec2 other = farthestFrom(one);
    const Vec2 along = (other - one) * (1 / (other - one).length());
    const auto inkNear = [&](Vec2 point) {
        return *std::ranges::min_element(ink,
                                         [&](Vec2 a, Vec2 b) { return (a - point).length() < (b - point).length(); });
    };
    return {inkNear(one + along * kIn), inkNear(other - along * kIn)};
}

ContactSweep::Pick ContactSweep::pickAndWatch(double seconds, Vec2 taken) {
    const Sprite& thumb = *parts_.thumb;
    const std::optional<Vec2> touched = thumb.fromScreen(taken);
    play_->down(taken);
    seeTool();
    // A picture other than the thumb is watched from where it first shows in the hand.
    const Sprite& tool = *parts_.tool;
    const Vec2 middle{tool.size().width / 2, tool.size().height / 2};
    const Vec2 shownAt = tool.toScreen(middle);
    // The finger stirs a little as it takes hold, as a child's does.
    for (int frame = 0; frame < static_cast<int>(seconds * Session::kFramesPerSecond); ++frame) {
        play_->move(taken + Vec2{frame % 2 == 0 ? 1.0f : 0.0f, 0});
    }
    float off = kFar;
    for (const Vec2 point : onScreen(tool, false)) off = std::min(off, (point - taken).length());
    if (&tool != &thumb) return {off, tool.isShown() ? (tool.toScreen(middle) - shownAt).length() : 0};
    return {off, touched ? (thumb.toScreen(*touched) - taken).length() : 0};
}

bool ContactSweep::standAt(Side side, int distance) {
    pick();
    const float degrees = 45.0f * static_cast<float>(side);
    if (!kWindow.contains(fingerAt(degrees, static_cast<float>(distance))) || !travelTo(degrees)) return false;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    moveTo(insideWindow(fingerAt(degrees, static_cast<float>(distance) + kRunUp)));
    return closeIn({std::cos(radians), std::sin(radians)}, static_cast<float>(distance));
}

}  // namespace drive
