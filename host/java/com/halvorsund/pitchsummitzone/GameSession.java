package com.halvorsund.pitchsummitzone;

import java.io.IOException;
import java.nio.file.Path;

/**
 * One run of the game in the window, from creating the library's instance to freeing it.
 *
 * <p>Order of calls: nativeCreateInstance, the surface size (event 10) and the surface creation
 * (event 12), so that the engine starts with the right viewport and no textures to rebuild, then
 * nativeInit, then frames at 30 a second, each preceded by the input that arrived since the
 * last. Losing the focus pauses the frames and the sounds; regaining it resumes both and sends event 8.
 * Closing the window, the game's notifyCompletion or {@link #requestStop} ends the run with nativeFree,
 * which saves a match in progress.
 */
final class GameSession implements PointerQueue.Sink {
    static final int FRAMES_PER_SECOND = 30;
    private static final int PAUSED_POLL_MS = 50;

    private final SdlWindow window;
    private final ORV3DAndroidFramework game;
    private final SoundBank sounds;
    private final PointerQueue pointer = new PointerQueue();
    private final FramePacer pacer = new FramePacer(FRAMES_PER_SECOND);
    private final int[] events = new int[SdlWindow.MAX_EVENTS * 3];
    private final Path screenshot;
    private final int screenshotFrame;
    private int handle;
    private boolean paused;
    private boolean closeRequested;
    private volatile boolean stopRequested;
    private long frames;

    /** With {@code screenshot} set, frame {@code screenshotFrame} is written to it and the run ends. */
    GameSession(SdlWindow window, ORV3DAndroidFramework game, SoundBank sounds, Path screenshot,
        int screenshotFrame) {
        this.window = window;
        this.game = game;
        this.sounds = sounds;
        this.screenshot = screenshot;
        this.screenshotFrame = screenshotFrame;
    }

    /** Runs until the window closes or the game ends; returns the exit status. */
    int run() {
        handle = game.nativeCreateInstance();
        if (handle == 0) {
            HostLog.error("the game could not start");
            return 1;
        }
        int[] size = window.drawableSize();
        game.nativeHandleEvent(handle, ORV3DAndroidFramework.EVENT_SURFACE_SIZE, size[0], size[1]);
        game.nativeHandleEvent(handle, ORV3DAndroidFramework.EVENT_SURFACE_CREATED, 0, 0);
        if (game.nativeInit(handle) == 0) {
            HostLog.error("the game could not start its engine on this OpenGL ES context");
            game.nativeFree(handle);
            return 1;
        }
        int status = 0;
        pacer.restart();
        while (!shouldEnd()) {
            handleWindowEvents();
            if (shouldEnd()) break;
            if (paused) {
                sleep(PAUSED_POLL_MS);
                continue;
            }
            pointer.deliverFrame(this);
            if (game.isCompleted()) break;
            game.nativeLoop(handle, System.currentTimeMillis());
            frames++;
            if (screenshot != null && frames == screenshotFrame) {
                status = capture();
                closeRequested = true;
            }
            window.swap();
            pacer.waitForNextFrame();
        }
        game.nativeFree(handle);
        return status;
    }

    /** Ends the run after the current frame, as closing the window does; callable from any thread. */
    void requestStop() { stopRequested = true; }

    private boolean shouldEnd() { return closeRequested || stopRequested || game.isCompleted(); }

    @Override
    public void pointer(int code, int x, int y) {
        game.nativeHandleEvent(handle, code, x, y);
    }

    private void handleWindowEvents() {
        int count = window.poll(events);
        for (int i = 0; i < count; i++) {
            int a = events[3 * i + 1];
            int b = events[3 * i + 2];
            switch (events[3 * i]) {
                case SdlWindow.POINTER_DOWN -> queuePointer(PointerQueue.DOWN, a, b);
                case SdlWindow.POINTER_UP -> queuePointer(PointerQueue.UP, a, b);
                case SdlWindow.POINTER_DRAG -> queuePointer(PointerQueue.DRAG, a, b);
                case SdlWindow.BACK_KEY -> {
                    if (!paused) {
                        game.nativeHandleEvent(handle, ORV3DAndroidFramework.EVENT_KEY,
                                ORV3DAndroidFramework.KEY_BACK, 0);
                    }
                }
                case SdlWindow.RESIZED -> game.nativeHandleEvent(handle, ORV3DAndroidFramework.EVENT_SURFACE_SIZE, a, b);
                case SdlWindow.FOCUS_LOST -> pause();
                case SdlWindow.FOCUS_GAINED -> resume();
                case SdlWindow.CLOSE_REQUESTED -> closeRequested = true;
                default -> {}
            }
        }
    }

    private void queuePointer(int code, int x, int y) {
        if (!paused) pointer.add(code, x, y);
    }

    private void pause() {
        if (paused) return;
        paused = true;
        pointer.clear();
        sounds.setSuspended(true);
    }

    private void resume() {
        if (!paused) return;
        paused = false;
        sounds.setSuspended(false);
        game.nativeHandleEvent(handle, ORV3DAndroidFramework.EVENT_RESUMED, 0, 0);
        pacer.restart();
    }

    private int capture() {
        int[] size = window.drawableSize();
        try {
            Screenshot.write(window.readPixels(), size[0], size[1], screenshot);
            return 0;
        } catch (IOException e) {
            HostLog.error("cannot write the screenshot " + screenshot + ": " + e.getMessage());
            return 1;
        }
    }

    private static void sleep(int ms) {
        try {
            Thread.sleep(ms);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
