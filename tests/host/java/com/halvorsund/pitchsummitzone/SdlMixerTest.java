package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotEquals;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.AfterClass;
import org.junit.BeforeClass;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** The native mixer on SDL's silent "dummy" audio driver, which the test run selects. */
public class SdlMixerTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    private static SdlMixer mixer;

    @BeforeClass
    public static void open() throws IOException {
        System.loadLibrary("orvhost");
        mixer = SdlMixer.open();
    }

    @AfterClass
    public static void close() {
        mixer.close();
    }

    /** Two seconds of a quiet square wave, 16-bit mono PCM. */
    private Path wav(String name) throws IOException {
        final int rate = 22050;
        final int samples = 2 * rate;
        ByteBuffer out = ByteBuffer.allocate(44 + 2 * samples).order(ByteOrder.LITTLE_ENDIAN);
        out.put("RIFF".getBytes()).putInt(36 + 2 * samples).put("WAVE".getBytes());
        out.put("fmt ".getBytes())
            .putInt(16)
            .putShort((short) 1)
            .putShort((short) 1)
            .putInt(rate)
            .putInt(2 * rate);
        out.putShort((short) 2).putShort((short) 16);
        out.put("data".getBytes()).putInt(2 * samples);
        for (int i = 0; i < samples; i++)
            out.putShort((short) ((i / 50) % 2 == 0 ? 800 : -800));
        Path file = temp.getRoot().toPath().resolve(name);
        Files.write(file, out.array());
        return file;
    }

    @Test
    public void aChannelHoldsItsChunkWhilePlayingOrPausedAndNotAfterAHalt() throws IOException {
        long crowd = mixer.load(wav("normal_crowd.wav"));
        long click = mixer.load(wav("click_4.wav"));
        assertNotEquals(0, crowd);
        assertNotEquals(0, click);
        int channel = mixer.play(crowd, true);
        assertTrue(channel >= 0);
        assertTrue(mixer.holds(channel, crowd));
        assertFalse(mixer.holds(channel, click));
        mixer.pause(channel);
        assertTrue("a paused channel still holds its chunk", mixer.holds(channel, crowd));
        mixer.resume(channel);
        int other = mixer.play(click, false);
        assertNotEquals(channel, other);
        mixer.halt(channel);
        assertFalse(mixer.holds(channel, crowd));
        mixer.free(crowd);
        mixer.free(click);
        assertFalse(mixer.holds(other, click));
    }

    @Test
    public void whatIsNotASoundDoesNotLoad() throws IOException {
        Path text = temp.newFile("notes.wav").toPath();
        Files.writeString(text, "not a sound");
        assertEquals(0, mixer.load(text));
        assertEquals(0, mixer.load(temp.getRoot().toPath().resolve("absent.wav")));
        assertEquals(-1, mixer.play(0, false));
        mixer.pause(-1);
        mixer.halt(1000);
    }
}
