package com.halvorsund.pitchsummitzone;

import java.util.concurrent.locks.LockSupport;

/**
 * Holds the frame loop to a steady rate. A frame that runs late moves the schedule on instead of
 * being followed by a burst of quick ones.
 */
final class FramePacer {
    private final long periodNanos;
    private long nextFrame;

    FramePacer(int framesPerSecond) {
        periodNanos = 1_000_000_000L / framesPerSecond;
        restart();
    }

    /** Starts the schedule afresh from now (after a pause). */
    void restart() { nextFrame = System.nanoTime() + periodNanos; }

    /** Sleeps until the next frame is due. */
    void waitForNextFrame() {
        long now = System.nanoTime();
        if (now - nextFrame > periodNanos) {
            nextFrame = now + periodNanos;
            return;
        }
        while ((now = System.nanoTime()) < nextFrame)
            LockSupport.parkNanos(nextFrame - now);
        nextFrame += periodNanos;
    }
}
