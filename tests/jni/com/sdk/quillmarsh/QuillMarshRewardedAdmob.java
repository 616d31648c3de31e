package com.sdk.quillmarsh;

public final class QuillMarshRewardedAdmob {
    public static native void QuillMarshOnRewardADLoaded();
    public static native void QuillMarshOnRewardAdFailedToLoad();
    public static native void QuillMarshOnUserEarnedReward();
}
