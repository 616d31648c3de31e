/*
 * Draws the borrowed sprite into the stencil, leaves the list testing against it, and returns
 * whether the sprite added any vertices.
 */
#include "engine/clip.h"

#include "engine/draw_list.h"

namespace engine {

bool Clip::clip(DrawList& list, const Transform& /*toScreen*/) {
    const std::size_t verticesBefore = list.vertices().size();
    // A state other than the default also keeps addPicture() from resetting the list.
    list.state.stencil = Stencil::write;
    list.state.alphaThreshold = alphaThreshold_;
    list.addPicture(stencil_->texture(), stencil_->screenTransform() * stencil_->mirror(), kWhite);
    list.state.stencil = Stencil::test;
    return list.vertices().size() > verticesBefore;
}

}  // namespace engine
