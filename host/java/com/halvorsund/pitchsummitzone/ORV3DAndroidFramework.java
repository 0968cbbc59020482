package com.halvorsund.pitchsummitzone;

/**
 * The host object of liborvplx.so. The library's five entry points are the native methods below; every
 * other public method is an upcall that the library makes, by name and JNI signature, during one of
 * those calls and on the same thread. docs/host-contract.md describes each of them.
 *
 * <p>Upcalls never throw: a failure answers the value the library treats as failure (false, -1, an end
 * block) and says why on standard error.
 */
public class ORV3DAndroidFramework {
    /** Host event codes of {@link #nativeHandleEvent}. */
    public static final int EVENT_POINTER_DOWN = 0;
    public static final int EVENT_POINTER_UP = 1;
    public static final int EVENT_POINTER_DRAG = 2;
    public static final int EVENT_KEY = 4;
    public static final int EVENT_RESUMED = 8;
    public static final int EVENT_SURFACE_SIZE = 10;
    public static final int EVENT_SURFACE_CREATED = 12;
    /** The key code of the back key in an {@link #EVENT_KEY} event. */
    public static final int KEY_BACK = 13;

    private final ResourceArchives archives;
    private final SaveFolder saves;
    private final SoundBank sounds;
    private final LinkOpener links;
    private boolean completed;

    public ORV3DAndroidFramework(
        ResourceArchives archives, SaveFolder saves, SoundBank sounds, LinkOpener links) {
        this.archives = archives;
        this.saves = saves;
        this.sounds = sounds;
        this.links = links;
    }

    /** Whether the game has asked to end. */
    public boolean isCompleted() { return completed; }

    // Entry points of liborvplx.so.

    /** Creates the library's instance; returns its handle. */
    public native int nativeCreateInstance();

    /**
     * Creates the engine and the game; needs the GL context current. Returns 1, or 0 when the engine
     * could not start.
     */
    public native int nativeInit(int handle);

    /** Runs one frame; {@code timeMs} is the wall-clock time in milliseconds. Returns 1. */
    public native int nativeLoop(int handle, long timeMs);

    /** Delivers one event (see the EVENT_ codes). Returns 1. */
    public native int nativeHandleEvent(int handle, int code, int a, int b);

    /** Saves what needs saving and frees the instance; the handle is dead afterwards. */
    public native void nativeFree(int handle);

    // Resources.

    public int getDefaultResourceLoaderMaxBufferSize() { return archives.blockSize(); }

    public int getDefaultResourceSize() { return archives.currentSize(); }

    public boolean selectResourceLoader(String name) {
        try {
            return archives.select(name);
        } catch (RuntimeException e) {
            return failed("selectResourceLoader", e, false);
        }
    }

    public boolean resetResource() { return archives.rewind(); }

    public boolean skipResourceBytes(int count) { return archives.skip(count); }

    public byte[] readResource(int wanted) {
        try {
            return archives.read(wanted);
        } catch (RuntimeException | OutOfMemoryError e) {
            return failed("readResource", e, FramedBlock.end());
        }
    }

    /** Nothing in the library asks for this: an end block. */
    public byte[] readDefaultResource(int a, int b) { return FramedBlock.end(); }

    // Saved files.

    public int fopen(String name, int mode) {
        try {
            return saves.open(name, mode);
        } catch (RuntimeException e) {
            return failed("fopen", e, -1);
        }
    }

    public void fclose(int handle) {
        try {
            saves.close(handle);
        } catch (RuntimeException e) {
            failed("fclose", e, null);
        }
    }

    public int fseek(int handle, int offset, int whence) { return saves.seek(handle, offset, whence); }

    public byte[] fread(int handle, int wanted) {
        try {
            return saves.read(handle, wanted);
        } catch (RuntimeException | OutOfMemoryError e) {
            return failed("fread", e, FramedBlock.end());
        }
    }

    public int fwrite(int handle, byte[] data, int count) {
        try {
            return saves.write(handle, data, count);
        } catch (RuntimeException e) {
            return failed("fwrite", e, -1);
        }
    }

    /** The whole of a saved file, or null when there is none. */
    public byte[] readFile(String name) { return saves.readWhole(name); }

    // Sounds.

    public int LoadSound(String name, boolean loop) {
        try {
            return sounds.load(name, loop);
        } catch (RuntimeException e) {
            return failed("LoadSound", e, -1);
        }
    }

    public void PlaySound(int id) { sounds.play(id); }

    public void PauseSound(int id) { sounds.pause(id); }

    public void StopSound(int id) { sounds.stop(id); }

    public void ReleaseSound(int id) { sounds.release(id); }

    public void PauseAllSounds() { sounds.pauseAll(); }

    public void ResumeAllSounds() { sounds.resumeAll(); }

    public void StopAllSounds() { sounds.stopAll(); }

    // The rest of the host.

    /** The game has finished: the host frees it and ends after the current call. */
    public void notifyCompletion() { completed = true; }

    public void openLinkInBrowser(String url) { links.open(url); }

    /** This host shows no advertisements. */
    public void enableADScreen() {}

    public void showIngameAD() {}

    public void hideIngameAD() {}

    public void enableIAD() {}

    public void disableIAD() {}

    private static <T> T failed(String upcall, Throwable e, T result) {
        HostLog.warn(upcall + " failed: " + e);
        return result;
    }
}
