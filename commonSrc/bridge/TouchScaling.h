#pragma once
// Host surface pixels to pixels of the 480 x 320 virtual screen.

#include <cstdint>
#include <optional>

inline constexpr float kVirtualScreenWidth = 480.0F;
inline constexpr float kVirtualScreenHeight = 320.0F;

/// `coordinate` × (`virtualSide` / `surfaceSide`), the quotient and the product in single precision,
/// truncated toward zero and held to the range of int. None when the surface side is not a positive
/// number: there is then no surface to scale from.
[[nodiscard]] std::optional<std::int32_t> ScaleToVirtual(std::int32_t coordinate, float surfaceSide,
                                                         float virtualSide);
