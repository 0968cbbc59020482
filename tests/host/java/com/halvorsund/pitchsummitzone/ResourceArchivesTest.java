package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.After;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

public class ResourceArchivesTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    private Path content;
    private ResourceArchives archives;

    @Before
    public void setUp() throws IOException {
        content = temp.newFolder("content").toPath();
        byte[] cricket = new byte[100];
        for (int i = 0; i < cricket.length; i++)
            cricket[i] = (byte) i;
        Files.write(content.resolve("cricket.dat"), cricket);
        Files.write(content.resolve("stadium.dat"), Frames.bytes(200, 201, 202));
        Files.write(temp.getRoot().toPath().resolve("outside.dat"), Frames.bytes(9));
        archives = new ResourceArchives(content, 4);
    }

    @After
    public void tearDown() {
        archives.close();
    }

    @Test
    public void selectsByBareNameAndRewinds() {
        assertTrue(archives.select("res/cricket.dat"));
        assertArrayEquals(Frames.bytes(0, 1, 2, 3), Frames.data(archives.read(10)));
        assertTrue(archives.select("stadium.dat"));
        assertArrayEquals(Frames.bytes(200, 201), Frames.data(archives.read(2)));
        assertTrue(archives.select("res\\cricket.dat"));
        assertArrayEquals(
            "selecting again starts from the beginning", Frames.bytes(0, 1), Frames.data(archives.read(2)));
    }

    @Test
    public void refusesNamesItCannotServeAndKeepsTheSelection() {
        assertTrue(archives.select("cricket.dat"));
        archives.skip(50);
        String[] refused = {null, "", "res/", "missing.dat", ".", "..", "../outside.dat", "/abs/outside.dat",
            "cricket.dat\0x"};
        for (String name : refused)
            assertFalse("'" + name + "'", archives.select(name));
        assertArrayEquals(Frames.bytes(50, 51), Frames.data(archives.read(2)));
    }

    @Test
    public void readsInBlocksUpToTheBlockSizeAndEndsWithAnEmptyBlock() {
        assertTrue(archives.select("cricket.dat"));
        assertTrue(archives.skip(95));
        assertArrayEquals(Frames.bytes(95, 96, 97, 98), Frames.data(archives.read(1000)));
        assertArrayEquals(Frames.bytes(99), Frames.data(archives.read(1000)));
        assertEquals(0, Frames.data(archives.read(1000)).length);
        assertTrue(archives.rewind());
        assertEquals("nothing asked for, nothing given", 0, Frames.data(archives.read(0)).length);
        assertEquals(0, Frames.data(archives.read(-5)).length);
        assertFalse("no skipping backwards", archives.skip(-1));
        assertEquals(100, archives.currentSize());
    }

    @Test
    public void withoutASelectionEverythingFails() {
        assertFalse(archives.rewind());
        assertFalse(archives.skip(1));
        assertEquals(0, Frames.data(archives.read(4)).length);
        assertEquals(0, archives.currentSize());
    }
}
