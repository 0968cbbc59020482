/*
 * Works out which name belongs to the fielder on the ball and draws the two name strips.
 * FielderNameFor is a plain lookup: it starts from the catcher or the chosen fielder, then two
 * later checks may replace that name. Its result views the text of the borrowed tables, so it must
 * not outlive them. Both strips go through DrawStrip, which draws nothing without the common data
 * and its image manager.
 */
#include "game/simulation/FielderNameBar.h"

#include <algorithm>
#include <array>

#include "commonSrc/render/C2DImage.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameFont.h"
#include "game/shell/ImageManager.h"
#include "game/simulation/MatchServices.h"

namespace {

constexpr std::int32_t kLastPlayer = 10;

std::string_view Entry(std::span<const std::string_view> table, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
    return table[static_cast<std::size_t>(index)];
}

void DrawStrip(MatchServices& match, std::int32_t sheet, std::string_view name, const char* label) {
    ICommonModuleDataBase* data = match.commonData();
    if (data == nullptr || !data->imageManager) return;
    if (C2DImage* image = data->imageManager->GetImageAt(sheet))
        image->RenderScale(data->GetX(0), data->GetY(79) + 5, 508, 335, 512, 100, 512, 114);
    // The font takes a terminated text; a name is copied into a buffer of the frame, not the heap.
    std::array<char, 64> text{};
    // One byte is kept for the ending zero, so a name longer than 63 bytes is cut.
    const std::size_t length = std::min(name.size(), text.size() - 1);
    std::copy_n(name.data(), length, text.data());
    CFont::DrawText(data->GetFont(3), text.data(), 194, 631, false);
    CFont::DrawText(data->GetFont(1), label, 218, 675, false);
}

}  // namespace

std::string_view FielderNameFor(const FieldingNames& names, std::int32_t chosenFielder, bool catchMode,
                                std::int32_t catcher, std::int32_t currentBowler) {
    const std::int32_t fielder = catchMode ? catcher : chosenFielder;
    std::string_view name = Entry(names.players, fielder);
    if (chosenFielder == currentBowler) name = Entry(names.bowlers, chosenFielder);
    // The keeper has his own strip, so the next player is named. With the keeper at 6 and the
    // bowler's name at 7, the result is player 8; from 10 it wraps to 0. The empty checks stop two
    // missing names from counting as equal.
    if (!names.keeper.empty() && names.keeper == Entry(names.players, chosenFielder)) {
        std::int32_t next = chosenFielder + 1;
        if (!Entry(names.bowlers, currentBowler).empty() &&
            Entry(names.bowlers, currentBowler) == Entry(names.players, next))
            ++next;
        if (next > kLastPlayer) next = 0;
        name = Entry(names.players, next);
    }
    return name;
}

void ShowWicketKeeperNameBar(MatchServices& match, std::int32_t buttonSheetImage, std::string_view keeper) {
    DrawStrip(match, buttonSheetImage, keeper, "Wicket-keeper");
}

void ShowFielderNameBar(MatchServices& match, std::int32_t buttonSheetImage, std::string_view fielder) {
    DrawStrip(match, buttonSheetImage, fielder, "Fielder");
}
