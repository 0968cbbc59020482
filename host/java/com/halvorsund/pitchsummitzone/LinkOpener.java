package com.halvorsund.pitchsummitzone;

import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;
import java.util.List;
import java.util.Locale;

/**
 * Opens web addresses in the user's browser with xdg-open. Only absolute http and https addresses
 * with a host are opened; the address is one argument of the command, never seen by a shell.
 */
final class LinkOpener {
    /** Starts a program with its argument list. */
    interface Launcher {
        void start(List<String> command) throws IOException;
    }

    private final Launcher launcher;

    LinkOpener(Launcher launcher) { this.launcher = launcher; }

    /** Runs the command as a child process with no input and its output discarded. */
    static LinkOpener withXdgOpen() {
        return new LinkOpener(command
            -> new ProcessBuilder(command)
                   .redirectInput(ProcessBuilder.Redirect.from(new java.io.File("/dev/null")))
                   .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                   .redirectError(ProcessBuilder.Redirect.DISCARD)
                   .start());
    }

    /** The address in its plain ASCII form when it may be opened, else null. */
    static String validate(String url) {
        if (url == null || url.isEmpty() || url.length() > 2048) return null;
        for (int i = 0; i < url.length(); i++) {
            char c = url.charAt(i);
            if (c <= ' ' || c == 0x7f) return null;
        }
        try {
            URI uri = new URI(url);
            String scheme = uri.getScheme();
            if (scheme == null || uri.isOpaque()) return null;
            scheme = scheme.toLowerCase(Locale.ROOT);
            if (!scheme.equals("http") && !scheme.equals("https")) return null;
            if (uri.getHost() == null || uri.getHost().isEmpty()) return null;
            return uri.toASCIIString();
        } catch (URISyntaxException e) {
            return null;
        }
    }

    /** Opens the address, or says on standard error why not. */
    void open(String url) {
        String safe = validate(url);
        if (safe == null) {
            HostLog.warn("refused to open the address '" + url + "'");
            return;
        }
        try {
            launcher.start(List.of("xdg-open", safe));
        } catch (IOException | RuntimeException e) {
            HostLog.warn("cannot open " + safe + " in a browser: " + e.getMessage());
        }
    }
}
