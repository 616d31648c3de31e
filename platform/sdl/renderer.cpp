/*
 * Turns a draw list into OpenGL ES 2 calls: the vertices go up once a frame, then each batch gets
 * its state, its texture and its quads. Two programs share one vertex shader; one paints, the
 * other only marks the stencil. The buffers that the Renderer constructor binds stay bound, and
 * the drawing methods rely on that. draw() leaves the default state behind, which the next clear
 * and drawBackdrop() need.
 */
#include "platform/sdl/renderer.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/texture.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Size;
using engine::Stencil;
using engine::Vertex;

constexpr int kQuadsPerCall = 4096;  // their vertices must be within reach of 16-bit indices
enum Attribute : GLuint { kPosition, kUv, kColour };

// Design coordinates run from 0 at the lower left. With a design width of 480 the scale is 2/480,
// so x = 0, 240 and 480 land on -1, 0 and 1.
constexpr const char* kVertexShader = R"(
    uniform vec2 scale;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 colour;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        texel = uv;
        tint = colour;
    })";

// Medium precision cannot tell apart the pixels of a large atlas.
constexpr const char* kFragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;)";

constexpr const char* kPaintShader = R"(
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

// Discarded fragments leave the stencil alone, so the mask takes the shape of the picture's alpha.
// With a threshold of 0 just the fully clear pixels drop out. The colour written is of no matter,
// since apply() masks all channels.
constexpr const char* kMaskShader = R"(
    uniform float threshold;
    void main() {
        if (texture2D(picture, texel).a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

// Hangs on the engine's texture, so the GL texture is deleted along with it, and the context must
// still be current then.
struct Upload : engine::Texture::Upload {
    explicit Upload(const engine::Image& image) : texture(image) {}

    GlTexture texture;
};

GlName newBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint old) { glDeleteBuffers(1, &old); }};
}

GlName newTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return {name, [](GLuint old) { glDeleteTextures(1, &old); }};
}

// GL keeps an attached shader until its program goes, so the name can be released on return. A
// failed compile is not reported here: it makes the link fail, which Program's constructor checks.
void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GlName shader(glCreateShader(kind), glDeleteShader);
    glShaderSource(shader.get(), GLsizei(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader.get());
    glAttachShader(program, shader.get());
}

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// Replaces the whole content of the buffer bound to GL_ARRAY_BUFFER, so quad numbers count from
// the start of the latest upload.
void sendVertices(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

// The index buffer covers quads 0 to 4095 only, and ES 2 has no base vertex to add. So each round
// moves the attribute pointers instead: 5000 quads from quad 0 take a call of 4096 and one of 904,
// whose pointers start at vertex 16384.
void drawQuads(int first, int count) {
    for (int done = 0; done < count; done += kQuadsPerCall) {
        const std::size_t start = std::size_t(first + done) * 4 * sizeof(Vertex);
        // GL takes an offset into the bound buffer in the shape of a pointer.
        const auto at = [start](std::size_t member) {
            return reinterpret_cast<const void*>(start + member);  // NOLINT(performance-no-int-to-ptr)
        };
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
        // Normalised, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, colour)));
        glDrawElements(GL_TRIANGLES, 6 * std::min(count - done, kQuadsPerCall), GL_UNSIGNED_SHORT, nullptr);
    }
}

// Rounds the edges and not the size, so boxes that touch in the design touch in pixels. At half
// scale a box from 1 to 4 covers pixels 1 up to 2, and its neighbour starts at 2; rounding the
// width of 1.5 would make them overlap.
void scissorTo(const Rect& box, const Rect& frame, Size designSize) {
    const Rect seen = box.intersection({0, 0, designSize.width, designSize.height});
    const auto across = [&](float x) { return GLint(std::lround(frame.x + x * frame.width / designSize.width)); };
    const auto up = [&](float y) { return GLint(std::lround(frame.y + y * frame.height / designSize.height)); };
    // GL refuses a negative size and would keep the former box, so a box with nothing on the
    // screen gets size 0.
    glScissor(across(seen.x), up(seen.y), std::max(across(seen.right()) - across(seen.x), 0),
              std::max(up(seen.top()) - up(seen.y), 0));
}

}  // namespace

GlTexture::GlTexture(const engine::Image& image) : name_(newTexture()) {
    bind();
    // ES 2 requires clamping and no mipmaps for sizes that are not powers of two. The default
    // filter expects mipmaps, and without them the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

// Replaces rows from `first` up to but not including `end`, at full width. The image must have the
// size that the texture was made with.
void GlTexture::updateRows(const engine::Image& image, int first, int end) const {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, image.row(first));
}

