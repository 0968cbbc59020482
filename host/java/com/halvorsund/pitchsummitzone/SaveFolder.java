package com.halvorsund.pitchsummitzone;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.HashMap;
import java.util.Iterator;
import java.util.Map;

/**
 * The folder of saved matches and settings, behind the library's file upcalls. Files are named by a
 * bare name; a name with a path in it is refused.
 *
 * <p>A file opened for writing is written to a temporary file beside it and replaces the old file
 * when it is closed (flushed to the disk, then renamed over it), so a kill, a crash or a full disk in
 * mid-save leaves the previous save whole. When a file is opened for writing again before an older
 * write handle of it is closed, the newer handle's bytes are the file's: closing the older one later
 * changes nothing. Handles are numbered from 0 and never reused; -1 means failure.
 */
final class SaveFolder {
    /** Open modes of "fopen". */
    static final int MODE_READ = 1;
    static final int MODE_CREATE = 2;
    static final int MODE_CREATE_READ_WRITE = 4;

    /** Whence codes of "fseek". */
    static final int SEEK_START = 0;
    static final int SEEK_CURRENT = 1;
    static final int SEEK_END = 2;

    private static final String TEMP_SUFFIX = ".partial";

    private final Path dir;
    private final Map<Integer, OpenFile> files = new HashMap<>();
    private int nextHandle;

    private static final class OpenFile {
        final String name;
        final FileChannel channel;
        final Path temp; // null for a file opened for reading
        final boolean readable;
        long position;
        boolean failed;
        boolean superseded;

        OpenFile(String name, FileChannel channel, Path temp, boolean readable) {
            this.name = name;
            this.channel = channel;
            this.temp = temp;
            this.readable = readable;
        }
    }

    /** Saves live in {@code dir}, which must exist. */
    SaveFolder(Path dir) { this.dir = dir; }

    /** The folder itself. */
    Path dir() { return dir; }

    /** Whether {@code name} is a plain file name: not empty, no separator, not "." or "..", no NUL. */
    static boolean isPlainName(String name) {
        return name != null && !name.isEmpty() && name.indexOf('/') < 0 && name.indexOf('\\') < 0
            && name.indexOf('\0') < 0 && !name.equals(".") && !name.equals("..");
    }

    /**
     * Opens {@code name}: mode 1 reads an existing file (and fails when it is absent), mode 2 starts
     * it afresh for writing, mode 4 likewise for reading and writing. Returns the handle or -1.
     */
    int open(String name, int mode) {
        if (!isPlainName(name)) {
            HostLog.warn("refused to open the file name '" + name + "'");
            return -1;
        }
        try {
            OpenFile file;
            if (mode == MODE_READ) {
                file = new OpenFile(
                    name, FileChannel.open(dir.resolve(name), StandardOpenOption.READ), null, true);
            } else if (mode == MODE_CREATE || mode == MODE_CREATE_READ_WRITE) {
                Path temp = Files.createTempFile(dir, "." + name + ".", TEMP_SUFFIX);
                FileChannel channel = mode == MODE_CREATE
                    ? FileChannel.open(temp, StandardOpenOption.WRITE)
                    : FileChannel.open(temp, StandardOpenOption.READ, StandardOpenOption.WRITE);
                for (OpenFile older : files.values()) {
                    if (older.temp != null && older.name.equals(name)) older.superseded = true;
                }
                file = new OpenFile(name, channel, temp, mode == MODE_CREATE_READ_WRITE);
            } else {
                return -1;
            }
            int handle = nextHandle++;
            files.put(handle, file);
            return handle;
        } catch (NoSuchFileException e) {
            return -1;
        } catch (IOException | SecurityException e) {
            HostLog.warn("cannot open " + dir.resolve(name) + ": " + e.getMessage());
            return -1;
        }
    }

    /** Closes a handle; a written file replaces the old one now. Unknown handles are ignored. */
    void close(int handle) {
        OpenFile file = files.remove(handle);
        if (file != null) finish(file, true);
    }

