package com.tumblefern.game;

final class Game {
    static native boolean launch(String assetFolder, String saveFolder, int width, int height);
    static native void tick();
    static native boolean draw();
    static native void touchDown(float x, float y);
    static native void touchMove(float x, float y);
    static native void touchUp();
    static native void releaseBackKey();
    static native void setForeground(boolean foreground);
}
