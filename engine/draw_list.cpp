#include "engine/draw_list.h"

#include "engine/texture.h"

namespace engine {

void DrawList::reset(Size designSize) {
    screen_ = {0, 0, designSize.width, designSize.height};
    vertices_.clear();
    batches_.clear();
    coversScreen_ = false;
    state = {};
}

bool DrawList::isSeen(const Rect& box) const {
    return !box.intersection(state.scissor.value_or(screen_)).isEmpty();
}

void DrawList::addPicture(Texture& texture, const Transform& transform, Colour tint, std::optional<Rect> only) {
    // Tested before the coverage is asked for, so that a parked picture is not even decoded.
    const Rect wanted = only.value_or(Rect{0, 0, texture.size().width, texture.size().height});
    if (tint.alpha == 0 || !isSeen(transform.apply(wanted))) return;

    const Coverage& coverage = texture.coverage();
    const bool opaque = coverage.opaque && tint.alpha == 255;
    if (opaque && transform.isUpright() && state == DrawState{} && transform.apply(wanted).contains(screen_)) {
        reset(designSize());
        coversScreen_ = true;
    }

    // A wash of one colour, such as a dimmer, is quicker drawn without its pixels.
    if (coverage.flat && !opaque && tint == kWhite && state.stencil != Stencil::write) {
        return addQuad(nullptr, wanted, transform, *coverage.flat, true);
    }

    const auto add = [&](const Rect& patch) {
        const Rect part = patch.intersection(wanted);
        if (part.isEmpty() || !isSeen(transform.apply(part))) return;
        addQuad(&texture, part, transform, premultiply(tint), !opaque);
    };
    // Turned patches would show cracks where their corners meet another's edge.
    if (transform.isUpright()) {
        std::ranges::for_each(coverage.patches, add);
    } else {
        add(coverage.bounds);
    }
}

void DrawList::addPart(Texture& texture, const Rect& part, const Transform& transform, Colour premultiplied) {
    if (!isSeen(transform.apply(Rect{0, 0, part.width, part.height})) || texture.coverage().bounds.isEmpty()) return;
    const Transform fromTexture{transform.xAxis, transform.yAxis, transform.apply(Vec2{-part.x, -part.y})};
    addQuad(&texture, part, fromTexture, premultiplied, true);
}

void DrawList::fillScreen(Colour colour) {
    if (colour.alpha != 0) addQuad(nullptr, screen_, {}, premultiply(colour), true);
}

void DrawList::addQuad(Texture* texture, const Rect& part, const Transform& transform, Colour colour, bool blend) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture != texture || last->blend != blend || last->state != state) {
        batches_.push_back({texture, blend, state, static_cast<int>(vertices_.size() / 4), 0});
    }
    ++batches_.back().quadCount;

    const Size size = texture ? texture->size() : designSize();
    const Vec2 corners[] = {{part.x, part.y}, {part.right(), part.y}, {part.right(), part.top()}, {part.x, part.top()}};
    for (const Vec2 corner : corners) {
        vertices_.push_back({transform.apply(corner), {corner.x / size.width, 1 - corner.y / size.height}, colour});
    }
}

}  // namespace engine
