package com.halvorsund.pitchsummitzone;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** Writes a frame read back from the window as an opaque PNG. */
final class Screenshot {
    private Screenshot() {}

    /** {@code rgba} holds {@code width} x {@code height} pixels, rows from the top. */
    static void write(byte[] rgba, int width, int height, Path file) throws IOException {
        if (width <= 0 || height <= 0 || rgba.length < 4L * width * height) {
            throw new IOException("the window has no picture to capture");
        }
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        int i = 0;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++, i += 4) {
                int rgb = (rgba[i] & 0xff) << 16 | (rgba[i + 1] & 0xff) << 8 | (rgba[i + 2] & 0xff);
                image.setRGB(x, y, rgb);
            }
        }
        if (!ImageIO.write(image, "png", file.toFile())) throw new IOException("no PNG writer");
    }
}
