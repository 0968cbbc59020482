/*
 * Fills in the part of the common data that the base leaves open: the screen size and the fonts.
 * The base's `LoadCommonData` calls the load step here, and until then `GetFont` answers null for
 * every id.
 */
#include "game/shell/CommonModuleData.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "game/shell/GameFont.h"

namespace {

constexpr const char* kInGameFontFile = "ingame_big_font_24x24.fnt";
constexpr const char* kHeadingFontFile = "heading_font_white.fnt";

enum FontId : unsigned char { kFontId0 = 0, kFontId1 = 1, kFontId2 = 2 };

// The result of `LoadFont` is not looked at, so the caller gets a `CFont` object even when the
// file could not be read.
std::unique_ptr<CFont> LoadedFont(Engine* engine, const char* name) {
    auto font = std::make_unique<CFont>();
    font->LoadFont(engine, name);
    return font;
}

}  // namespace

void CCommonModuleData::__internal_UpdateCommonData() {}

void CCommonModuleData::__internal_LoadCommonData(Engine* engineIn) {
    if (engineIn != nullptr && engineIn->renderer != nullptr) {
        screenWidth = engineIn->renderer->GetScreenWidth();
        screenHeight = engineIn->renderer->GetScreenHeight();
    }
    font0 = LoadedFont(engineIn, kInGameFontFile);
    font1 = LoadedFont(engineIn, kInGameFontFile);
    font2 = LoadedFont(engineIn, kInGameFontFile);
    headingFont = LoadedFont(engineIn, kHeadingFontFile);
}

CFont* CCommonModuleData::GetFont(unsigned char id) {
    switch (id) {
        case kFontId0:
            return font0.get();
        case kFontId1:
            return font1.get();
        case kFontId2:
            return font2.get();
        // Ids above 2 land here, such as the 4 that the loading caption uses.
        default:
            return headingFont.get();
    }
}

std::unique_ptr<ICommonModuleDataBase> GetCommonDataRef() { return std::make_unique<CCommonModuleData>(); }
