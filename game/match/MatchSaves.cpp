// The save files and the tutorials as the match and the loading manager reach them. The match saves
// nothing and restores nothing yet, and has no tutorial object to delete.

#include "game/match/GamePlayModule.h"

bool CGamePlayModule::LoadQuickMatchData() { return false; }

void CGamePlayModule::SaveQuickMatchData() {}

void CGamePlayModule::SaveResumeSeriesMatch() {}

void CGamePlayModule::DeleteTutorial() {}
