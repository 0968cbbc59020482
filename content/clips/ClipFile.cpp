#include "content/clips/ClipFile.h"

#include <vector>

#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/clips/ClipBuilder.h"

bool AddClip(ContentSet& content, const ClipBuilder& clip, const char* fileName, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!clip.Write(bytes, error)) {
        error = std::string(fileName) + ": " + error;
        return false;
    }
    content.AddToArchive(archives::kCricket, fileName, std::move(bytes));
    return true;
}
