/*
 * Keeps the pending page change and the per-page entry marks; ids are checked first because
 * pageFirstFrame is indexed by them.
 */
#include "game/menus/PageMachine.h"

void MenuPages::Request(std::uint32_t page) {
    if (!IsMenuPage(page)) {
        return;
    }
    nextPage = static_cast<std::uint8_t>(page);
    pageChangePending = 1;
}

bool MenuPages::TakeFirstFrame(std::uint8_t page) {
    if (!IsMenuPage(page) || pageFirstFrame[page] == 0) {
        return false;
    }
    pageFirstFrame[page] = 0;
    return true;
}
