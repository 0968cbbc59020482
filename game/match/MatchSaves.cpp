// The scorecard, the save files and the tutorials as the loading manager reaches them. The match has
// no scorecard yet: it saves nothing, restores nothing and has no tutorial object to delete.

#include "game/match/GamePlayModule.h"

bool CGamePlayModule::LoadQuickMatchData() { return false; }

void CGamePlayModule::SaveQuickMatchData() {}

void CGamePlayModule::SaveResumeSeriesMatch() {}

void CGamePlayModule::CreateMatchStatistics() {}

void CGamePlayModule::DeleteMatchStatistics() {}

void CGamePlayModule::DeleteTutorial() {}
