#pragma once
// Sounds that the game loops (the crowd, the music) must join end to start without a click or a
// change of level.

#include "content/sound/Audio.h"

/// The loop of `loopSeconds` made from `made`, which runs `crossfadeSeconds` longer: its last
/// `crossfadeSeconds` fade out over the loop's first ones as they fade in (equal power, for
/// unrelated material), so that the loop's last frame leads on to its first as the sound itself
/// would have gone on.
Audio CloseLoop(const Audio& made, double loopSeconds, double crossfadeSeconds);
