/*
 * Draws a picture and answers questions about where its ink lies. Points arrive in the parent's
 * space while ink is kept in the picture's own, so each point is carried back through the
 * transform and the flip before it is compared. The ink comes from the texture's coverage, worked
 * out when first asked for.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr Size kStandInSize{40, 40};

}  // namespace

const std::string& Sprite::image() const {
    return texture_->name();
}

bool Sprite::hasPicture() const {
    return texture_->size() != Size{};
}

void Sprite::setImage(const std::string& file) {
    texture_ = textures().get(file);
    // A picture that is missing still leaves a fingertip's box where it stands, for whatever is touched or met by it.
    setSize(hasPicture() ? texture_->size() : kStandInSize);
}

bool Sprite::inks(Vec2 pointInParent) const {
    const auto fromParent = (transform() * mirror()).inverse();
    if (!fromParent) return false;
    const Vec2 point = fromParent->apply(pointInParent);
    return std::ranges::any_of(texture_->coverage().patches,
                               [point](const Rect& patch) { return patch.contains(point); });
}

bool Sprite::inksWithin(Vec2 pointInParent, float distance) const {
    return inksWithin(pointInParent, distance, texture_->coverage().bounds);
}

bool Sprite::inksWithin(Vec2 pointInParent, float distance, const Rect& part) const {
    return within(texture_->coverage().closeInk, pointInParent, distance, part);
}

bool Sprite::drawnWithin(Vec2 pointInParent, float distance) const {
    const Coverage& coverage = texture_->coverage();
    return within(coverage.seenInk, pointInParent, distance, coverage.bounds);
}

bool Sprite::within(const std::vector<Rect>& ink, Vec2 pointInParent, float distance, const Rect& part) const {
    const Transform toParent = transform() * mirror();
    const auto fromParent = toParent.inverse();
    if (!fromParent) return false;
    const Vec2 point = fromParent->apply(pointInParent);
    return std::ranges::any_of(ink, [&](const Rect& cell) {
        const Rect patch = cell.intersection(part);
        // Cells outside the part must go first, as std::clamp needs its lower bound no greater
        // than its upper.
        if (patch.isEmpty()) return false;
        // The nearest point of the patch in its own space, and how far that lies once mapped into the parent's.
        const Vec2 nearest{std::clamp(point.x, patch.x, patch.right()), std::clamp(point.y, patch.y, patch.top())};
        // Scale counts here: at double size, a point at x 26 beside a patch ending at x 20 is 6
        // away in the picture, but 12 in the parent's space.
        return toParent.applyToOffset(nearest - point).length() <= distance;
    });
}

std::vector<Quad> Sprite::inkCells(const std::optional<Rect>& part) const {
    const Transform toParent = transform() * mirror();
    std::vector<Quad> cells;
    for (const Rect& cell : texture_->coverage().closeInk) {
        const Rect inked = part ? cell.intersection(*part) : cell;
        if (!inked.isEmpty()) cells.push_back(Quad::of(toParent, inked));
    }
    return cells;
}

Transform Sprite::mirror() const {
    // The scale of -1 turns the picture about its origin and the shift brings it back into its
    // box: at width 100, x 30 lands on 70.
    return Transform::of({flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}, 0,
                         {flippedX_ ? -1.0f : 1.0f, flippedY_ ? -1.0f : 1.0f});
}

void Sprite::draw(DrawList& list, const Transform& toScreen) {
    list.addPicture(*texture_, toScreen * mirror(), tint());
}

}  // namespace engine
