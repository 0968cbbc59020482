package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotEquals;
import static org.junit.Assert.assertNull;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.stream.Stream;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

public class SaveFolderTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    private Path dir;
    private SaveFolder saves;

    @Before
    public void setUp() throws IOException {
        dir = temp.newFolder("saves").toPath();
        saves = new SaveFolder(dir);
    }

    private static byte[] text(String s) { return s.getBytes(StandardCharsets.ISO_8859_1); }

    private String contents(String name) throws IOException {
        return new String(Files.readAllBytes(dir.resolve(name)), StandardCharsets.ISO_8859_1);
    }

    private String readAll(int handle) {
        StringBuilder out = new StringBuilder();
        for (byte[] data; (data = Frames.data(saves.read(handle, 3))).length > 0;) {
            out.append(new String(data, StandardCharsets.ISO_8859_1));
        }
        return out.toString();
    }

    private long filesInFolder() throws IOException {
        try (Stream<Path> files = Files.list(dir)) {
            return files.count();
        }
    }

    @Test
    public void readingAMissingFileFailsWithoutCreatingIt() throws IOException {
        assertEquals(-1, saves.open("sound.txt", SaveFolder.MODE_READ));
        assertEquals(0, filesInFolder());
    }

    @Test
    public void aSaveReplacesTheOldFileOnlyWhenClosed() throws IOException {
        Files.write(dir.resolve("sound.txt"), text("soundon 0\r\n@"));
        int handle = saves.open("sound.txt", SaveFolder.MODE_CREATE);
        assertEquals(11, saves.write(handle, text("soundon 1\r\n@ and more"), 11));
        assertEquals("the old save stays until the close", "soundon 0\r\n@", contents("sound.txt"));
        saves.close(handle);
        assertEquals("soundon 1\r\n", contents("sound.txt"));
        assertEquals("no temporary left behind", 1, filesInFolder());
    }

    @Test
    public void aSaveThatIsNeverClosedLeavesThePreviousOneWhole() throws IOException {
        Files.write(dir.resolve("tournamentdata.txt"), text("round 3\r\n@"));
        int handle = saves.open("tournamentdata.txt", SaveFolder.MODE_CREATE);
        saves.write(handle, text("rou"), 3);
        saves.closeAll();
        assertEquals("round 3\r\n@", contents("tournamentdata.txt"));
        assertEquals(1, filesInFolder());
    }

    @Test
    public void aCreateHandleClosedAfterTheWriteThatFollowedItChangesNothing() throws IOException {
        // The game creates a file with one handle, writes it through a second, and leaves the first open.
        int create = saves.open("tutorial.txt", SaveFolder.MODE_CREATE);
        int write = saves.open("tutorial.txt", SaveFolder.MODE_CREATE);
        saves.write(write, text("battingtutorial 0\r\n@"), 20);
        saves.close(write);
        saves.close(create);
        assertEquals("battingtutorial 0\r\n@", contents("tutorial.txt"));
    }

    @Test
    public void seekCodesCountFromTheStartTheCurrentPositionAndTheEnd() throws IOException {
        Files.write(dir.resolve("digits.txt"), text("0123456789"));
        int handle = saves.open("digits.txt", SaveFolder.MODE_READ);
        Object[][] steps = {
            // offset, whence, result, the next two bytes ("" when the seek fails and reading goes on)
            {3, SaveFolder.SEEK_START, 0, "34"},
            {-1, SaveFolder.SEEK_CURRENT, 0, "45"},
            {-2, SaveFolder.SEEK_END, 0, "89"},
            {5, SaveFolder.SEEK_END, 0, ""},
            {0, SaveFolder.SEEK_START, 0, "01"},
            {-3, SaveFolder.SEEK_CURRENT, -1, "23"},
            {0, 3, -1, "45"},
        };
        for (Object[] step : steps) {
            String what = "seek " + step[0] + " from " + step[1];
            assertEquals(what, step[2], saves.seek(handle, (Integer) step[0], (Integer) step[1]));
            assertEquals(
                what, step[3], new String(Frames.data(saves.read(handle, 2)), StandardCharsets.ISO_8859_1));
        }
    }

    @Test
    public void refusesNamesWithAPathInThem() throws IOException {
        Files.write(temp.getRoot().toPath().resolve("secret.txt"), text("secret"));
        String[] refused = {null, "", ".", "..", "../secret.txt", "..\\secret.txt", "/etc/passwd", "a/b.txt",
            "a\\b.txt", "x\0y"};
        for (String name : refused) {
            for (int mode : new int[] {SaveFolder.MODE_READ, SaveFolder.MODE_CREATE}) {
                assertEquals("'" + name + "' mode " + mode, -1, saves.open(name, mode));
            }
            assertNull(saves.readWhole(name));
        }
        assertEquals(0, filesInFolder());
        assertEquals("secret",
            new String(Files.readAllBytes(temp.getRoot().toPath().resolve("secret.txt")),
                StandardCharsets.ISO_8859_1));
    }

    @Test
    public void modesDecideWhatAHandleMayDo() throws IOException {
        Files.write(dir.resolve("userstats.txt"), text("matches 4"));
        assertEquals("unknown mode", -1, saves.open("userstats.txt", 3));
        int reader = saves.open("userstats.txt", SaveFolder.MODE_READ);
        assertEquals("a read handle cannot write", -1, saves.write(reader, text("x"), 1));
        int writer = saves.open("other.txt", SaveFolder.MODE_CREATE);
        assertEquals("a create handle cannot read", 0, Frames.data(saves.read(writer, 4)).length);
        int both = saves.open("third.txt", SaveFolder.MODE_CREATE_READ_WRITE);
        saves.write(both, text("abcdef"), 6);
        saves.seek(both, 2, SaveFolder.SEEK_START);
        assertEquals("cdef", readAll(both));
        assertNotEquals(reader, writer);
        assertEquals("matches 4", readAll(reader));
        assertEquals("a count beyond the data", -1, saves.write(writer, text("ab"), 3));
        assertEquals(-1, saves.write(writer, null, 0));
        assertEquals("unknown handle", -1, saves.write(99, text("a"), 1));
        saves.close(99);
        saves.close(reader);
        saves.close(reader);
        assertArrayEquals(text("matches 4"), saves.readWhole("userstats.txt"));
        assertNull(saves.readWhole("absent.txt"));
    }

    @Test
    public void aSaveThatCannotReplaceTheOldFileLeavesNoTemporary() throws IOException {
        Files.createDirectories(dir.resolve("blocked.txt").resolve("inside"));
        int handle = saves.open("blocked.txt", SaveFolder.MODE_CREATE);
        saves.write(handle, text("data"), 4);
        saves.close(handle);
        assertEquals(1, filesInFolder());
        assertEquals(true, Files.isDirectory(dir.resolve("blocked.txt")));
    }
}
