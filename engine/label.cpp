/*
 * Keeps a line of text, its texture and its size in step. The constructor goes through setText(),
 * which sets the texture that draw() relies on.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

Label::Label(const std::string& text, Font font, Colour colour, std::optional<Size> frame)
    : font_(std::move(font)), colour_(colour), frame_(frame) {
    setText(text);
}

void Label::setText(const std::string& text) {
    // Without the texture test, a label constructed with empty text would return here and never
    // get one.
    if (texture_ && text == text_) return;
    text_ = text;
    const auto measured = text.empty() ? Size{} : assets().textSize(font_, text);
    if (!measured) reportMissing(font_.file);
    texture_ = std::make_shared<Texture>(font_.file, measured.value_or(Size{}),
                                         [font = font_, text] { return assets().textImage(font, text); });
    setSize(frame_.value_or(texture_->size()));
}

void Label::draw(DrawList& list, const Transform& toScreen) {
    // In a frame 40 high, text 30 high moves up by 10 to meet the top.
    Transform placed = toScreen * Transform::of({0, size().height - texture_->size().height});
    // Small letters blur when they straddle pixels.
    placed.origin = {std::round(placed.origin.x), std::round(placed.origin.y)};
    list.addPicture(*texture_, placed, {colour_.red, colour_.green, colour_.blue, std::uint8_t(opacity())});
}

}  // namespace engine
