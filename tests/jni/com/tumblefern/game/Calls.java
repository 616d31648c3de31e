package com.tumblefern.game;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** What the host classes have been asked. */
public final class Calls {
    static final List<String> heard = new ArrayList<>();
    /** Every string that has crossed the bridge, for as long as something else holds it. */
    static final List<WeakReference<String>> strings = new ArrayList<>();
    static boolean throwing = false;

    public static void note(String call) {
        if (throwing) throw new IllegalStateException(call);
        heard.add(call);
    }

    public static String watch(String text) {
        strings.add(new WeakReference<>(text));
        return text;
    }

    static String take() {
        String all = String.join(", ", heard);
        heard.clear();
        return all;
    }

    static int stringsAlive() {
        System.gc();
        return (int) strings.stream().filter(text -> text.get() != null).count();
    }
}