    /**
     * Moves the position of a handle: whence 0 from the start, 1 from the current position, 2 from the
     * end. Returns 0, or -1 for an unknown handle or whence or a position before the start.
     */
    int seek(int handle, int offset, int whence) {
        OpenFile file = files.get(handle);
        if (file == null) return -1;
        long base;
        try {
            switch (whence) {
                case SEEK_START -> base = 0;
                case SEEK_CURRENT -> base = file.position;
                case SEEK_END -> base = file.channel.size();
                default -> {
                    return -1;
                }
            }
        } catch (IOException e) {
            return -1;
        }
        long target = base + offset;
        if (target < 0) return -1;
        file.position = target;
        return 0;
    }

    /**
     * Up to {@code wanted} bytes from the handle's position as one framed block; an end block at the
     * end of the file, for a handle opened only for writing, an unknown handle or a request below 1.
     */
    byte[] read(int handle, int wanted) {
        OpenFile file = files.get(handle);
        if (file == null || wanted < 1 || !file.readable) return FramedBlock.end();
        try {
            long left = Math.max(0, file.channel.size() - file.position);
            int capacity = (int) Math.min(wanted, left);
            byte[] buffer = FramedBlock.allocate(capacity);
            ByteBuffer target = ByteBuffer.wrap(buffer, FramedBlock.HEADER_BYTES, capacity);
            while (target.hasRemaining()) {
                int got = file.channel.read(target, file.position);
                if (got < 0) break;
                file.position += got;
            }
            return FramedBlock.seal(buffer, target.position() - FramedBlock.HEADER_BYTES);
        } catch (IOException e) {
            HostLog.warn("cannot read " + file.name + ": " + e.getMessage());
            return FramedBlock.end();
        }
    }

    /**
     * Writes the first {@code count} bytes of {@code data} at the handle's position. Returns the count,
     * or -1 for an unknown or read-only handle, a bad count, or a failed write (the file is then left
     * as it was before this save).
     */
    int write(int handle, byte[] data, int count) {
        OpenFile file = files.get(handle);
        if (file == null || file.temp == null || data == null || count < 0 || count > data.length) return -1;
        if (file.failed) return -1;
        try {
            ByteBuffer source = ByteBuffer.wrap(data, 0, count);
            while (source.hasRemaining()) file.position += file.channel.write(source, file.position);
            return count;
        } catch (IOException e) {
            file.failed = true;
            HostLog.warn("cannot save " + file.name + ": " + e.getMessage());
            return -1;
        }
    }

    /** The whole of a file, or null when it is absent, unreadable or its name is not plain. */
    byte[] readWhole(String name) {
        if (!isPlainName(name)) return null;
        try {
            return Files.readAllBytes(dir.resolve(name));
        } catch (IOException | SecurityException | OutOfMemoryError e) {
            return null;
        }
    }

    /**
     * Closes every handle still open, dropping unfinished writes: a file the game never closed keeps
     * its previous contents.
     */
    void closeAll() {
        for (Iterator<OpenFile> it = files.values().iterator(); it.hasNext();) {
            finish(it.next(), false);
            it.remove();
        }
    }

    private void finish(OpenFile file, boolean commit) {
        if (file.temp == null) {
            closeQuietly(file.channel);
            return;
        }
        boolean keep = commit && !file.failed && !file.superseded;
        try {
            if (keep) file.channel.force(true);
        } catch (IOException e) {
            HostLog.warn("cannot save " + file.name + ": " + e.getMessage());
            keep = false;
        } finally {
            closeQuietly(file.channel);
        }
        try {
            if (keep) {
                replace(file.temp, dir.resolve(file.name));
            } else {
                Files.deleteIfExists(file.temp);
            }
        } catch (IOException e) {
            HostLog.warn("cannot save " + file.name + ": " + e.getMessage());
            try {
                Files.deleteIfExists(file.temp);
            } catch (IOException ignored) {
                // The temporary is hidden and harmless; the old save is intact.
            }
        }
    }

    private void replace(Path temp, Path target) throws IOException {
        Files.move(temp, target, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
        // The rename itself must reach the disk too.
        try (FileChannel folder = FileChannel.open(dir, StandardOpenOption.READ)) {
            folder.force(true);
        } catch (IOException e) {
            // Some file systems cannot sync a folder; the rename has happened all the same.
        }
    }

    private static void closeQuietly(FileChannel channel) {
        try {
            channel.close();
        } catch (IOException e) {
            // Nothing was pending on it.
        }
    }
}
