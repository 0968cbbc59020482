package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Random;
import java.util.concurrent.TimeUnit;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * The host's saves killed with SIGKILL at many moments: the file is always the earlier save or the
 * new one, whole.
 */
public class SaveFolderKillTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    private static final String NAME = "quickonedaymatchdata.txt";

    @Test
    public void aKillInMidSaveLeavesTheEarlierSaveOrTheNewOneWhole() throws Exception {
        Path dir = temp.newFolder("saves").toPath();
        Random random = new Random(20111229);
        int kills = 0;
        for (int round = 0; round < 12; round++) {
            Process child = new ProcessBuilder(
                Path.of(System.getProperty("java.home"), "bin", "java").toString(), "-cp",
                System.getProperty("java.class.path"), SaveKillTarget.class.getName(), dir.toString(), NAME)
                                .redirectErrorStream(true)
                                .start();
            BufferedReader lines = new BufferedReader(
                new InputStreamReader(child.getInputStream(), StandardCharsets.ISO_8859_1));
            String first = lines.readLine();
            assertTrue("the saving program started: " + first, first != null && first.startsWith("saved "));
            // A different moment of the next saves each time, from at once to some way in.
            Thread.sleep(random.nextInt(40));
            child.destroyForcibly();
            assertTrue(child.waitFor(30, TimeUnit.SECONDS));
            kills += child.exitValue() != 0 ? 1 : 0;

            String text = new String(Files.readAllBytes(dir.resolve(NAME)), StandardCharsets.ISO_8859_1);
            assertTrue("round " + round + ": " + text.substring(0, Math.min(20, text.length())),
                text.startsWith("save "));
            int n = Integer.parseInt(text.substring(5, text.indexOf('\r')));
            assertEquals("round " + round + ": save " + n + " is whole", SaveKillTarget.save(n), text);
        }
        assertTrue("the program was killed, not ended", kills > 0);
    }
}
