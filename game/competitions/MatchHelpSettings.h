#pragma once
// The match's reads and writes of the hint and tutorial settings ("tickselection.txt" and
// "tutorial.txt"), through the same readers and writers as the common data's, so that the menus and
// the match always agree on what a file says.

#include <cstdint>

class FileManager;
class ICommonModuleDataBase;

namespace match_help {

/// On every entry of the match: "tutorial.txt" into the match's two tutorial offers (1 while the
/// tutorial is still offered). A missing file is created with both offers on; a setting whose
/// keyword is out of place keeps the value it had, and a file that did not read whole is written
/// again whole from the values as they then stand.
/// Without a file manager, or when the host will not open the file, the offers keep their values.
void ReadTutorialFile(FileManager* files, std::uint8_t& showBattingTutorial,
                      std::uint8_t& showBowlingTutorial);

/// On every entry of the match: "tickselection.txt" into the common data's three hint settings, in
/// the same way.
void ReadTickStartUpFile(FileManager* files, ICommonModuleDataBase& common);

/// When the player continues from a hint screen: writes the three hint settings and clears the tick
/// box for the next hint screen (also without a file manager).
void SaveTickStartUpFile(FileManager* files, const ICommonModuleDataBase& common,
                         std::uint8_t& hintTickBoxChecked);

/// At the end of a tutorial: writes the two tutorial offers.
void SaveTutorialFile(FileManager* files, std::uint8_t showBattingTutorial, std::uint8_t showBowlingTutorial);

}  // namespace match_help
