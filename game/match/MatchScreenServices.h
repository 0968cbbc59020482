#pragma once
// What the scorecard's screens borrow of the match module to draw.

#include "game/scoring/ScreenDrawList.h"

class CGamePlayModule;

/// The scorecard's screens drawn through the match module's button pulse, flags and box quad. The
/// module is borrowed; make one where a screen is drawn.
class MatchScreenServices final : public ScreenServices {
public:
    explicit MatchScreenServices(CGamePlayModule& matchIn) : match_(matchIn) {}

    ButtonPressBlock& Button() override;
    void AdvanceButtonPulse() override;
    void DrawFlag(int x, int y, int team, int mode) override;
    /// Nothing without the module's box quad.
    void DrawBox(int x1, int y1, int x2, int y2, const std::array<std::int32_t, 4>& rgba) override;

private:
    CGamePlayModule& match_;
};
