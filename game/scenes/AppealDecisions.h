#pragma once
// The umpire's answers to the scenes of a possible dismissal, as plain functions of the delivery so
// that they can be tabled without a match.

#include <cstdint>

/// The umpire signal that ends the fielders' appeal: a no-ball is called whatever the LBW check
/// found (a no-ball in a one-day match, a free hit in the other formats); otherwise out when the
/// LBW check found the striker out, else not out.
[[nodiscard]] std::uint8_t AppealSignal(bool noBall, bool lbwOut, bool oneDay);
