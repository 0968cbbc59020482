package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotEquals;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

public class SoundBankTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    /** Channels that remember what they play and whether they are paused. */
    static final class FakeMixer implements Mixer {
        enum State { FREE, PLAYING, PAUSED }

        final List<State> states = new ArrayList<>();
        final List<Long> chunks = new ArrayList<>();
        final Map<Path, Long> loaded = new HashMap<>();
        final List<Long> freed = new ArrayList<>();
        Path undecodable;
        int starts;

        @Override
        public long load(Path file) {
            if (file.equals(undecodable)) return 0;
            long chunk = loaded.size() + 1;
            loaded.put(file, chunk);
            return chunk;
        }

        @Override
        public int play(long chunk, boolean loop) {
            starts++;
            states.add(State.PLAYING);
            chunks.add(chunk);
            return states.size() - 1;
        }

        @Override
        public void pause(int channel) {
            states.set(channel, State.PAUSED);
        }

        @Override
        public void resume(int channel) {
            states.set(channel, State.PLAYING);
        }

        @Override
        public void halt(int channel) {
            states.set(channel, State.FREE);
        }

        @Override
        public boolean holds(int channel, long chunk) {
            return states.get(channel) != State.FREE && chunks.get(channel) == chunk;
        }

        @Override
        public void free(long chunk) {
            freed.add(chunk);
        }

        @Override
        public boolean audible() {
            return true;
        }

        /** What the newest channel of {@code chunk} does. */
        State stateOf(long chunk) {
            for (int i = states.size() - 1; i >= 0; i--) {
                if (chunks.get(i) == chunk) return states.get(i);
            }
            return State.FREE;
        }
    }

    private Path content;
    private FakeMixer mixer;
    private SoundBank bank;
    private int crowd;
    private int music;

    @Before
    public void setUp() throws IOException {
        content = temp.newFolder("content").toPath();
        for (String name : new String[] {"normal_crowd.wav", "menu_bg.mp3", "click_4.wav", "broken.wav"}) {
            Files.write(content.resolve(name), new byte[] {1});
        }
        mixer = new FakeMixer();
        mixer.undecodable = content.resolve("broken.wav");
        bank = new SoundBank(content, mixer);
        crowd = bank.load("normal_crowd.wav", true);
        music = bank.load("res/sound/menu_bg.mp3", true);
    }

    private FakeMixer.State state(String file) {
        return mixer.stateOf(mixer.loaded.get(content.resolve(file)));
    }

    @Test
    public void playPauseAndPlayAgainResumesWhereItWas() {
        bank.play(music);
        bank.pause(music);
        assertEquals(FakeMixer.State.PAUSED, state("menu_bg.mp3"));
        bank.play(music);
        assertEquals(FakeMixer.State.PLAYING, state("menu_bg.mp3"));
        assertEquals("resumed on its channel, not started again", 1, mixer.starts);
        bank.play(music);
        assertEquals("playing what plays changes nothing", 1, mixer.starts);
        bank.stop(music);
        assertEquals(FakeMixer.State.FREE, state("menu_bg.mp3"));
        bank.play(music);
        assertEquals("after a stop it starts from the beginning", 2, mixer.starts);
    }

    @Test
    public void aSoundThatHasFinishedStartsAgain() {
        int click = bank.load("click_4.wav", false);
        bank.play(click);
        mixer.halt(mixer.states.size() - 1); // the mixer finished it
        bank.play(click);
        assertEquals(2, mixer.starts);
        assertEquals(FakeMixer.State.PLAYING, state("click_4.wav"));
    }

    @Test
    public void resumeAllResumesOnlyWhatPauseAllPaused() {
        bank.play(crowd);
        bank.play(music);
        bank.pause(music);
        bank.pauseAll();
        assertEquals(FakeMixer.State.PAUSED, state("normal_crowd.wav"));
        bank.resumeAll();
        assertEquals(FakeMixer.State.PLAYING, state("normal_crowd.wav"));
        assertEquals("paused by itself, it stays paused", FakeMixer.State.PAUSED, state("menu_bg.mp3"));
        bank.stopAll();
        assertEquals(FakeMixer.State.FREE, state("normal_crowd.wav"));
        assertEquals(FakeMixer.State.FREE, state("menu_bg.mp3"));
    }

    @Test
    public void losingTheFocusPausesEverythingUntilItReturns() {
        bank.play(crowd);
        bank.play(music);
        bank.pause(music);
        bank.setSuspended(true);
        assertEquals(FakeMixer.State.PAUSED, state("normal_crowd.wav"));
        bank.resumeAll();
        assertEquals("still away from the window", FakeMixer.State.PAUSED, state("normal_crowd.wav"));
        bank.setSuspended(false);
        assertEquals(FakeMixer.State.PLAYING, state("normal_crowd.wav"));
        assertEquals(FakeMixer.State.PAUSED, state("menu_bg.mp3"));
    }

    @Test
    public void soundsThatCannotBeLoadedGetNoId() {
        String[] names = {"missing.wav", "broken.wav", "", null, "..", "sounds/"};
        for (String name : names)
            assertEquals("'" + name + "'", -1, bank.load(name, false));
        assertEquals(-1, new SoundBank(content, Mixer.SILENT).load("click_4.wav", false));
        assertNotEquals(crowd, music);
    }

    @Test
    public void aReleasedSoundIsFreedAndItsIdForgotten() {
        bank.play(crowd);
        bank.release(crowd);
        assertEquals(FakeMixer.State.FREE, state("normal_crowd.wav"));
        assertEquals(List.of(mixer.loaded.get(content.resolve("normal_crowd.wav"))), mixer.freed);
        bank.play(crowd);
        bank.play(-1);
        assertEquals(1, mixer.starts);
        bank.releaseAll();
        assertEquals(2, mixer.freed.size());
    }
}
