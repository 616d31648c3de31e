/*
 * Answers the game's calls to the phone app on a desktop, picking the response by the method's
 * name. Queries get a fixed answer at once; other calls may write a log line, raise a notice or,
 * with demo ads on, put up labelled boxes and post reward events. Whatever is shown lives in one
 * overlay scene, which is made the first time something needs it, stepped by advance and drawn
 * over the game's frame by draw.
 */
#include "platform/desktop/desktop_host.h"

#include "app/layout.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"

namespace desktop {
namespace {

using namespace game;

// Calls to these raise the notice whether demo ads are on or not.
constexpr std::string_view kNeedThePhone[] = {"moreApps", "showVideoSponsorAdsMethod", "shareLink"};

// A call named `show` puts the box up and one named `hide` takes it away. The label is also the
// overlay's key for the box, so two boxes with one label would replace each other.
struct Banner {
    std::string_view show;
    std::string_view hide;
    const char* label;
    Rect box;
};
constexpr float kBannerHeight = 80;
// Design coordinates grow upwards, so the first box lies along the top edge.
constexpr Banner kBanners[] = {
    {"bannerAdTop", "hideBanner", "Banner ad", {0, kDesignSize.height - kBannerHeight, 768, kBannerHeight}},
    {"showRectangleBanner", "rectangleBannerHide", "Rectangle ad", {234, 774, 300, 250}},
};

constexpr const char* kVideoLabel = "Rewarded video";
constexpr Rect kVideoBox{84, 343, 600, 338};
constexpr float kVideoSeconds = 2;

/// The SDK is given left, top, width and height, in pixels from the upper-left corner of the frame.
Rect iconAdBox(std::span<const Host::Argument> arguments) {
    const Size frame = director().view()->frameSize();
    const auto across = [&](int index) { return std::get<int>(arguments[index]) * kDesignSize.width / frame.width; };
    const auto down = [&](int index) { return std::get<int>(arguments[index]) * kDesignSize.height / frame.height; };
    // With a frame twice the design size, the arguments 100, 40, 200, 60 give x 50, width 100 and
    // height 30, and the box's lower edge lies 20 + 30 = 50 below the top.
    return {across(0), kDesignSize.height - down(1) - down(3), across(2), down(3)};
}

/// In pixels of the frame as it was at launch, which is what the game divides by however the window is resized.
long bannerPixels() {
    return std::lround(kBannerHeight / kDesignSize.height * Device_Resosultion_Height);
}

}  // namespace

Host::Answer DesktopHost::callStatic(const Method& method, std::span<const Argument> arguments) {
    const std::string_view name = method.name;
    if (name == "isOpenFromList") return 0;
    // Or the splash would wait a minute for one.
    if (name == "isLoadinterstitialAd") return "YES";
    if (name == "isIconLoaded") return demoAds_ ? "YES" : "NO";
    if (name == "bannerHeight") return std::to_string(demoAds_ ? bannerPixels() : 0);

    // From here on a call is wanted for its effect, and the game gets an empty answer.
    if (name == "firebaseEvent") engine::log("analytics", "event " + std::get<std::string>(arguments[0]));
    if (std::ranges::count(kNeedThePhone, name)) overlay().showNotice();
    if (demoAds_) demonstrate(name, arguments);
    return {};
}

void DesktopHost::demonstrate(std::string_view method, std::span<const Argument> arguments) {
    for (const Banner& banner : kBanners) {
        if (method == banner.show) overlay().showBox(banner.label, banner.box);
        if (method == banner.hide) overlay().hideBox(banner.label);
    }
    if (method == "showIconAd") overlay().showBox("Icon ad", iconAdBox(arguments));
    if (method == "AppOpenMethod") postRewardEvent(RewardEvent::loaded);
    if (method == "RewardVideoAD") playRewardedVideo();
}

void DesktopHost::playRewardedVideo() {
    overlay().showBox(kVideoLabel, kVideoBox);
    // The wait is scheduled on the overlay, so it moves on only as advance steps the scene. The
    // reward is posted after the box has gone.
    overlay().scheduleOnce(kVideoLabel, kVideoSeconds, [this] {
        overlay().hideBox(kVideoLabel);
        postRewardEvent(RewardEvent::earned);
    });
}

void DesktopHost::startAnalytics() {
    engine::log("analytics", "started; nothing leaves this log");
}

void DesktopHost::setCurrentScreen(const std::string& screenName, const std::string& /*className*/) {
    engine::log("analytics", "screen " + screenName);
}

void DesktopHost::advance(double seconds) {
    if (scene_) scene_->advance(seconds);
}

void DesktopHost::draw(DrawList& list) {
    if (scene_) scene_->drawTree(list);
}

Overlay& DesktopHost::overlay() {
    if (!scene_) scene_ = Scene::of<Overlay>("Overlay");
    // The cast holds because scene_ is only ever made around an Overlay.
    return static_cast<Overlay&>(scene_->layer());
}

}  // namespace desktop
