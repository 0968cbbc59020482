/*
 * Runs a registered content producer by name, finds the named entry in the archives it made and
 * decodes that entry from PNG to RGBA. Problems are reported as non-fatal test failures, so the
 * function still returns a picture, possibly an empty one.
 */
#include "tests/support/ProducedPicture.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"

ProducedPicture ProducePicture(std::string_view producer, std::string_view name) {
    ContentSet content;
    std::string error;
    bool found = false;
    for (const RegisteredProducer& part : RegisteredProducers()) {
        if (part.name == producer) {
            found = true;
            EXPECT_TRUE(part.producer(content, error)) << error;
        }
    }
    EXPECT_TRUE(found) << producer;
    ProducedPicture picture;
    for (const ArchiveFile& archive : content.Archives()) {
        for (const ArchiveEntry& entry : archive.entries) {
            if (entry.name != name) {
                continue;
            }
            // The encoded bytes are saved before decoding, so a picture that fails to decode can
            // still be inspected. The stream creates no directories, so the folder must exist.
            if (const char* dir = std::getenv("ORV_SCREENSHOT_DIR")) {
                std::ofstream(std::filesystem::path(dir) / entry.name, std::ios::binary)
                    .write(reinterpret_cast<const char*>(entry.bytes.data()),
                           static_cast<std::streamsize>(entry.bytes.size()));
            }
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            EXPECT_NE(0, png_image_begin_read_from_memory(&image, entry.bytes.data(), entry.bytes.size()));
            // The format fixes the bytes per pixel, so it must be set before PNG_IMAGE_SIZE is
            // used.
            image.format = PNG_FORMAT_RGBA;
            picture.width = static_cast<int>(image.width);
            picture.height = static_cast<int>(image.height);
            picture.rgba.resize(PNG_IMAGE_SIZE(image));
            EXPECT_NE(0, png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr));
        }
    }
    // The width is still 0 when no entry had the name.
    EXPECT_GT(picture.width, 0) << name << " was not made";
    return picture;
}
