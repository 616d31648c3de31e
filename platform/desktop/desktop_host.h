#pragma once

#include <string_view>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "platform/desktop/overlay.h"

namespace desktop {

/// Stands in for the phone app and its ad SDK. It never touches the network, and shows no ads: with `demoAds` it
/// draws boxes where they would lie, and grants rewards, so that the squeeze and the locks can be played.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(bool demoAds) : demoAds_(demoAds) {}

    Answer callStatic(const Method& method, std::span<const Argument> arguments) override;
    void startAnalytics() override;
    void setCurrentScreen(const std::string& screenName, const std::string& className) override;

    /// Called once for each of the engine's frames.
    void advance(double seconds);
    /// Adds to a frame that the game has drawn.
    void draw(engine::DrawList& list);

private:
    void demonstrate(std::string_view method, std::span<const Argument> arguments);
    void playRewardedVideo();
    /// Made at first use, since the host is older than the engine.
    Overlay& overlay();

    bool demoAds_;
    engine::ScenePtr scene_;
};

}  // namespace desktop
