/*
 * Builds a clip to bytes before filing it, so a refused clip adds nothing to the archive and its
 * error gains the file name.
 */
#include "content/clips/ClipFile.h"

#include <vector>

#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/PoseSolver.h"
#include "content/models/Skeleton.h"

bool AddClip(ContentSet& content, const ClipBuilder& clip, const char* fileName, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!clip.Write(bytes, error)) {
        error = std::string(fileName) + ": " + error;
        return false;
    }
    content.AddToArchive(archives::kCricket, fileName, std::move(bytes));
    return true;
}

bool AddShapes(ContentSet& content, const Skeleton& skeleton, const char* name,
               std::initializer_list<ShapeKey> keys, std::string& error, int fps) {
    ClipBuilder clip(skeleton, FielderLimbs(), name, fps);
    // Key times are rounded to frames at `fps`, and a rounding clash surfaces as an error from
    // AddClip.
    for (const ShapeKey& k : keys)
        clip.At(k.ms, FielderPose(k.shape), k.ease);
    return AddClip(content, clip, name, error);
}
