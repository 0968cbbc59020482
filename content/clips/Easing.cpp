/*
 * Bends clamped time into progress: at a quarter of the time kIn gives 0.0625, kOut 0.4375 and
 * kInOut about 0.156.
 */
#include "content/clips/Easing.h"

#include <algorithm>

double Eased(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::kLinear:
            return t;
        case Ease::kIn:
            return t * t;
        case Ease::kOut:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::kInOut:
            return t * t * (3.0 - 2.0 * t);
        case Ease::kHold:
            return t < 1.0 ? 0.0 : 1.0;
    }
    return t;
}
