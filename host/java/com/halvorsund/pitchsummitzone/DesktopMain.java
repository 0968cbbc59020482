package com.halvorsund.pitchsummitzone;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * Starts the game in a desktop window: checks the content, the save folder, the libraries, the display
 * and the GL context, each failing with one line on standard error and a non-zero exit, then runs it.
 */
public final class DesktopMain {
    static final String TITLE = "Pitch Summit Zone";
    static final int WINDOW_WIDTH = 960;
    static final int WINDOW_HEIGHT = 640;
    /** The archive the game cannot start without. */
    static final String MAIN_ARCHIVE = "cricket.dat";
    /** The largest block of one resource read; the library keeps a buffer of this size. */
    static final int RESOURCE_BLOCK_BYTES = 256 * 1024;

    private static final int EXIT_USAGE = 2;
    private static final int EXIT_CANNOT_RUN = 1;

    private DesktopMain() {}

    /** Counted down when the game has been freed, so that a shutdown hook can wait for its saves. */
    private static final CountDownLatch FINISHED = new CountDownLatch(1);
    private static final long SHUTDOWN_WAIT_SECONDS = 10;

    public static void main(String[] args) {
        int status = run(args);
        FINISHED.countDown();
        System.exit(status);
    }

    static int run(String[] args) {
        Options options;
        try {
            options = Options.parse(args, System.getenv());
        } catch (IllegalArgumentException e) {
            HostLog.error(e.getMessage());
            return EXIT_USAGE;
        }
        if (options.help) {
            System.out.print(Options.USAGE);
            return 0;
        }
        Path content = options.content.toAbsolutePath();
        if (!Files.isRegularFile(content.resolve(MAIN_ARCHIVE))) {
            HostLog.error("no game content in " + content
                + " (build it with ./play --build-only, or pass --content DIR)");
            return EXIT_CANNOT_RUN;
        }
        try {
            Files.createDirectories(options.saves);
        } catch (IOException | SecurityException e) {
            HostLog.error("cannot make the save folder " + options.saves + ": " + e.getMessage());
            return EXIT_CANNOT_RUN;
        }
        if (!hasDisplay(System.getenv())) {
            HostLog.error("no display to open a window on (set DISPLAY, or run under xvfb-run)");
            return EXIT_CANNOT_RUN;
        }
        try {
            System.loadLibrary("orvhost");
            System.loadLibrary("orvplx");
        } catch (UnsatisfiedLinkError e) {
            HostLog.error("cannot load the game's native libraries: " + e.getMessage());
            return EXIT_CANNOT_RUN;
        }
        try (SdlWindow window = new SdlWindow(TITLE, WINDOW_WIDTH, WINDOW_HEIGHT)) {
            String version = window.glVersion();
            if (!version.startsWith("OpenGL ES")) {
                HostLog.error("cannot create an OpenGL ES 1.1 context (got '" + version + "')");
                return EXIT_CANNOT_RUN;
            }
            return play(window, content, options);
        } catch (UnsatisfiedLinkError e) {
            HostLog.error("liborvplx.so lacks an entry point: " + e.getMessage());
            return EXIT_CANNOT_RUN;
        } catch (IOException e) {
            HostLog.error(e.getMessage());
            return EXIT_CANNOT_RUN;
        }
    }

    private static int play(SdlWindow window, Path content, Options options) {
        Mixer mixer = openMixer();
        SaveFolder saves = new SaveFolder(options.saves);
        SoundBank sounds = new SoundBank(content, mixer);
        try (ResourceArchives archives = new ResourceArchives(content, RESOURCE_BLOCK_BYTES)) {
            ORV3DAndroidFramework game =
                new ORV3DAndroidFramework(archives, saves, sounds, LinkOpener.withXdgOpen());
            GameSession session =
                new GameSession(window, game, sounds, options.screenshot, options.screenshotFrame);
            // Ctrl+C or a kill from the desktop: finish like a closed window, so the match is saved.
            Thread hook = new Thread(() -> {
                session.requestStop();
                try {
                    FINISHED.await(SHUTDOWN_WAIT_SECONDS, TimeUnit.SECONDS);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }, "save on shutdown");
            Runtime.getRuntime().addShutdownHook(hook);
            return session.run();
        } finally {
            saves.closeAll();
            sounds.releaseAll();
            if (mixer instanceof SdlMixer sdl) sdl.close();
        }
    }

    /** Whether a display server is named (or a video driver chosen by SDL_VIDEODRIVER). */
    static boolean hasDisplay(Map<String, String> env) {
        for (String name : new String[] {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
            String value = env.get(name);
            if (value != null && !value.isEmpty()) return true;
        }
        String runtime = env.get("XDG_RUNTIME_DIR");
        return runtime != null && !runtime.isEmpty() && Files.exists(Path.of(runtime, "wayland-0"));
    }

    private static Mixer openMixer() {
        try {
            return SdlMixer.open();
        } catch (IOException e) {
            HostLog.warn(e.getMessage() + "; the game plays silently");
            return Mixer.SILENT;
        }
    }
}
