package com.halvorsund.pitchsummitzone;

import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;

/**
 * A program that saves one file through the host's save folder over and over, as the game saves a
 * match at the end of each over, and says on its standard output after each save that it is done.
 * {@link SaveFolderKillTest} kills it in mid-save.
 */
public final class SaveKillTarget {
    private SaveKillTarget() {}

    /** Save number {@code n}: a line naming it, many lines of the same length, then "@". */
    static String save(int n) {
        StringBuilder text = new StringBuilder("save " + n + "\r\n");
        for (int line = 0; line < 400; line++) {
            text.append("batsmanstats ").append(n % 10).append(" 0 0 0 0 0 -1 0 0 0\r\n");
        }
        return text.append('@').toString();
    }

    /** Arguments: the save folder and the file's name. Saves until it is killed. */
    public static void main(String[] args) {
        SaveFolder saves = new SaveFolder(Path.of(args[0]));
        PrintStream out = System.out;
        for (int n = 1;; n++) {
            byte[] data = save(n).getBytes(StandardCharsets.ISO_8859_1);
            int handle = saves.open(args[1], SaveFolder.MODE_CREATE_READ_WRITE);
            // In pieces, as a slow writer would, so that a kill often lands between them.
            for (int at = 0; at < data.length; at += 1000) {
                byte[] piece = java.util.Arrays.copyOfRange(data, at, Math.min(data.length, at + 1000));
                saves.write(handle, piece, piece.length);
            }
            saves.close(handle);
            out.println("saved " + n);
            out.flush();
        }
    }
}
