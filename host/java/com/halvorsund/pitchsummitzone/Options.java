package com.halvorsund.pitchsummitzone;

import java.nio.file.Path;
import java.util.Map;

/** The desktop host's command line. */
final class Options {
    static final String USAGE = String.join("\n",
        "Usage: pitchsummitzone [--content DIR] [--saves DIR] [--screenshot FILE [--screenshot-frame N]]", "",
        "  --content DIR         the game's archives and sounds (made by the build)",
        "  --saves DIR           saved matches and settings; by default $XDG_DATA_HOME/pitchsummitzone",
        "                        or ~/.local/share/pitchsummitzone",
        "  --screenshot FILE     write frame N (default 30, one second in) to FILE as PNG, then",
        "                        close the game as if its window had been closed",
        "  --screenshot-frame N  the frame to capture, counted from 1",
        "  --help                show this text", "");

    /** The folder of the game's data under the user's data folder. */
    static final String DATA_FOLDER = "pitchsummitzone";
    static final int DEFAULT_SCREENSHOT_FRAME = 30;

    Path content;
    Path saves;
    Path screenshot;
    int screenshotFrame = DEFAULT_SCREENSHOT_FRAME;
    boolean help;

    /**
     * Reads the arguments; a later option overrides an earlier one. {@code env} supplies
     * XDG_DATA_HOME and HOME. Throws IllegalArgumentException with a message for the user.
     */
    static Options parse(String[] args, Map<String, String> env) {
        Options options = new Options();
        for (int i = 0; i < args.length; i++) {
            String arg = args[i];
            switch (arg) {
                case "--content" -> options.content = Path.of(value(args, ++i, arg));
                case "--saves" -> options.saves = Path.of(value(args, ++i, arg));
                case "--screenshot" -> options.screenshot = Path.of(value(args, ++i, arg));
                case "--screenshot-frame" -> options.screenshotFrame = positive(value(args, ++i, arg), arg);
                case "-h", "--help" -> options.help = true;
                default -> throw new IllegalArgumentException("unknown option '" + arg + "' (see --help)");
            }
        }
        if (options.help) return options;
        if (options.content == null) throw new IllegalArgumentException("--content DIR is needed");
        if (options.saves == null) options.saves = defaultSaves(env);
        return options;
    }

    /** $XDG_DATA_HOME/pitchsummitzone, or ~/.local/share/pitchsummitzone when that is unset or relative. */
    static Path defaultSaves(Map<String, String> env) {
        String dataHome = env.get("XDG_DATA_HOME");
        if (dataHome != null && !dataHome.isEmpty() && Path.of(dataHome).isAbsolute()) {
            return Path.of(dataHome, DATA_FOLDER);
        }
        String home = env.get("HOME");
        if (home == null || home.isEmpty()) home = System.getProperty("user.home");
        return Path.of(home, ".local", "share", DATA_FOLDER);
    }

    private static String value(String[] args, int i, String option) {
        if (i >= args.length || args[i].isEmpty()) throw new IllegalArgumentException(option + " needs a value");
        return args[i];
    }

    private static int positive(String text, String option) {
        try {
            int n = Integer.parseInt(text);
            if (n >= 1) return n;
        } catch (NumberFormatException e) {
            // Reported below.
        }
        throw new IllegalArgumentException(option + " needs a whole number from 1");
    }
}
