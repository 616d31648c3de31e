#pragma once

namespace game {

/// Told, on the frame thread, what became of a rewarded video.
class QuillMarshRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() = 0;

protected:
    /// Gives up its registration, so that a reward which comes too late touches nothing.
    ~QuillMarshRewardListener();
};

/// The bridge to the ad SDK. A method that the SDK lacks is passed over, and answers false or 0.
class Quillmarsh {
public:
    enum class rectangleBannerPostion { top = 1 };

    static void showBannerAdsTop();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position = rectangleBannerPostion::top);
    static void hideRectangleBanner();
    static void showInterstitialAds();
    static void ShowOverlayAD();
    /// Once in a second on one screen, however often it is tapped.
    static void showMoreApps();
    static void showRewardAds();
    /// A box in design space, by its centre.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    /// In pixels of the frame.
    static int getBannerHeight();

    /// There is one listener at most, and it is not owned.
    static void setQuillMarshRewardListener(QuillMarshRewardListener* listener);
    static void removeQuillMarshRewardListener();
};

enum class RewardEvent { loaded, failedToLoad, earned };

/// What the SDK's callbacks do, from any thread: the event is handled at the start of the next frame.
void postRewardEvent(RewardEvent event);

}  // namespace game
