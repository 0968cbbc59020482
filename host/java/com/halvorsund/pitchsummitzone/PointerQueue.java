package com.halvorsund.pitchsummitzone;

import java.util.ArrayDeque;

/**
 * Pointer events waiting for the next frame. The game notices a tap only when a frame sees the finger
 * down and a later frame sees it lifted, so within one frame a down is never followed by an up, nor an
 * up by a down: the second event and everything after it wait for the next frame.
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
        boolean wentDown = false;
        boolean wentUp = false;
        while (!pending.isEmpty()) {
            Event next = pending.peekFirst();
            if ((next.code == UP && wentDown) || (next.code == DOWN && wentUp)) break;
            pending.removeFirst();
            if (next.code == DOWN) wentDown = true;
            if (next.code == UP) wentUp = true;
            sink.pointer(next.code, next.x, next.y);
        }
    }

    /** Forgets everything (the game was paused while the events came). */
    void clear() { pending.clear(); }

    boolean isEmpty() { return pending.isEmpty(); }
}
