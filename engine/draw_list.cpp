#include "engine/draw_list.h"

#include "engine/texture.h"

namespace engine {
namespace {

/// Writes the four corners of a quad, and gives where the next one goes.
Vertex* quadInto(Vertex* quad, const Rect& part, const auto& onScreen, Size textureSize, Colour colour) {
    const float left = part.x / textureSize.width;
    const float right = part.right() / textureSize.width;
    const float low = 1 - part.y / textureSize.height;
    const float high = 1 - part.top() / textureSize.height;
    const Vec2 lowRight = onScreen.corner + onScreen.across;
    quad[0] = {onScreen.corner, {left, low}, colour};
    quad[1] = {lowRight, {right, low}, colour};
    quad[2] = {lowRight + onScreen.upright, {right, high}, colour};
    quad[3] = {onScreen.corner + onScreen.upright, {left, high}, colour};
    return quad + 4;
}

}  // namespace

void DrawList::reset(Size designSize) {
    screen_ = {0, 0, designSize.width, designSize.height};
    used_ = 0;
    batches_.clear();
    coversScreen_ = false;
    state = {};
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
        return addQuad(nullptr, wanted, Quad::of(transform, wanted), *coverage.flat, true);
    }

    const Colour premultiplied = premultiply(tint);
    const auto add = [&](const Rect& patch) {
        const Rect part = patch.intersection(wanted);
        if (part.isEmpty()) return;
        const Quad onScreen = Quad::of(transform, part);
        if (isSeen(onScreen.bounds())) addQuad(&texture, part, onScreen, premultiplied, !opaque);
    };
    // Turned patches would show cracks where their corners meet another's edge.
    if (transform.isUpright()) {
        std::ranges::for_each(coverage.patches, add);
    } else {
        add(coverage.bounds);
    }
}

void DrawList::addPart(Texture& texture, const Rect& part, const Transform& transform, Colour premultiplied) {
    const PlacedPart one{part, transform, premultiplied};
    addParts(texture, {&one, 1});
}

void DrawList::addParts(Texture& texture, std::span<const PlacedPart> parts) {
    const Rect seen = state.scissor.value_or(screen_);
    const Size size = texture.size();
    // Room is made once for all, and only the quads that are seen are counted.
    Vertex* const first = room(4 * parts.size());
    Vertex* next = first;
    for (const PlacedPart& placed : parts) {
        const Quad onScreen = Quad::of(placed.transform, {0, 0, placed.part.width, placed.part.height});
        if (onScreen.bounds().intersection(seen).isEmpty()) continue;
        // Asked only once one is seen, so that a texture wholly out of sight is not even decoded.
        if (next == first && texture.coverage().bounds.isEmpty()) break;
        next = quadInto(next, placed.part, onScreen, size, placed.premultiplied);
    }
    const auto added = static_cast<std::size_t>(next - first);
    used_ += added;
    batch(&texture, true, static_cast<int>(added / 4));
}

void DrawList::fillScreen(Colour colour) {
    if (colour.alpha != 0) addQuad(nullptr, screen_, Quad::of({}, screen_), premultiply(colour), true);
}

void DrawList::addQuad(Texture* texture, const Rect& part, const Quad& onScreen, Colour colour, bool blend) {
    quadInto(room(4), part, onScreen, texture ? texture->size() : designSize(), colour);
    used_ += 4;
    batch(texture, blend, 1);
}

Vertex* DrawList::room(std::size_t count) {
    if (vertices_.size() < used_ + count) vertices_.resize(used_ + count);
    return vertices_.data() + used_;
}

void DrawList::batch(Texture* texture, bool blend, int quads) {
    if (quads == 0) return;
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture != texture || last->blend != blend || !(last->state == state)) {
        batches_.push_back({texture, blend, state, static_cast<int>(used_ / 4) - quads, 0});
    }
    batches_.back().quadCount += quads;
}

}  // namespace engine
