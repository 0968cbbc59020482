/*
 * Checks the canvas, bleeds colour into the clear pixels, encodes a PNG and adds it to the
 * archive. Either failure returns before the content set is touched.
 */
#include "content/art/PictureEntry.h"

#include <utility>
#include <vector>

#include "content/ContentSet.h"
#include "content/art/PngEncoder.h"

bool AddPicture(ContentSet& content, std::string_view archive, std::string name, const Canvas& canvas,
                std::string& error) {
    if (!canvas.Ok()) {
        error = "Cairo could not draw " + name;
        return false;
    }
    RgbaPicture picture = canvas.Picture();
    BleedIntoTransparent(picture);
    std::vector<std::uint8_t> png;
    if (!EncodePng(picture, png, error)) {
        return false;
    }
    // `name` is moved only here, after its use in the message above.
    content.AddToArchive(archive, std::move(name), std::move(png), EntryPacking::kStored);
    return true;
}
