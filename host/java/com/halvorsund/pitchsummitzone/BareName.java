package com.halvorsund.pitchsummitzone;

/**
 * Archive and sound names as the library passes them ("res/cricket.dat", "menu_bg.mp3") reduced to
 * the file name inside the content folder.
 */
final class BareName {
    private BareName() {}

    /**
     * The part of {@code name} after its last '/' or '\', or null when that is empty, "." or ".."
     * or holds a NUL, so that no name reaches outside the folder.
     */
    static String of(String name) {
        if (name == null) return null;
        int cut = Math.max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
        String bare = name.substring(cut + 1);
        if (bare.isEmpty() || bare.equals(".") || bare.equals("..") || bare.indexOf('\0') >= 0) return null;
        return bare;
    }
}
