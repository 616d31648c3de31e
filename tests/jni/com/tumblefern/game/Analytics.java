package com.tumblefern.game;

final class Analytics {
    static void start() { Calls.note("start"); }
    static void setCurrentScreen(String screen, String className) { Calls.note("screen " + screen + " " + className); }
}
