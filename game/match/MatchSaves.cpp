// The scorecard, the save files and the tutorials as the match and the loading manager reach them.
// The match has no scorecard yet: it saves nothing, restores nothing, knows no milestones and has no
// tutorial object to delete.

#include "game/match/GamePlayModule.h"

bool CGamePlayModule::LoadQuickMatchData() { return false; }

void CGamePlayModule::SaveQuickMatchData() {}

void CGamePlayModule::SaveResumeSeriesMatch() {}

void CGamePlayModule::CreateMatchStatistics() {}

void CGamePlayModule::DeleteMatchStatistics() {}

void CGamePlayModule::DeleteTutorial() {}

int CGamePlayModule::CheckBatsmanMilestone() { return 0; }

std::optional<InningsView> CGamePlayModule::CurrentInnings() const { return std::nullopt; }
