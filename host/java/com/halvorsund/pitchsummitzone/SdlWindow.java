package com.halvorsund.pitchsummitzone;

import java.io.IOException;

/**
 * The game's window and its OpenGL ES 1.1 context, made current on the thread that opened it (which
 * must then make every call, the library's included). Implemented with SDL2 in liborvhost.so.
 */
final class SdlWindow implements AutoCloseable {
    /** Kinds of the events that {@link #poll} reports, each as (kind, a, b). */
    static final int POINTER_DOWN = 0; // a, b: drawable pixels
    static final int POINTER_UP = 1;
    static final int POINTER_DRAG = 2;
    static final int BACK_KEY = 3;
    static final int RESIZED = 4; // a, b: the drawable's new width and height
    static final int FOCUS_LOST = 5;
    static final int FOCUS_GAINED = 6;
    static final int CLOSE_REQUESTED = 7;

    /** Room for this many events per poll; more wait for the next one. */
    static final int MAX_EVENTS = 64;

    private long handle;

    /**
     * Opens a resizable window of {@code width} x {@code height}; throws with SDL's reason when it cannot.
     */
    SdlWindow(String title, int width, int height) throws IOException { handle = open(title, width, height); }

    /** Fills {@code events} with (kind, a, b) triples; returns how many events it holds. */
    int poll(int[] events) { return poll(handle, events); }

    /** The drawable's width and height in pixels. */
    int[] drawableSize() {
        int[] size = new int[2];
        drawableSize(handle, size);
        return size;
    }

    /** Shows the frame just drawn. */
    void swap() { swap(handle); }

    /** The frame just drawn, before {@link #swap}: RGBA rows from the top, drawableSize() big. */
    byte[] readPixels() { return readPixels(handle); }

    /** The GL_VERSION of the context. */
    String glVersion() { return glVersion(handle); }

    @Override
    public void close() {
        if (handle != 0) close(handle);
        handle = 0;
    }

    private static native long open(String title, int width, int height) throws IOException;

    private static native int poll(long handle, int[] events);

    private static native void drawableSize(long handle, int[] size);

    private static native void swap(long handle);

    private static native byte[] readPixels(long handle);

    private static native String glVersion(long handle);

    private static native void close(long handle);
}
