package com.halvorsund.pitchsummitzone;

import java.io.IOException;
import java.nio.file.Path;

/** SDL2_mixer on the default audio device, in liborvhost.so. Chunk handles are native addresses. */
final class SdlMixer implements Mixer, AutoCloseable {
    private SdlMixer() {}

    /** Opens the audio device; throws with the reason when there is none. */
    static SdlMixer open() throws IOException {
        openDevice();
        return new SdlMixer();
    }

    @Override
    public long load(Path file) {
        return loadChunk(file.toString());
    }

    @Override
    public int play(long chunk, boolean loop) {
        return playChunk(chunk, loop);
    }

    @Override
    public void pause(int channel) {
        pauseChannel(channel);
    }

    @Override
    public void resume(int channel) {
        resumeChannel(channel);
    }

    @Override
    public void halt(int channel) {
        haltChannel(channel);
    }

    @Override
    public boolean holds(int channel, long chunk) {
        return channelHolds(channel, chunk);
    }

    @Override
    public void free(long chunk) {
        freeChunk(chunk);
    }

    @Override
    public boolean audible() {
        return true;
    }

    @Override
    public void close() {
        closeDevice();
    }

    private static native void openDevice() throws IOException;

    private static native long loadChunk(String path);

    private static native int playChunk(long chunk, boolean loop);

    private static native void pauseChannel(int channel);

    private static native void resumeChannel(int channel);

    private static native void haltChannel(int channel);

    private static native boolean channelHolds(int channel, long chunk);

    private static native void freeChunk(long chunk);

    private static native void closeDevice();
}
