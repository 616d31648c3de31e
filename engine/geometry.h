#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

/// A point or an offset. Everywhere in the engine y points up, and angles are degrees clockwise.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// Factors across and upright. One number gives both.
struct Scale {
    constexpr Scale(float both = 1) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
    constexpr Scale(float across, float upright) : x(across), y(upright) {}
    constexpr bool operator==(const Scale&) const = default;

    float x;
    float y;
};

/// An upright box from its lower-left corner. Its edges belong to it, so boxes that touch intersect.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    /// The point of the box nearest to `point`.
    constexpr Vec2 nearestTo(Vec2 point) const {
        return {std::clamp(point.x, x, right()), std::clamp(point.y, y, top())};
    }
    constexpr bool contains(const Rect& other) const {
        return contains(Vec2{other.x, other.y}) && contains(Vec2{other.right(), other.top()});
    }
    constexpr bool intersects(const Rect& other) const {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    /// What the two have in common, which is empty when they are apart.
    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    constexpr Rect unitedWith(const Rect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

constexpr float radians(float degrees) {
    return degrees * 0.017453292519943295f;
}

/// The same angle within a turn either way, as `std::fmod(degrees, 360)` gives it, and as quickly as it can.
inline float wholeTurnsOff(float degrees) {
    return degrees > -360 && degrees < 360 ? degrees : std::fmod(degrees, 360.0f);
}

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves to `position`.
    static Transform of(Vec2 position, float rotation = 0, Scale scale = 1);

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    /// The upright box around the mapped one.
    Rect apply(const Rect& box) const;
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
    /// None when the map flattens everything, as a scale of 0 does.
    std::optional<Transform> inverse() const;
    constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

/// A box as a map lays it out: its lower-left corner and its two edges from there.
struct Quad {
    Vec2 corner, across, upright;

    static constexpr Quad of(const Transform& transform, const Rect& box) {
        return {transform.apply(Vec2{box.x, box.y}), transform.xAxis * box.width, transform.yAxis * box.height};
    }
    constexpr Rect bounds() const {
        const auto low = [](float first, float second) { return (first < 0 ? first : 0) + (second < 0 ? second : 0); };
        const auto span = [](float first, float second) {
            return (first < 0 ? -first : first) + (second < 0 ? -second : second);
        };
        return {corner.x + low(across.x, upright.x), corner.y + low(across.y, upright.y), span(across.x, upright.x),
                span(across.y, upright.y)};
    }
    constexpr Quad mapped(const Transform& transform) const {
        return {transform.apply(corner), transform.applyToOffset(across), transform.applyToOffset(upright)};
    }
    constexpr Vec2 centre() const { return corner + (across + upright) * 0.5f; }
};

/// How far apart two quads lie at their nearest: 0 where they overlap or touch.
float gapBetween(const Quad& one, const Quad& other);
/// How far a point lies from a quad: 0 on it.
float gapBetween(const Quad& quad, Vec2 point);

}  // namespace engine
