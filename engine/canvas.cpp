/*
 * Paints soft-edged dots straight into the pixels of one texture, which draw() shows as a single
 * picture. drawDot() turns a centre in the parent's space into image coordinates and picks the
 * rows it may touch, and paintRow() fills each of them.
 */
#include "engine/canvas.h"

#include "engine/draw_list.h"
#include "engine/texture.h"

namespace engine {
namespace {

void blend(Colour& pixel, Colour colour, float strength) {
    const auto mix = [strength](int from, int to) {
        return static_cast<std::uint8_t>(from + std::lrint(static_cast<float>(to - from) * strength));
    };
    pixel = {mix(pixel.red, colour.red), mix(pixel.green, colour.green), mix(pixel.blue, colour.blue),
             mix(pixel.alpha, 255)};
}

int wholeWithin(float value, int limit) {
    // Clamped before the cast, since a float beyond int's range has no defined conversion.
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
}

/// Paints a row's share of a dot whose centre lies `rise` above it: solid inside, and soft over the last pixel.
void paintRow(Colour* row, int width, float centreX, float rise, float radius, Colour colour) {
    // The max keeps the root real on rows that miss the smaller circle, where `solid` becomes 0.
    const auto halfChord = [rise](float r) { return std::sqrt(std::max(r * r - rise * rise, 0.0f)); };
    const float solid = halfChord(radius - 0.5f);
    const float reach = halfChord(radius + 0.5f);
    for (int x = wholeWithin(centreX - reach, width), end = wholeWithin(centreX + reach + 1, width); x < end; ++x) {
        const float run = static_cast<float>(x) + 0.5f - centreX;
        if (std::abs(run) < solid) {
            row[x] = colour;
        } else {
            // Strength falls from 1 to 0 across the edge: with radius 5, a pixel centre 5.25 away
            // gets 0.25.
            blend(row[x], colour, std::clamp(radius + 0.5f - std::sqrt(run * run + rise * rise), 0.0f, 1.0f));
        }
    }
}

}  // namespace

Canvas::Canvas(const Rect& area) {
    setAnchor({0, 0});
    setPosition({std::floor(area.x), std::floor(area.y)});
    // Widened to whole units: x 10.4 and width 5 give position 10 and width 6.
    setSize({std::ceil(area.right()) - position().x, std::ceil(area.top()) - position().y});
    clear();
}

void Canvas::clear() {
    texture_ = std::make_shared<Texture>("", size(), [width = int(size().width), height = int(size().height)] {
        return Image{width, height, std::vector(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0})};
    });
}

void Canvas::drawDot(Vec2 centre, float radius, Colour colour) {
    const float x = centre.x - position().x;
    // Image rows run downwards: with position 100, height 50 and a centre at 130, this is 20.
    const float fromTop = position().y + size().height - centre.y;
    const int height = static_cast<int>(size().height);
    // A dot wholly above or below clamps both ends to the same row, which leaves nothing to paint.
    const Texture::Rows rows{wholeWithin(fromTop - radius - 1, height), wholeWithin(fromTop + radius + 2, height)};
    if (rows.first == rows.end) return;
    texture_->paint(rows, [&](Image& image) {
        for (int y = rows.first; y < rows.end; ++y) {
            paintRow(image.row(y), image.width, x, static_cast<float>(y) + 0.5f - fromTop, radius, colour);
        }
    });
}

void Canvas::draw(DrawList& list, const Transform& toScreen) {
    list.addPicture(*texture_, toScreen, kWhite);
}

}  // namespace engine
