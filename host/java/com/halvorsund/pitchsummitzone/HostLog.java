package com.halvorsund.pitchsummitzone;

/** One-line messages of the desktop host on standard error. */
final class HostLog {
    private static final String PREFIX = "pitchsummitzone: ";

    private HostLog() {}

    /** Something went wrong that the game survives (a save that failed, a missing sound). */
    static void warn(String message) { System.err.println(PREFIX + "warning: " + printable(message)); }

    /** The reason the host cannot run. */
    static void error(String message) { System.err.println(PREFIX + "error: " + printable(message)); }

    /** `message` with every control character shown as '?': names from the game reach these lines. */
    static String printable(String message) {
        StringBuilder out = new StringBuilder(message.length());
        message.codePoints().forEach(c -> out.appendCodePoint(Character.isISOControl(c) ? '?' : c));
        return out.toString();
    }
}
