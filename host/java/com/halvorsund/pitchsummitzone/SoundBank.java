package com.halvorsund.pitchsummitzone;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * The game's sounds, by the ids that {@link #load} hands out (from 0, never reused; -1 is no sound).
 * Sound files are found in the content folder by their bare file name.
 *
 * <p>A sound is paused for up to three reasons at once: the game paused it, the game paused every
 * sound, or the host suspended the game (its window lost the focus). It plays again only when every
 * reason has gone. Playing a sound that is paused by the game resumes it; playing one that plays
 * already changes nothing; otherwise it starts from the beginning.
 */
final class SoundBank {
    private final Path contentDir;
    private final Mixer mixer;
    private final Map<Integer, Sound> sounds = new HashMap<>();
    private final Set<String> reportedMissing = new HashSet<>();
    private int nextId;
    private boolean suspended;

    private static final class Sound {
        final long chunk;
        final boolean loop;
        int channel = -1;
        boolean pausedByGame;
        boolean pausedByAll;

        Sound(long chunk, boolean loop) {
            this.chunk = chunk;
            this.loop = loop;
        }
    }

    SoundBank(Path contentDir, Mixer mixer) {
        this.contentDir = contentDir;
        this.mixer = mixer;
    }

    /** Loads a sound file, to repeat when played if {@code loop}; its id, or -1 when it cannot be loaded. */
    int load(String name, boolean loop) {
        String bare = BareName.of(name);
        if (bare == null || !mixer.audible()) return -1;
        Path file = contentDir.resolve(bare);
        if (!Files.isRegularFile(file)) {
            if (reportedMissing.add(bare)) HostLog.warn("no sound file " + file);
            return -1;
        }
        long chunk = mixer.load(file);
        if (chunk == 0) {
            if (reportedMissing.add(bare)) HostLog.warn("cannot decode the sound file " + file);
            return -1;
        }
        int id = nextId++;
        sounds.put(id, new Sound(chunk, loop));
        return id;
    }

    void play(int id) {
        Sound sound = sounds.get(id);
        if (sound == null) return;
        if (isOnChannel(sound)) {
            if (sound.pausedByGame || sound.pausedByAll) {
                sound.pausedByGame = false;
                sound.pausedByAll = false;
                if (!suspended) mixer.resume(sound.channel);
            }
            return;
        }
        sound.pausedByGame = false;
        sound.pausedByAll = false;
        sound.channel = mixer.play(sound.chunk, sound.loop);
        if (suspended && sound.channel >= 0) mixer.pause(sound.channel);
    }

    void pause(int id) {
        Sound sound = sounds.get(id);
        if (sound == null || !isOnChannel(sound)) return;
        if (!isPaused(sound)) mixer.pause(sound.channel);
        sound.pausedByGame = true;
    }

    void stop(int id) {
        Sound sound = sounds.get(id);
        if (sound != null) halt(sound);
    }

    void release(int id) {
        Sound sound = sounds.remove(id);
        if (sound == null) return;
        halt(sound);
        mixer.free(sound.chunk);
    }

    void pauseAll() {
        for (Sound sound : sounds.values()) {
            if (!isOnChannel(sound)) continue;
            if (!isPaused(sound)) mixer.pause(sound.channel);
            sound.pausedByAll = true;
        }
    }

    void resumeAll() {
        for (Sound sound : sounds.values()) {
            if (!sound.pausedByAll || !isOnChannel(sound)) continue;
            sound.pausedByAll = false;
            if (!isPaused(sound)) mixer.resume(sound.channel);
        }
    }

    void stopAll() {
        for (Sound sound : sounds.values())
            halt(sound);
    }

    /** The host stops or restarts everything while the game is not in front. */
    void setSuspended(boolean suspend) {
        if (suspend == suspended) return;
        suspended = suspend;
        for (Sound sound : sounds.values()) {
            if (!isOnChannel(sound) || sound.pausedByGame || sound.pausedByAll) continue;
            if (suspend) {
                mixer.pause(sound.channel);
            } else {
                mixer.resume(sound.channel);
            }
        }
    }

    /** Frees every sound. */
    void releaseAll() {
        for (Sound sound : sounds.values()) {
            halt(sound);
            mixer.free(sound.chunk);
        }
        sounds.clear();
    }

    private boolean isOnChannel(Sound sound) {
        return sound.channel >= 0 && mixer.holds(sound.channel, sound.chunk);
    }

    private boolean isPaused(Sound sound) { return suspended || sound.pausedByGame || sound.pausedByAll; }

    private void halt(Sound sound) {
        if (isOnChannel(sound)) mixer.halt(sound.channel);
        sound.channel = -1;
        sound.pausedByGame = false;
        sound.pausedByAll = false;
    }
}
