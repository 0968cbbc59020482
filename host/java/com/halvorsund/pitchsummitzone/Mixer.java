package com.halvorsund.pitchsummitzone;

import java.nio.file.Path;

/**
 * The channels that sounds play on. Chunks are decoded sound files, named by a non-zero handle;
 * channels are small integers. {@link SdlMixer} plays them; {@link #SILENT} is used without an audio
 * device and loads nothing.
 */
interface Mixer {
    /** Decodes a sound file; 0 when it cannot. */
    long load(Path file);

    /**
     * Starts a chunk from its beginning on a free channel, repeating when {@code loop}; the channel or -1.
     */
    int play(long chunk, boolean loop);

    void pause(int channel);

    void resume(int channel);

    void halt(int channel);

    /** Whether {@code channel} is playing (or paused in the middle of) {@code chunk}. */
    boolean holds(int channel, long chunk);

    /** Frees a chunk, stopping it wherever it plays. */
    void free(long chunk);

    /** Whether this mixer plays anything at all. */
    boolean audible();

    /** A mixer without a device: the game plays silently. */
    Mixer SILENT = new Mixer() {
        @Override
        public long load(Path file) {
            return 0;
        }

        @Override
        public int play(long chunk, boolean loop) {
            return -1;
        }

        @Override
        public void pause(int channel) {}

        @Override
        public void resume(int channel) {}

        @Override
        public void halt(int channel) {}

        @Override
        public boolean holds(int channel, long chunk) {
            return false;
        }

        @Override
        public void free(long chunk) {}

        @Override
        public boolean audible() {
            return false;
        }
    };
}
