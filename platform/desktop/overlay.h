#pragma once

#include <map>
#include <string>

#include "engine/layer.h"

namespace desktop {

/// What the host lays over the game. It takes no touches.
class Overlay final : public engine::Layer {
public:
    /// Says for a moment that something needs the phone app.
    void showNotice();
    /// A plain box with a label, in place of any that has the same one. An empty box only takes that one away.
    void showBox(const std::string& label, const engine::Rect& box);
    void hideBox(const std::string& label) { showBox(label, {}); }

private:
    Node* notice_ = nullptr;
    std::map<std::string, Node*> boxes_;
};

}  // namespace desktop
