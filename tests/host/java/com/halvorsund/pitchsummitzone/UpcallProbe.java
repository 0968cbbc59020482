package com.halvorsund.pitchsummitzone;

/**
 * Calls the host's upcalls through JNI as liborvplx.so does: methods looked up by name and signature
 * on the object's class, framed replies read block by block (libupcallprobe.so).
 */
final class UpcallProbe {
    static { System.loadLibrary("upcallprobe"); }

    private UpcallProbe() {}

    /** The "name signature" of every upcall of the contract that {@code host} lacks, one per line. */
    static native String missingUpcalls(Object host);

    /**
     * Selects {@code archive}, skips {@code skip} bytes and reads {@code length} bytes in framed blocks;
     * null when the archive cannot be selected.
     */
    static native byte[] readArchive(Object host, String archive, int skip, int length);

    /**
     * Writes {@code data} to {@code name} (mode 2), closes it, then reads it back (mode 1); null if an open
     * fails.
     */
    static native byte[] saveAndReadBack(Object host, String name, byte[] data);

    /** LoadSound, PlaySound, PauseAllSounds, ResumeAllSounds, StopAllSounds, ReleaseSound; returns the id. */
    static native int playSound(Object host, String name, boolean loop);

    /** Calls every upcall that returns nothing useful and takes no arguments (advertisements and so on). */
    static native void callTheRest(Object host, String url);
}
