package com.tumblefern.game;

import com.sdk.quillmarsh.QuillMarshRewardedAdmob;

/** Arguments: the library, the probe, the assets, and a folder for saves. */
public final class LibraryTest {
    // From probe.cpp.
    static native String callEveryBridge();
    static native boolean callWhatIsMissing();
    static native int stringsAliveAfterCalls(int calls);
    static native void listenForRewards();
    static native String rewardsHeard();
    static native void makeContext();
    static native boolean isCornerSkyBlue();
    static native void watchTouches();
    static native String touchesHeard();

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        Game.tick();  // too early, and harmless
        expect(true, Game.launch(arguments[2], arguments[3], 1080, 1920));
        expect("start, isOpenFromList", Calls.take());

        playsIntoALevel();
        everyMethodArrives();
        failuresArePassedOver();
        expect(0, stringsAliveAfterCalls(5000));
        rewardsWaitForTheFrameThread();
        touchesAreHeldToTheFrame();
        System.out.println("All is well.");
    }

    static void playsIntoALevel() {
        ticks(11 * 60);
        expect("isLoadinterstitialAd, ShowAlertAD, hideBanner, isIconLoaded, showIconAd 0 1920 0 0", Calls.take());
        makeContext();
        expect(true, Game.draw() && isCornerSkyBlue());

        Game.setForeground(false);
        tap(339, 1104);  // play
        expect("", Calls.take());
        Game.setForeground(true);
        tap(339, 1104);
        Game.releaseBackKey();
        tap(309, 1336);  // level 1
        expect(true, Calls.take().contains("screen BornView BornView"));
    }

    static void everyMethodArrives() {
        expect("mode 4, icon 0, interstitial 1, height 150", callEveryBridge());
        expect("Review_Popup, AppOpenMethod, firebaseEvent WhatsappClick, showVideoSponsorAdsMethod, shareLink, "
                + "bannerAdTop, hideBanner, showRectangleBanner 1, rectangleBannerHide, interstitialAd, ShowAlertAD, "
                + "moreApps, RewardVideoAD, showIconAd 871 75 140 187, showIconAd 0 1920 0 0, "
                + "isOpenFromList, isIconLoaded, isLoadinterstitialAd, bannerHeight", Calls.take());
    }

    /** An exception left pending would be thrown here, as each native returns. */
    static void failuresArePassedOver() {
        expect(true, callWhatIsMissing());
        Calls.throwing = true;
        expect("mode -1, icon 0, interstitial 0, height 0", callEveryBridge());
        Calls.throwing = false;
    }

    static void rewardsWaitForTheFrameThread() throws InterruptedException {
        listenForRewards();
        Thread sdk = new Thread(() -> {
            for (int round = 0; round < 500; ++round) {
                QuillMarshRewardedAdmob.QuillMarshOnRewardADLoaded();
                QuillMarshRewardedAdmob.QuillMarshOnRewardAdFailedToLoad();
                QuillMarshRewardedAdmob.QuillMarshOnUserEarnedReward();
            }
        });
        sdk.start();
        while (sdk.isAlive()) Game.tick();
        sdk.join();
        Game.tick();
        expect("LFE".repeat(500), rewardsHeard());
    }

    /** What is not a number never arrives, and the rest comes within the frame, whose corners are (0, 0) and (768, 1024). */
    static void touchesAreHeldToTheFrame() {
        watchTouches();
        Game.touchDown(Float.NaN, 100);
        Game.touchDown(100, Float.NEGATIVE_INFINITY);
        Game.touchDown(-5e9f, 1e30f);
        Game.touchMove(Float.POSITIVE_INFINITY, 0);
        Game.touchMove(540, Float.NaN);
        Game.touchMove(1e9f, -1);
        Game.touchMove(540, 960);
        Game.touchUp();
        expect("down 0 0, move 768 1024, move 384 512, up", touchesHeard());
    }

    static void tap(float x, float y) {
        Game.touchDown(x, y);
        Game.touchMove(x + 1, y);
        Game.touchUp();
        ticks(2 * 60);
    }

    static void ticks(int count) {
        for (; count > 0; --count) Game.tick();
    }

    static void expect(Object wanted, Object found) {
        if (!wanted.equals(found)) throw new AssertionError("wanted <" + wanted + "> but found <" + found + ">");
    }
}