Renderer::Program::Program(const char* fragmentSource) : name_(glCreateProgram(), glDeleteProgram) {
    const GLuint program = name_.get();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentSource});
    // Locations take effect at the link, so they are bound before it. Both programs then agree on
    // them, and switching programs leaves the attribute setup valid.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot compile Tumblefern's OpenGL ES 2 shaders.");
    scale_ = glGetUniformLocation(program, "scale");
    // The paint shader has no threshold, so this is -1 there, and GL ignores a uniform set at -1.
    threshold_ = glGetUniformLocation(program, "threshold");
}

void Renderer::Program::use(Size designSize, float alphaThreshold) const {
    glUseProgram(name_.get());
    glUniform2f(scale_, 2 / designSize.width, 2 / designSize.height);
    glUniform1f(threshold_, alphaThreshold);
}

Renderer::Renderer()
    : paint_(kPaintShader),
      vertices_(newBuffer()),
      indices_(newBuffer()),
      white_(engine::Image{1, 1, {engine::kWhite}}) {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles a quad, with corners in order round it: quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    for (const GLuint attribute : {kPosition, kUv, kColour}) glEnableVertexAttribArray(attribute);

    glDisable(GL_DITHER);
    // Colours are premultiplied by alpha. A pixel of 96, 64, 32 at alpha 128 adds those values to
    // 127/255 of what lies beneath, so red over white comes to 223.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::draw(const engine::DrawList& list, const Rect& frame, Size surface) {
    glViewport(GLint(frame.x), GLint(frame.y), GLsizei(frame.width), GLsizei(frame.height));
    const bool hasMargins = Size{frame.width, frame.height} != surface;
    // A clear ignores the viewport, so it blackens the margins too. It is skipped when the list
    // paints over the whole surface anyway.
    if (hasMargins || !list.coversScreen()) glClear(GL_COLOR_BUFFER_BIT);
    sendVertices(list.vertices());

    engine::DrawState state;
    // Puts GL in step with `state`, so that the loop needs to touch GL only where a batch differs
    // from the one before.
    apply(state, frame, list.designSize());
    for (const engine::Batch& batch : list.batches()) {
        if (batch.state != state) apply(state = batch.state, frame, list.designSize());
        // Depth goes with it because the two share a buffer, which is quicker to clear whole.
        if (state.stencil == Stencil::write) glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Blending is no part of DrawState, so it is set for each batch.
        enable(GL_BLEND, batch.blend);
        bind(batch.texture);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
    // Or the next frame's clear would be masked.
    apply({}, frame, list.designSize());
}

void Renderer::drawBackdrop(const GlTexture& texture, Size surface) {
    // An image's first row is its top one, while y grows upwards, so v runs against y: the corner
    // at y = 0 takes v = 1.
    constexpr Vertex kQuad[] = {{{0, 0}, {0, 1}, {}}, {{1, 0}, {1, 1}, {}}, {{1, 1}, {1, 0}, {}}, {{0, 1}, {0, 0}, {}}};
    glViewport(0, 0, GLsizei(surface.width), GLsizei(surface.height));
    glClear(GL_COLOR_BUFFER_BIT);
    sendVertices(kQuad);
    // A design size of 1 by 1 stretches the unit quad over the whole viewport.
    paint_.use({1, 1});
    glEnable(GL_BLEND);
    texture.bind();
    drawQuads(0, 1);
}

void Renderer::apply(const engine::DrawState& state, const Rect& frame, Size designSize) {
    const bool masking = state.stencil == Stencil::write;
    if (masking && !mask_) mask_.emplace(kMaskShader);
    (masking ? *mask_ : paint_).use(designSize, state.alphaThreshold);
    // A mask must leave the picture as it is, so only the stencil is written.
    glColorMask(!masking, !masking, !masking, !masking);

    enable(GL_STENCIL_TEST, state.stencil != Stencil::ignore);
    // A mask writes 1 wherever it draws a fragment. Later batches that test the stencil pass just
    // where they find that 1.
    glStencilFunc(masking ? GL_ALWAYS : GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, masking ? GL_REPLACE : GL_KEEP);

    enable(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) scissorTo(*state.scissor, frame, designSize);
}

void Renderer::bind(engine::Texture* texture) const {
    // White times the tint is the tint, so quads without a texture come out in their plain vertex
    // colour.
    if (!texture) return white_.bind();

    const auto uploaded = [texture] { return static_cast<const Upload*>(texture->upload.get()); };
    texture->flush([&](const engine::Image& image, engine::Texture::Rows rows) {
        // The first flush makes the GL texture from the whole image; later ones send only the rows
        // given. uploaded() looks afresh each time, because the flush may just have set it.
        if (uploaded()) {
            uploaded()->texture.updateRows(image, rows.first, rows.end);
        } else {
            texture->upload = std::make_unique<Upload>(image);
        }
    });
    (uploaded() ? uploaded()->texture : white_).bind();
}

}  // namespace platform
