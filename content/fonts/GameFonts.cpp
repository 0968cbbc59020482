// The game's two fonts: the body font in warm white for scores, names and captions, and the heading
// font in white bold for titles. Both are DejaVu Sans Condensed at a small hinted size, about six
// pixels a letter with ten rows of ink, so that the layouts' 12- to 17-pixel rows and 54-character
// lines fit the 480 x 320 screen.

#include <string>
#include <utility>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/art/PngEncoder.h"
#include "content/fonts/GameFontStyles.h"
#include "game/shell/assets/FontFiles.h"

namespace {

bool AddFont(ContentSet& content, const FontStyle& style, const char* description, const char* sheetName,
             std::string& error) {
    FontSheet sheet;
    if (!MakeFontSheet(style, sheetName, sheet, error)) {
        return false;
    }
    BleedIntoTransparent(sheet.picture);
    std::vector<std::uint8_t> png;
    if (!EncodePng(sheet.picture, png, error)) {
        return false;
    }
    content.AddToArchive(archives::kCricket, sheetName, std::move(png), EntryPacking::kStored);
    content.AddToArchive(archives::kCricket, description,
                         std::vector<std::uint8_t>(sheet.description.begin(), sheet.description.end()));
    return true;
}

bool AddGameFonts(ContentSet& content, std::string& error) {
    return AddFont(content, game_fonts::kBodyStyle, font_files::kBody, font_files::kBodySheet, error) &&
           AddFont(content, game_fonts::kHeadingStyle, font_files::kHeading, font_files::kHeadingSheet,
                   error);
}

const ContentRegistration kGameFonts{"fonts/game fonts", &AddGameFonts};

}  // namespace
