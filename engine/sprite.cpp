#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

const std::string& Sprite::image() const {
    return texture_->name();
}

void Sprite::setImage(const std::string& file) {
    texture_ = textures().get(file);
    setSize(texture_->size());
}

bool Sprite::inks(Vec2 pointInParent) const {
    const auto fromParent = (transform() * mirror()).inverse();
    if (!fromParent) return false;
    const Vec2 point = fromParent->apply(pointInParent);
    return std::ranges::any_of(texture_->coverage().patches,
                               [point](const Rect& patch) { return patch.contains(point); });
}

Transform Sprite::mirror() const {
    return Transform::of({flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}, 0,
                         {flippedX_ ? -1.0f : 1.0f, flippedY_ ? -1.0f : 1.0f});
}

void Sprite::draw(DrawList& list, const Transform& toScreen) {
    list.addPicture(*texture_, toScreen * mirror(), tint());
}

}  // namespace engine
