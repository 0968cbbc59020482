#pragma once
// Whether the match saves a game left behind still read whole.

#include <string>
#include <vector>

class Rig;

/// The match save files of the rig's save folder that the running game's own reader takes as damaged,
/// read through its file manager as a resumed match reads them. A file absent from the folder is not
/// read, since the reader would create it. Empty when every one reads whole or holds nothing saved,
/// and when the game has not started.
[[nodiscard]] std::vector<std::string> DamagedMatchSaves(Rig& rig);
