/*
 * Serialises a model or pivot clip into memory first and adds it to the archive only once the
 * writer has succeeded, so a refused one leaves the content set as it was and the writer's message
 * gains the entry's name in front.
 */
#include "content/models/ModelEntry.h"

#include <utility>
#include <vector>

#include "content/ContentSet.h"

bool AddModel(ContentSet& content, std::string_view archive, const std::string& name, const M3dModel& model,
              std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!WriteM3d(model, bytes, error)) {
        error = name + ": " + error;
        return false;
    }
    content.AddToArchive(archive, name, std::move(bytes));
    return true;
}

bool AddPivotClip(ContentSet& content, std::string_view archive, const PivClip& clip, std::string& error) {
    const std::string name = clip.name + ".piv";
    std::vector<std::uint8_t> bytes;
    if (!WritePiv(clip, bytes, error)) {
        error = name + ": " + error;
        return false;
    }
    content.AddToArchive(archive, name, std::move(bytes));
    return true;
}
