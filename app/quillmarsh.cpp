/*
 * Carries requests to the ad SDK's static Java methods, and reward events back to the game.
 * Requests go through callSdk, and questions through askSdk, which reads the answer as text.
 * Events come in by postRewardEvent, which moves them to the frame thread, where handleRewardEvent
 * sets LockManage and tells the registered listener.
 */
#include "app/quillmarsh.h"

#include <sstream>

#include "app/layout.h"
#include "engine/engine.h"

namespace game {
namespace {

/// Tags the wait that a screen runs once it has asked for more apps.
constexpr int kAskedForMoreApps = 0x4d4f5245;

Host::Answer callSdk(const char* name, const char* signature = "()V", std::vector<Host::Argument> arguments = {}) {
    return host().callStatic({"com/sdk/quillmarsh/QuillMarsh", name, signature}, arguments);
}

std::string askSdk(const char* name) {
    const Host::Answer answer = callSdk(name, "()Ljava/lang/String;");
    const auto* text = std::get_if<std::string>(&answer);
    return text ? *text : "";
}

void handleRewardEvent(RewardEvent event) {
    // Set before the listener is checked, so a video that loads while nobody listens still counts.
    if (event == RewardEvent::loaded) LockManage = true;
    if (!quillMarshRewardListener) return;
    switch (event) {
        case RewardEvent::loaded: return quillMarshRewardListener->onRewardAdLoaded();
        case RewardEvent::failedToLoad: return quillMarshRewardListener->onRewardAdFailedToLoad();
        case RewardEvent::earned: return quillMarshRewardListener->onUserEarnedReward();
    }
}

}  // namespace

QuillMarshRewardListener::~QuillMarshRewardListener() {
    // A newer listener may have taken the place by now, and its registration must stay.
    if (quillMarshRewardListener == this) Quillmarsh::removeQuillMarshRewardListener();
}

void Quillmarsh::showBannerAdsTop() {
    callSdk("bannerAdTop");
}

void Quillmarsh::hideBannerAds() {
    callSdk("hideBanner");
}

void Quillmarsh::showRectangleBanner(rectangleBannerPostion position) {
    callSdk("showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Quillmarsh::hideRectangleBanner() {
    callSdk("rectangleBannerHide");
}

void Quillmarsh::showInterstitialAds() {
    callSdk("interstitialAd");
}

void Quillmarsh::ShowOverlayAD() {
    callSdk("ShowAlertAD");
}

void Quillmarsh::showMoreApps() {
    // A double tap would lay one offer over another, so the screen asks once in a second, whichever button it was.
    Scene* screen = director().runningScene();
    if (screen && screen->isRunning(kAskedForMoreApps)) return;
    // The tagged wait is the lock itself and belongs to the scene. When no scene runs, nothing
    // holds it and the request goes straight out.
    if (screen) screen->run(delay(1.0f), kAskedForMoreApps);
    callSdk("moreApps");
}

void Quillmarsh::showRewardAds() {
    callSdk("RewardVideoAD");
}

void Quillmarsh::showIconAd(float x, float y, float width, float height) {
    // The SDK counts pixels from the upper-left corner of the frame.
    const Size frame = director().view()->frameSize();
    const float across = frame.width / kDesignSize.width;
    const float upright = frame.height / kDesignSize.height;
    // Finds the box's upper-left corner from the frame's centre, turning y over because it grows
    // upwards in design space. In a frame of 1536 by 2048 both factors are 2, so a 100 by 100 box
    // centred on (384, 512) starts at 768 - 100 = 668 and 1024 - 100 = 924.
    const float left = frame.width / 2 + (x - width / 2 - kScreenCentre.x) * across;
    const float top = frame.height / 2 - (y + height / 2 - kScreenCentre.y) * upright;
    callSdk("showIconAd", "(IIII)V", {int(left), int(top), int(width * across), int(height * upright)});
}

void Quillmarsh::hideIconAd() {
    // Hiding is a request for a box without width or height.
    showIconAd(0, 0, 0, 0);
}

bool Quillmarsh::isIconADLoaded() {
    return askSdk("isIconLoaded") == "YES";
}

bool Quillmarsh::isInterstitalADLoaded() {
    return askSdk("isLoadinterstitialAd") == "YES";
}

int Quillmarsh::getBannerHeight() {
    int height = 0;
    // Reads the leading number, so "120px" would give 120. Text that starts with no number gives
    // 0, which GetBannerHeight takes for no banner yet.
    std::istringstream(askSdk("bannerHeight")) >> height;
    return height;
}

void Quillmarsh::setQuillMarshRewardListener(QuillMarshRewardListener* listener) {
    quillMarshRewardListener = listener;
}

void Quillmarsh::removeQuillMarshRewardListener() {
    quillMarshRewardListener = nullptr;
}

void postRewardEvent(RewardEvent event) {
    // The listener is looked up when the event is handled, not when it is posted, so one that has
    // unregistered in between is not called.
    runOnFrameThread([event] { handleRewardEvent(event); });
}

}  // namespace game
