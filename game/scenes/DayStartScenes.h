#pragma once
// The scenes that start a day of play: the fielding side and the umpire come out through the
// pavilion gate, then the openers walk to the crease.

#include "game/scenes/SessionScenes.h"

class CutScenePage;

/// The cut-scene page's own day scenes (`CutScenePage::sessions` unless a caller replaces them). It
/// borrows the page, which owns it, and through it the match's figures, camera and scorecard. A
/// missing figure is left out; a missing camera path or walk clip ends its scene at once, logged.
class DayStartScenes final : public SessionScenes {
public:
    explicit DayStartScenes(CutScenePage& page) : page_(page) {}

    /// The entry: the two openers (animated, not drawn), the first five fielders and the umpire
    /// walk out, looping, under the entry camera, until its path ends or Skip is pressed.
    void InitialiseEntryCutscene() override;
    void UpdateEntryCutscene() override;
    void RenderEntryCutscene() override;
    /// The openers' walk to the crease under the tracking view, which starts the first session: the
    /// innings' names are filled from the rosters when a new match asks for them, and the walk ends
    /// in the tutorial still due or the scoreboard before the first ball.
    void InitialiseMorningSession() override;
    void UpdateMorningSession() override;
    void RenderMorningSession() override;

private:
    /// The innings take the sides' roster names, once a match, when the scorecard has not yet.
    void TakeRosterNames();

    CutScenePage& page_;
    /// The walk clip that ends the morning session started.
    bool walkPlaying_ = false;
};
