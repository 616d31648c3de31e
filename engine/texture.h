#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/image.h"

namespace engine {

/// A picture that knows its size at once, is decoded when it is drawn, and gives its pixels up when it is left idle.
class Texture {
public:
    /// The renderer's copy of the pixels, which goes when the texture does.
    struct Upload {
        virtual ~Upload() = default;
    };
    /// Rows of the image, counted from the top, `end` not included.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    using Decoder = std::function<std::optional<Image>()>;

    Texture(std::string name, Size size, Decoder decoder);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    const Coverage& coverage();

    /// Lets `painter` change some rows. A texture that has been painted on keeps its pixels.
    void paint(Rows rows, const std::function<void(Image&)>& painter);

    /// For the renderer: hands `send` the rows that it has not seen yet, if any. The first time, that is all of them.
    void flush(const std::function<void(const Image&, Rows)>& send);
    std::unique_ptr<Upload> upload;

    /// Frees the renderer's copy of a picture that has not been drawn for a while. It is decoded again if need be.
    void age(double seconds);

    /// Four bytes for each pixel of every texture alive, decoded yet or not.
    static std::size_t liveBytes();

private:
    void decode();

    std::string name_;
    Size size_;
    Decoder decoder_;
    Image image_;
    std::optional<Coverage> coverage_;
    std::optional<Rows> unsent_;
    double idleSeconds_ = 0;
    bool decoded_ = false;
    bool painted_ = false;
};

/// Shares one texture among all that show a file.
class TextureCache {
public:
    /// Never null: a file that cannot be read gives a texture of no size.
    std::shared_ptr<Texture> get(const std::string& file);
    /// Whatever still shows a texture keeps it.
    void clear() { textures_.clear(); }
    void dropUnused();
    void age(double seconds);

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
