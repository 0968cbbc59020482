#pragma once
// What the automatic player reads of the menus. Kept apart from the match's headers, whose page names
// the menus' page names would clash with.

class Rig;

/// The menu page on show, or -1 when the menus are not the current module.
[[nodiscard]] int MenuPage(const Rig& rig);
[[nodiscard]] bool AtMainMenu(const Rig& rig);
[[nodiscard]] bool AtTeamSelection(const Rig& rig);

/// The cup's stages, as their pages show them.
enum class CupStage { kNone, kGroup, kQuarterFinal, kSemiFinal, kFinal };

/// A cup page as the player sees it: which stage, and whether its result screen is up and says the
/// user went through (CONGRATULATION) or not (SORRY, with QUIT and RETRY).
struct CupPageView {
    CupStage stage = CupStage::kNone;
    bool resultShown = false;
    bool passed = false;
};
[[nodiscard]] CupPageView CupPage(const Rig& rig);
[[nodiscard]] const char* CupStageName(CupStage stage);

/// The series start page's screens.
enum class SeriesScreen { kNone, kWelcome, kNextMatch, kResume };
[[nodiscard]] SeriesScreen SeriesPage(const Rig& rig);

/// Whether a page slide holds the menus' updates.
[[nodiscard]] bool MenuSliding(const Rig& rig);
