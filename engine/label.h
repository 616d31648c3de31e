#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/platform.h"

namespace engine {

class Texture;

/// One line of text. It is as large as the text, or as `frame`, in whose upper-left corner the text then stands.
class Label final : public Node {
public:
    Label(const std::string& text, Font font, Colour colour = kWhite, std::optional<Size> frame = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const Font& font() const { return font_; }

private:
    void draw(DrawList& list, const Transform& toScreen) override;

    Font font_;
    Colour colour_;
    std::optional<Size> frame_;
    std::string text_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
