// autoplay: plays the game from its main menu by touches alone; see AutoPlayer.h. Exit codes: 0 all
// matches finished, 1 the game stuck or lacked a resource, 2 a bad command line, 3 a mode not
// playable yet.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/AutoplayOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage();
            return 0;
        }
    }
    std::string error;
    const std::optional<AutoplayOptions> options = ParseOptions(arguments, error);
    if (!options) {
        std::cerr << "autoplay: " << error << "\n" << Usage();
        return 2;
    }
    AutoPlayer player(*options);
    return player.Run();
}
