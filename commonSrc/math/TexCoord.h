#pragma once
// A texture coordinate pair.

#include "commonSrc/math/Fixed.h"

/// u, v in 16.16; 0..1.0 spans the picture.
struct TexCoord {
    Fixed u = 0;
    Fixed v = 0;

    [[nodiscard]] bool operator==(const TexCoord&) const = default;
};
