// The menu's writer of the hint settings file: it stores the tutorial page's one tick as all three
// hint settings.

#include <array>
#include <cstdio>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/FileManager.h"
#include "game/menus/Menu.h"
#include "game/shell/KeywordValueFile.h"

namespace {

// Builds the complete text in memory, then writes it in one call between opening and closing the
// handle, which is back at 0 on return.
constexpr const char* kTickFile = "res\\text\\tickselection.txt";

}  // namespace

void CMenu::StartupScreensHandler() {
    savedGameHandle = 0;
    FileManager* files = engine != nullptr ? engine->fileManager : nullptr;
    if (files == nullptr) {
        return;
    }
    files->Close(files->Open(kTickFile, kOpenCreate));
    savedGameHandle = files->Open(kTickFile, kOpenWrite);
    std::array<char, 16> value{};
    // Any non-zero tick is stored as 1, so the length is always 3: one digit, CR and LF.
    const int length =
        std::snprintf(value.data(), value.size(), "%d\r\n", tutorialPage.hintsTick != 0 ? 1 : 0);
    std::string text;
    // Each keyword carries its own separating space; a set tick gives "noball 1", "takerun 1" and
    // "facebook 1", one per line.
    for (const char* keyword : {"noball ", "takerun ", "facebook "}) {
        text += keyword;
        text.append(value.data(), static_cast<std::size_t>(length));
    }
    text += keyword_file::kEndMarker;
    files->Write(savedGameHandle, std::span<const char>(text));
    files->Close(savedGameHandle);
    savedGameHandle = 0;
}
