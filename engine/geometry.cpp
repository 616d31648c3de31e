/*
 * Builds and inverts affine maps and measures gaps between the boxes they lay out. A Quad is the
 * parallelogram a map makes of a box. The gap between two quads is 0 unless a line parallel to an
 * edge separates them; otherwise it is the least gap from a corner of one to the other, found by
 * measuring from point to edge. Nothing here keeps state between calls.
 */
#include "engine/geometry.h"

#include <array>
#include <limits>

namespace engine {

Transform Transform::of(Vec2 position, float rotation, Scale scale) {
    const float angle = radians(wholeTurnsOff(rotation));
    // Whole turns such as 360 also end here, with exact zeros that keep isUpright() true.
    if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    // At 90 degrees x goes to (0, -1) and y to (1, 0), rounding aside: clockwise with y up.
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(Vec2{box.x, box.y});
    const Vec2 across = xAxis * box.width;
    const Vec2 upright = yAxis * box.height;
    // An edge shifts the low corner only where it points to the negative side. A 4 by 2 box turned
    // by 90 has edges (0, -4) and (2, 0), so the result starts 4 lower and is 2 by 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(upright.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(upright.y, 0.0f), std::abs(across.x) + std::abs(upright.x),
            std::abs(across.y) + std::abs(upright.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(area) < 1e-12f) return std::nullopt;
    Transform undo{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // The origin is still zero, and has to be undone through the inverted axes.
    undo.origin = -undo.applyToOffset(origin);
    return undo;
}

namespace {

float dot(Vec2 one, Vec2 other) {
    return one.x * other.x + one.y * other.y;
}

// The corners go round the quad, so neighbours share an edge, the last and first included.
std::array<Vec2, 4> cornersOf(const Quad& quad) {
    return {quad.corner, quad.corner + quad.across, quad.corner + quad.across + quad.upright,
            quad.corner + quad.upright};
}

float gapToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = dot(along, along);
    // From (0, 0) to (10, 0), the point (13, 4) gives 130 / 100, clamped to 1, hence a gap of 5.
    // The test avoids dividing by zero when both ends coincide.
    const float t = length > 0 ? std::clamp(dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return (point - (from + along * t)).length();
}

/// Whether a line across one of the quads' edges keeps them apart.
bool separated(const std::array<Vec2, 4>& one, const std::array<Vec2, 4>& other) {
    // Two edges are enough, as the other two are parallel to them.
    for (std::size_t edge = 0; edge < 2; ++edge) {
        const Vec2 side = one[edge + 1] - one[edge];
        const Vec2 normal{-side.y, side.x};
        float low = dot(one[0], normal);
        float high = low;
        for (const Vec2 corner : one) {
            low = std::min(low, dot(corner, normal));
            high = std::max(high, dot(corner, normal));
        }
        // Strict comparisons, so quads that only touch are not separated.
        const bool below = std::ranges::all_of(other, [&](Vec2 corner) { return dot(corner, normal) < low; });
        const bool above = std::ranges::all_of(other, [&](Vec2 corner) { return dot(corner, normal) > high; });
        if (below || above) return true;
    }
    return false;
}

}  // namespace

float gapBetween(const Quad& quad, Vec2 point) {
    const std::array corners = cornersOf(quad);
    // Inside, the point lies on the same side of every edge.
    const auto side = [&](std::size_t edge) {
        const Vec2 along = corners[(edge + 1) % 4] - corners[edge];
        const Vec2 to = point - corners[edge];
        return along.x * to.y - along.y * to.x;
    };
    // Both signs are accepted because a mirrored quad goes round the other way.
    const bool inside = (side(0) >= 0 && side(1) >= 0 && side(2) >= 0 && side(3) >= 0) ||
                        (side(0) <= 0 && side(1) <= 0 && side(2) <= 0 && side(3) <= 0);
    if (inside) return 0;
    float least = gapToSegment(point, corners[3], corners[0]);
    for (std::size_t edge = 0; edge < 3; ++edge) {
        least = std::min(least, gapToSegment(point, corners[edge], corners[edge + 1]));
    }
    return least;
}

float gapBetween(const Quad& one, const Quad& other) {
    const std::array ones = cornersOf(one);
    const std::array others = cornersOf(other);
    if (!separated(ones, others) && !separated(others, ones)) return 0;
    // Apart, their nearest points include a corner of one of them.
    float least = std::numeric_limits<float>::max();
    for (const Vec2 corner : ones) least = std::min(least, gapBetween(other, corner));
    for (const Vec2 corner : others) least = std::min(least, gapBetween(one, corner));
    return least;
}

}  // namespace engine
