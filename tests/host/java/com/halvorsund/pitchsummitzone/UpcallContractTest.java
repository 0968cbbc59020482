package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** The host object seen from native code, under -Xcheck:jni. */
public class UpcallContractTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    private ORV3DAndroidFramework host;
    private Path saves;
    private byte[] archive;
    private final List<List<String>> browsed = new ArrayList<>();

    @Before
    public void setUp() throws IOException {
        Path content = temp.newFolder("content").toPath();
        saves = temp.newFolder("saves").toPath();
        archive = new byte[1000];
        for (int i = 0; i < archive.length; i++)
            archive[i] = (byte) (i * 7);
        Files.write(content.resolve("cricket.dat"), archive);
        Files.write(content.resolve("normal_crowd.wav"), new byte[] {1});
        host = new ORV3DAndroidFramework(new ResourceArchives(content, 64), new SaveFolder(saves),
            new SoundBank(content, new SoundBankTest.FakeMixer()), new LinkOpener(browsed::add));
    }

    @Test
    public void everyUpcallHasItsNameAndSignature() {
        assertEquals("", UpcallProbe.missingUpcalls(host));
    }

    @Test
    public void archivesStreamInFramedBlocks() {
        assertArrayEquals(
            Arrays.copyOfRange(archive, 10, 310), UpcallProbe.readArchive(host, "res/cricket.dat", 10, 300));
        assertEquals("a read past the end comes back short", 5,
            UpcallProbe.readArchive(host, "cricket.dat", 995, 64).length);
        assertNull(
            "an unknown archive cannot be selected", UpcallProbe.readArchive(host, "missing.dat", 0, 10));
    }

    @Test
    public void savedFilesComeBackAsWritten() throws IOException {
        byte[] data = "soundon 1\r\n@".getBytes(StandardCharsets.ISO_8859_1);
        assertArrayEquals(data, UpcallProbe.saveAndReadBack(host, "sound.txt", data));
        assertArrayEquals(data, Files.readAllBytes(saves.resolve("sound.txt")));
        assertEquals(
            "a path in the name is refused", null, UpcallProbe.saveAndReadBack(host, "../sound.txt", data));
    }

    @Test
    public void soundsAndTheRestAnswerWithoutThrowing() {
        assertTrue(UpcallProbe.playSound(host, "normal_crowd.wav", true) >= 0);
        assertEquals(-1, UpcallProbe.playSound(host, "absent.wav", false));
        UpcallProbe.callTheRest(host, "https://example.com/fans");
        assertEquals(List.of(List.of("xdg-open", "https://example.com/fans")), browsed);
        assertTrue(host.isCompleted());
    }
}
