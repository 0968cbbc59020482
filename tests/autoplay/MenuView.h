#pragma once
// What the automatic player reads of the menus. Kept apart from the match's headers, whose page names
// the menus' page names would clash with.

class Rig;

/// The menu page on show, or -1 when the menus are not the current module.
[[nodiscard]] int MenuPage(const Rig& rig);
[[nodiscard]] bool AtMainMenu(const Rig& rig);
[[nodiscard]] bool AtTeamSelection(const Rig& rig);
