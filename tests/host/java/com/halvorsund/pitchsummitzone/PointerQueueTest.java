package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class PointerQueueTest {
    private static final int D = PointerQueue.DOWN;
    private static final int U = PointerQueue.UP;
    private static final int M = PointerQueue.DRAG;

    /** The codes each frame receives when {@code codes} all arrive before the first frame. */
    private static List<List<Integer>> frames(int... codes) {
        PointerQueue queue = new PointerQueue();
        for (int i = 0; i < codes.length; i++)
            queue.add(codes[i], i, 2 * i);
        List<List<Integer>> frames = new ArrayList<>();
        while (!queue.isEmpty()) {
            List<Integer> frame = new ArrayList<>();
            int[] expectedX = {frames.stream().mapToInt(List::size).sum()};
            queue.deliverFrame((code, x, y) -> {
                assertEquals("events keep their order and position", expectedX[0], x);
                assertEquals(2 * x, y);
                expectedX[0]++;
                frame.add(code);
            });
            frames.add(frame);
        }
        return frames;
    }

    @Test
    public void eachChangeOfTheFingerGetsAFrameOfItsOwn() {
        Object[][] cases = {
            {new int[] {D, U}, List.of(List.of(D), List.of(U))},
            // A swipe that arrives all at once still starts where the finger went down.
            {new int[] {D, M, M, U}, List.of(List.of(D), List.of(M, M), List.of(U))},
            {new int[] {M, U, D, M}, List.of(List.of(M), List.of(U), List.of(D), List.of(M))},
            {new int[] {D, U, D, U}, List.of(List.of(D), List.of(U), List.of(D), List.of(U))},
            {new int[] {M, M, M}, List.of(List.of(M, M, M))},
        };
        for (Object[] c : cases)
            assertEquals(c[1], frames((int[]) c[0]));
    }

    @Test
    public void clearForgetsWhatWaits() {
        PointerQueue queue = new PointerQueue();
        queue.add(D, 1, 1);
        queue.clear();
        assertTrue(queue.isEmpty());
        queue.deliverFrame((code, x, y) -> { throw new AssertionError("nothing to deliver"); });
    }
}
