#include "engine/geometry.h"

namespace engine {

Transform Transform::of(Vec2 position, float rotation, Scale scale) {
    const float angle = radians(wholeTurnsOff(rotation));
    if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(Vec2{box.x, box.y});
    const Vec2 across = xAxis * box.width;
    const Vec2 upright = yAxis * box.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(upright.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(upright.y, 0.0f), std::abs(across.x) + std::abs(upright.x),
            std::abs(across.y) + std::abs(upright.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(area) < 1e-12f) return std::nullopt;
    Transform undo{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    undo.origin = -undo.applyToOffset(origin);
    return undo;
}

}  // namespace engine
