#pragma once
// Constant ground positions of a match, in 16.16 metres from the middle of the pitch: x across it,
// y up, z along it with the striker's end at positive z.

#include <array>

#include "commonSrc/math/Vector3.h"

namespace shared_positions {

/// Where the fielding side stands when the players walk out, by fielding slot: nine fielders, the
/// bowler (9) and the wicket-keeper (10). The only array of the block that the match reads.
inline constexpr std::array<Vector3, 11> InitialFieldPositions{{
    {1918320, 0, 3100000},
    {3063778, 0, 851968},
    {1019456, 0, -802816},
    {-1653632, 0, 3129344},
    {851968, 0, -4259840},
    {393216, 0, -1769472},
    {-1277952, 0, -3031040},
    {-1638400, 0, 720896},
    {-1949696, 0, -1458176},
    {65536, 7904, -1507328},
    {31129, 7904, 998188},
}};

/// Boundary marker points; nothing reads them.
inline constexpr std::array<Vector3, 8> BoundaryMarkerPoints{{
    {-4657068, 38806, 857280},
    {-3215276, 38806, 4068544},
    {19152, 38806, 137280},
    {3141716, 38806, 4003008},
    {4517972, 38806, 857280},
    {4386900, 38806, -3533632},
    {-710713, 38806, -6210432},
    {-4591532, 38806, -3730240},
}};

/// Two sets of low points below the ground; nothing reads them.
inline constexpr std::array<Vector3, 10> LowPointsA{{
    {19152, -731710, 237280},
    {12599, -731710, 279820},
    {12599, -731710, 499366},
    {-18531, -731710, 389593},
    {2768, -731710, 569817},
    {-18531, -731710, 235700},
    {-508, -731710, 356051},
    {22428, -731710, 395372},
    {22428, -731710, 214284},
    {1130, -731710, 466598},
}};
inline constexpr std::array<Vector3, 10> LowPointsB{{
    {-30000, -731710, 264586},
    {-36553, -731710, 307126},
    {-36553, -731710, 526672},
    {-67683, -731710, 416899},
    {-46384, -731710, 597123},
    {-67683, -731710, 263006},
    {-49660, -731710, 383357},
    {-26724, -731710, 422678},
    {-26724, -731710, 241590},
    {-48022, -731710, 493904},
}};

/// Further field layouts in the slot order of `InitialFieldPositions`; nothing reads them.
inline constexpr std::array<Vector3, 11> FieldLayout2{{
    {2 * 65536, 0, 20 * 65536},
    {30 * 65536, 0, 50 * 65536},
    {4 * 65536, 0, 20 * 65536},
    {6 * 65536, 0, 20 * 65536},
    {13 * 65536, 0, -15 * 65536},
    {40 * 65536, 0, -10 * 65536},
    {-50 * 65536, 0, 30 * 65536},
    {-60 * 65536, 0, -10 * 65536},
    {-5 * 65536, 0, -50 * 65536},
    InitialFieldPositions[9],
    InitialFieldPositions[10],
}};
inline constexpr std::array<Vector3, 11> FieldLayout3{{
    {1918320, 0, 3100000},
    {20 * 65536, 0, 15 * 65536},
    {4000000, 0, 0},
    {811530, 0, -1310720},
    {811530, 0, -1310720},
    {13 * 65536, 0, -60 * 65536},
    {-5 * 65536, 0, -20 * 65536},
    {-25 * 65536, 0, -30 * 65536},
    {-60 * 65536, 0, 30 * 65536},
    InitialFieldPositions[9],
    InitialFieldPositions[10],
}};
inline constexpr std::array<Vector3, 11> FieldLayout4{{
    {10 * 65536, 0, 15 * 65536},
    {15 * 65536, 0, 9 * 65536},
    {18 * 65536, 0, -3 * 65536},
    {17 * 65536, 0, -15 * 65536},
    {10 * 65536, 0, -20 * 65536},
    {-20 * 65536, 0, 10 * 65536},
    {-9 * 65536, 0, -19 * 65536},
    {-18 * 65536, 0, -10 * 65536},
    {-50 * 65536, 0, 25 * 65536},
    InitialFieldPositions[9],
    InitialFieldPositions[10],
}};

}  // namespace shared_positions
