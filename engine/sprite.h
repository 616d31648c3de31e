#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Texture;

/// Shows a picture, and is as large as it.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file) { setImage(file); }

    const std::string& image() const;
    /// A new picture brings its own size, or a fingertip's if it is missing.
    void setImage(const std::string& file);
    /// False when its picture could not be found. It then draws nothing, but has a fingertip's size about where it
    /// stands, so that a button, a prop tapped by its box or an unseen proxy is still there to be touched.
    bool hasPicture() const;

    /// Flipping mirrors the picture within its box, and leaves the children alone.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    /// Whether the picture has ink under a point of the parent's space, as closely as its coverage's cells tell:
    /// a finger on a clear corner of a large picture has not touched what is drawn there.
    bool inks(Vec2 pointInParent) const;
    /// Whether ink lies within `distance` of a point of the parent's space, measured in the parent's space, as closely
    /// as small cells of the picture tell.
    bool inksWithin(Vec2 pointInParent, float distance) const;
    /// The same, for only the ink within a part of the picture, a box in its own space as its file draws it (y up):
    /// a pan without its handle.
    bool inksWithin(Vec2 pointInParent, float distance, const Rect& part) const;
    /// Whether what is seen of the picture, to the pixel, lies within `distance` of a point of the parent's space: for
    /// a finger, whose slack the cells would stretch by most of a cell.
    bool drawnWithin(Vec2 pointInParent, float distance) const;
    /// Its ink as the small cells that tell how near a point comes to it, laid out in the parent's space; only those
    /// within a part of the picture, a box in its own space as its file draws it (y up), when one is given. None for
    /// a picture that is missing.
    std::vector<Quad> inkCells(const std::optional<Rect>& part = {}) const;
    /// A part of the picture, a box in its own space as its file draws it (y up), laid out in the parent's space.
    Quad placed(const Rect& part) const { return Quad::of(transform() * mirror(), part); }

protected:
    Texture& texture() const { return *texture_; }
    Colour tint() const { return {255, 255, 255, static_cast<std::uint8_t>(opacity())}; }
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    friend class Clip;

    bool within(const std::vector<Rect>& ink, Vec2 pointInParent, float distance, const Rect& part) const;

    Transform mirror() const;

    std::shared_ptr<Texture> texture_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
