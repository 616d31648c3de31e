package com.sdk.quillmarsh;

import com.tumblefern.game.Calls;

final class QuillMarsh {
    static void bannerAdTop() { Calls.note("bannerAdTop"); }
    static void hideBanner() { Calls.note("hideBanner"); }
    static void showRectangleBanner(int position) { Calls.note("showRectangleBanner " + position); }
    static void rectangleBannerHide() { Calls.note("rectangleBannerHide"); }
    static void interstitialAd() { Calls.note("interstitialAd"); }
    static void ShowAlertAD() { Calls.note("ShowAlertAD"); }
    static void moreApps() { Calls.note("moreApps"); }
    static void RewardVideoAD() { Calls.note("RewardVideoAD"); }
    static void showIconAd(int x, int y, int w, int h) { Calls.note("showIconAd " + x + " " + y + " " + w + " " + h); }
    static String isIconLoaded() { Calls.note("isIconLoaded"); return null; }
    static String isLoadinterstitialAd() { Calls.note("isLoadinterstitialAd"); return "YES"; }
    static String bannerHeight() { Calls.note("bannerHeight"); return Calls.watch(new String("150")); }
}
