#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture;

struct Vertex {
    Vec2 position;  ///< in design space
    Vec2 uv;        ///< (0, 0) is the upper-left corner of the image
    Colour colour;  ///< premultiplied, and multiplies the texture; with alpha 0 it adds light
};

enum class Stencil {
    ignore,
    write,  ///< clears the stencil, then sets it where the texture's alpha is above the threshold; paints nothing
    test,   ///< paints only where the stencil is set
};

struct DrawState {
    std::optional<Rect> scissor;  ///< in design space
    Stencil stencil = Stencil::ignore;
    float alphaThreshold = 0;

    bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct Batch {
    Texture* texture = nullptr;  ///< null for plain colour
    bool blend = true;           ///< source + destination * (1 - source alpha)
    DrawState state;
    int firstQuad = 0;
    int quadCount = 0;
};

/// One frame for the renderer, back to front over black. It holds until the scene next changes.
/// A quad is four vertices: lower left, lower right, upper right, upper left.
class DrawList {
public:
    void reset(Size designSize);

    /// Draws the inked parts of a whole texture, or of the box `only` within it.
    void addPicture(Texture& texture, const Transform& transform, Colour tint, std::optional<Rect> only = {});
    /// Draws the box `part` of a texture, with the part's lower-left corner at the transform's origin.
    void addPart(Texture& texture, const Rect& part, const Transform& transform, Colour premultiplied);
    struct PlacedPart {
        Rect part;
        Transform transform;
        Colour premultiplied;
    };
    /// Draws many parts of one texture in turn, as a particle effect does, as quickly as it can.
    void addParts(Texture& texture, std::span<const PlacedPart> parts);
    void fillScreen(Colour colour);

    Size designSize() const { return {screen_.width, screen_.height}; }
    std::span<const Vertex> vertices() const { return {vertices_.data(), used_}; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// Whether an opaque picture hides the black, so that the renderer need not clear the colour.
    bool coversScreen() const { return coversScreen_; }

    /// Applies to all that is added from now on.
    DrawState state;

private:
    bool isSeen(const Rect& box) const { return !box.intersection(state.scissor.value_or(screen_)).isEmpty(); }
    /// Draws `part` of the texture, or plain colour without one, where `onScreen` lies.
    void addQuad(Texture* texture, const Rect& part, const Quad& onScreen, Colour colour, bool blend);
    /// Room for `count` more vertices, which the caller writes and then counts in `used_`.
    Vertex* room(std::size_t count);
    /// Puts the next `quads` quads into the batch that they join.
    void batch(Texture* texture, bool blend, int quads);

    Rect screen_;
    /// Only the first `used_` belong to this frame: the rest are kept from frames before, so that each frame
    /// writes its vertices once, and not also as new ones.
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::vector<Batch> batches_;
    bool coversScreen_ = false;
};

constexpr Colour premultiply(Colour colour) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * colour.alpha + 127) / 255); };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

}  // namespace engine
