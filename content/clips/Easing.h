#pragma once
// How a clip moves from one key pose to the next: the share of the way covered at a share of the
// time.

#include <cstdint>

enum class Ease : std::uint8_t {
    kLinear,  ///< Even speed.
    kIn,      ///< Starts slowly and arrives at speed: a fall, a strike.
    kOut,     ///< Leaves at speed and settles: a follow-through.
    kInOut,   ///< Starts and settles slowly: most changes of pose.
    kHold,    ///< Stays in the first pose until the next key.
};

/// The share of the way at time share `t` (0..1); 0 at 0 and 1 at 1 except for kHold.
[[nodiscard]] double Eased(Ease ease, double t);
