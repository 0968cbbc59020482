#pragma once
// Paints a player's kit texture to the plan of KitLayout.h: shirt, sleeves, trousers, cap and
// helmet in a team's colours, and the parts every kit shares (the three heads and skins, pads,
// gloves, shoes and the bat).

#include <string>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

struct KitDesign {
    Colour shirt;
    Colour accent;  ///< The band across the chest and the shoulders.
    Colour trim;    ///< Collar, cuffs and piping.
    Colour trousers;
    Colour cap;
    Colour helmet;
    const char* lettering = "";  ///< Across the chest.
    const char* number = "";     ///< On the back.
};

/// Paints the kit onto `canvas` (kit_layout::kSize square). False with `error` set when a font
/// cannot be loaded.
bool PaintKit(Canvas& canvas, const KitDesign& design, std::string& error);
