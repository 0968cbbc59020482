package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;

import java.nio.ByteBuffer;
import java.util.Arrays;

/** Reads framed replies the way the library does. */
final class Frames {
    private Frames() {}

    /** The data of one framed block, after checking that its count matches its length. */
    static byte[] data(byte[] block) {
        int count = ByteBuffer.wrap(block).getInt();
        assertEquals("block length for count " + count, 4 + count, block.length);
        return Arrays.copyOfRange(block, 4, block.length);
    }

    static byte[] bytes(int... values) {
        byte[] out = new byte[values.length];
        for (int i = 0; i < values.length; i++)
            out[i] = (byte) values[i];
        return out;
    }
}
