package com.halvorsund.pitchsummitzone;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.HashMap;
import java.util.Map;

/**
 * The game's packed resource archives (.dat files) in the content folder, read as one current stream.
 * The library selects an archive by its bare file name, then rewinds, skips and reads it in framed
 * blocks of at most {@link #blockSize()} bytes. Archives stay open once selected until {@link #close}.
 * Failures never throw: they answer false or an end block, as the library expects of a host.
 */
final class ResourceArchives implements AutoCloseable {
    private final Path contentDir;
    private final int blockSize;
    private final Map<String, FileChannel> open = new HashMap<>();
    private FileChannel current;
    private long position;

    /** Archives are the files of {@code contentDir}; no reply carries more than {@code blockSize} bytes. */
    ResourceArchives(Path contentDir, int blockSize) {
        if (blockSize < 1) throw new IllegalArgumentException("block size must be positive");
        this.contentDir = contentDir;
        this.blockSize = blockSize;
    }

    /** The largest number of data bytes in one block. */
    int blockSize() { return blockSize; }

    /**
     * Makes the named archive the current stream, at its start. Only the part after the last '/' or
     * '\' counts. False, with the previous selection kept, for a null, empty or unknown name.
     */
    boolean select(String name) {
        String bare = BareName.of(name);
        if (bare == null) return false;
        FileChannel channel = open.get(bare);
        if (channel == null) {
            Path file = contentDir.resolve(bare);
            if (!Files.isRegularFile(file)) return false;
            try {
                channel = FileChannel.open(file, StandardOpenOption.READ);
            } catch (IOException | SecurityException e) {
                HostLog.warn("cannot open the archive " + file + ": " + e.getMessage());
                return false;
            }
            open.put(bare, channel);
        }
        current = channel;
        position = 0;
        return true;
    }

    /** Moves the current stream back to its start; false when no archive is selected. */
    boolean rewind() {
        if (current == null) return false;
        position = 0;
        return true;
    }

    /**
     * Moves the current stream on by {@code count} bytes; false without a selection or for a negative count.
     */
    boolean skip(int count) {
        if (current == null || count < 0) return false;
        position += count;
        return true;
    }

    /** The size of the current archive in bytes, 0 without a selection. */
    int currentSize() {
        if (current == null) return 0;
        try {
            return (int) Math.min(Integer.MAX_VALUE, current.size());
        } catch (IOException e) {
            return 0;
        }
    }

    /**
     * The next bytes of the current stream as one framed block of up to {@code wanted} (and at most
     * the block size) bytes; the stream moves past them. An end block at the end of the archive,
     * without a selection, for a request below 1 or when the file cannot be read.
     */
    byte[] read(int wanted) {
        if (current == null || wanted < 1) return FramedBlock.end();
        int capacity = Math.min(wanted, blockSize);
        byte[] buffer = FramedBlock.allocate(capacity);
        ByteBuffer target = ByteBuffer.wrap(buffer, FramedBlock.HEADER_BYTES, capacity);
        try {
            while (target.hasRemaining()) {
                int got = current.read(target, position);
                if (got < 0) break;
                position += got;
            }
        } catch (IOException e) {
            HostLog.warn("cannot read an archive: " + e.getMessage());
        }
        return FramedBlock.seal(buffer, target.position() - FramedBlock.HEADER_BYTES);
    }

    @Override
    public void close() {
        for (FileChannel channel : open.values()) {
            try {
                channel.close();
            } catch (IOException e) {
                // Read-only: nothing is lost.
            }
        }
        open.clear();
        current = null;
    }
}
