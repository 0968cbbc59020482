/*
 * Serialises the path before touching the content set, so a path that fails to write adds no entry
 * to the archive.
 */
#include "content/cameras/CameraEntry.h"

#include <utility>
#include <vector>

#include "content/ContentSet.h"

bool AddCameraPath(ContentSet& content, std::string_view archive, const CameraPathBuilder& path,
                   std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!path.Write(bytes, error)) return false;
    content.AddToArchive(archive, path.name() + ".cam", std::move(bytes));
    return true;
}
