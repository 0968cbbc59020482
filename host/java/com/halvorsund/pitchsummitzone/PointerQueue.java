package com.halvorsund.pitchsummitzone;

import java.util.ArrayDeque;

/**
 * Pointer events waiting for the next frame. The game reads the finger once a frame, so every change
 * of the finger must be seen by a frame of its own: a tap counts only when one frame sees the finger
 * down and a later one sees it lifted, and a swipe starts where the first frame saw the finger. Within
 * one frame, therefore, a down is the last event, and an up comes only first: a move after a down, an
 * up after a move and a down after an up wait for the next frame, with everything behind them.
 */
final class PointerQueue {
    /** Host event codes of the pointer. */
    static final int DOWN = 0;
    static final int UP = 1;
    static final int DRAG = 2;

    /** Receives one pointer event in surface pixels. */
    interface Sink {
        void pointer(int code, int x, int y);
    }

    private record Event(int code, int x, int y) {}

    private final ArrayDeque<Event> pending = new ArrayDeque<>();

    void add(int code, int x, int y) { pending.addLast(new Event(code, x, y)); }

    /** Hands the events that belong to the coming frame to {@code sink}, in order. */
    void deliverFrame(Sink sink) {
        boolean moved = false;
        boolean wentUp = false;
        while (!pending.isEmpty()) {
            Event next = pending.peekFirst();
            if ((next.code == UP && moved) || (next.code == DOWN && wentUp)) break;
            pending.removeFirst();
            sink.pointer(next.code, next.x, next.y);
            // The frame must see where the finger went down before it moves or lifts.
            if (next.code == DOWN) break;
            if (next.code == DRAG) moved = true;
            if (next.code == UP) wentUp = true;
        }
    }

    /** Forgets everything (the game was paused while the events came). */
    void clear() { pending.clear(); }

    boolean isEmpty() { return pending.isEmpty(); }
}
