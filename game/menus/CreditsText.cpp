#include "game/menus/CreditsText.h"

// The sections name what the game is made with: the libraries and tools of the game, its host, its
// content generator and its tests, and the typefaces of its fonts.
const std::array<std::string_view, kCreditsRows> kCreditsText{
    "PITCH SUMMIT ZONE",
    "",
    "A HALVORSUND GAME",
    "",
    "ON THE ORV FIXED-POINT 3D ENGINE",
    "",
    "GAME DESIGN AND CODE",  // 6
    "The Pitch Summit Zone team",
    "",
    "GRAPHICS",  // 9
    "OpenGL ES 1.1",
    "",
    "DESKTOP DRAWING",  // 12
    "Mesa 3D",
    "",
    "WINDOW AND INPUT",  // 15
    "SDL 2",
    "",
    "SOUND MIXING",  // 18
    "SDL_mixer 2",
    "",
    "DESKTOP HOST",  // 21
    "OpenJDK 17",
    "",
    "PICTURES DRAWN WITH",  // 24
    "cairo",
    "",
    "LETTERS SHAPED WITH",  // 27
    "FreeType",
    "",
    "TYPEFACES",  // 30
    "DejaVu Sans",
    "DejaVu Sans Bold",
    "DejaVu Sans Condensed",
    "DejaVu Sans Condensed Bold",
    "",
    "PICTURE FILES",  // 36
    "libpng",
    "",
    "COMPRESSION",  // 39
    "zlib",
    "",
    "COMMENTARY VOICE",  // 42
    "Flite speech synthesis",
    "CMU ARCTIC voice awb",
    "",
    "SOUND CHECKED WITH",  // 46
    "libsndfile",
    "mpg123",
    "libebur128",
    "",
    "MP3 ENCODING",  // 51
    "LAME",
    "",
    "ANIMATION MATHS",  // 54
    "OpenGL Mathematics (GLM)",
    "",
    "UNIT TESTS",  // 57
    "GoogleTest and GoogleMock",
    "",
    "BENCHMARKS AND HOST TESTS",  // 60
    "Google Benchmark",
    "JUnit 4",
    "",
    "SCREENS WITHOUT A DISPLAY",  // 64
    "Xvfb",
    "",
    "BUILT WITH",  // 67
    "CMake and Ninja",
    "GCC and Clang",
    "",
    "CODE TIDIED WITH",  // 71
    "clang-format and clang-tidy",
    "",
    "THANKS TO ALL FREE SOFTWARE AUTHORS",  // 74
    "",
    "MADE ON",  // 76
    "Debian GNU/Linux",
    "",
    "VENUES",  // 79
    "New Delhi, Kandy, Ahmedabad",
    "Dhaka, Kolkata",
    "Chittagong",
    "",
    "THANK YOU FOR PLAYING",  // 84
    "",
    "Pitch Summit Zone",
    "",
    "",
};
