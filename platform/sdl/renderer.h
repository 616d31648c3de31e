#pragma once

#include <GLES2/gl2.h>

#include <optional>

#include "engine/draw_list.h"
#include "engine/image.h"

namespace platform {

/// Owns one GL object.
class GlName {
public:
    using Release = void (*)(GLuint);

    GlName(GLuint name, Release release) : name_(name), release_(release) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { release_(name_); }

    GLuint get() const { return name_; }

private:
    GLuint name_;
    Release release_;
};

class GlTexture {
public:
    explicit GlTexture(const engine::Image& image);

    void bind() const { glBindTexture(GL_TEXTURE_2D, name_.get()); }
    void updateRows(const engine::Image& image, int first, int end) const;

private:
    GlName name_;
};

/// Draws a frame with OpenGL ES 2, one call a batch. Its context is current for as long as it, or any texture that
/// it has drawn, lives.
class Renderer {
public:
    Renderer();

    /// Stretches the list over `frame`, which is in pixels from the lower-left corner of a surface of `surface`.
    void draw(const engine::DrawList& list, const engine::Rect& frame, engine::Size surface);
    /// Clears the surface and blends one texture over all of it.
    void drawBackdrop(const GlTexture& texture, engine::Size surface);

private:
    class Program {
    public:
        explicit Program(const char* fragmentSource);

        void use(engine::Size designSize, float alphaThreshold = 0) const;

    private:
        GlName name_;
        GLint scale_;
        GLint threshold_;
    };

    void apply(const engine::DrawState& state, const engine::Rect& frame, engine::Size designSize);
    void bind(engine::Texture* texture) const;

    Program paint_;
    /// Apart, since a shader that may discard is slower even when it does not. Compiled when first wanted, since the
    /// first picture seldom masks and should not wait for it.
    std::optional<Program> mask_;
    GlName vertices_;
    GlName indices_;
    GlTexture white_;
};

}  // namespace platform
