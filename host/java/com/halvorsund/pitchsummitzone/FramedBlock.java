package com.halvorsund.pitchsummitzone;

import java.nio.ByteBuffer;
import java.util.Arrays;

/**
 * The reply format of the streaming upcalls ("readResource", "fread"): a 4-byte big-endian count n
 * followed by n data bytes. A count of 0 tells the library that nothing more can be read.
 */
final class FramedBlock {
    /** Bytes in front of the data. */
    static final int HEADER_BYTES = 4;

    private FramedBlock() {}

    /** A buffer with room for the header and {@code capacity} data bytes, to be filled from HEADER_BYTES. */
    static byte[] allocate(int capacity) { return new byte[HEADER_BYTES + capacity]; }

    /** Finishes a buffer from {@link #allocate} whose first {@code count} data bytes are filled. */
    static byte[] seal(byte[] buffer, int count) {
        byte[] block =
            buffer.length == HEADER_BYTES + count ? buffer : Arrays.copyOf(buffer, HEADER_BYTES + count);
        ByteBuffer.wrap(block).putInt(0, count);
        return block;
    }

    /** The block that ends a read: count 0, no data. */
    static byte[] end() { return new byte[HEADER_BYTES]; }
}
