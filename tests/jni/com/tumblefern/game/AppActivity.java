package com.tumblefern.game;

final class AppActivity {
    static int isOpenFromList() { Calls.note("isOpenFromList"); return 4; }
    static void Review_Popup() { Calls.note("Review_Popup"); }
    static void AppOpenMethod() { Calls.note("AppOpenMethod"); }
    static void firebaseEvent(String name) { Calls.note("firebaseEvent " + Calls.watch(name)); }
    static void showVideoSponsorAdsMethod() { Calls.note("showVideoSponsorAdsMethod"); }
    static void shareLink() { Calls.note("shareLink"); }
}
