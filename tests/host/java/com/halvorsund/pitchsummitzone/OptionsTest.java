package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertThrows;
import static org.junit.Assert.assertTrue;

import java.nio.file.Path;
import java.util.Map;
import org.junit.Test;

public class OptionsTest {
    private static final Map<String, String> HOME = Map.of("HOME", "/home/fan");

    @Test
    public void savesGoToTheUsersDataFolder() {
        Object[][] cases = {
            {Map.of("HOME", "/home/fan", "XDG_DATA_HOME", "/data"), "/data/pitchsummitzone"},
            {Map.of("HOME", "/home/fan", "XDG_DATA_HOME", "relative/data"),
                "/home/fan/.local/share/pitchsummitzone"},
            {Map.of("HOME", "/home/fan", "XDG_DATA_HOME", ""), "/home/fan/.local/share/pitchsummitzone"},
            {HOME, "/home/fan/.local/share/pitchsummitzone"},
        };
        for (Object[] c : cases) {
            @SuppressWarnings("unchecked") Map<String, String> env = (Map<String, String>) c[0];
            assertEquals(env.toString(), Path.of((String) c[1]),
                Options.parse(new String[] {"--content", "c"}, env).saves);
        }
    }

    @Test
    public void laterOptionsOverrideEarlierOnes() {
        Options options = Options.parse(
            new String[] {"--content", "a", "--saves", "s", "--content", "b", "--screenshot", "x.png"}, HOME);
        assertEquals(Path.of("b"), options.content);
        assertEquals(Path.of("s"), options.saves);
        assertEquals(Path.of("x.png"), options.screenshot);
        assertEquals(Options.DEFAULT_SCREENSHOT_FRAME, options.screenshotFrame);
        assertEquals(7,
            Options.parse(new String[] {"--content", "a", "--screenshot-frame", "7"}, HOME).screenshotFrame);
        assertTrue(Options.parse(new String[] {"--help"}, HOME).help);
    }

    @Test
    public void badCommandLinesAreRefusedWithAMessage() {
        String[][] bad = {{}, {"--content"}, {"--content", ""}, {"--content", "a", "--fullscreen"},
            {"--content", "a", "--screenshot-frame", "0"}, {"--content", "a", "--screenshot-frame", "x"},
            {"--content", "a", "--saves"}};
        for (String[] args : bad) {
            IllegalArgumentException e = assertThrows(
                String.join(" ", args), IllegalArgumentException.class, () -> Options.parse(args, HOME));
            assertTrue(e.getMessage(), !e.getMessage().isEmpty());
        }
    }
}
