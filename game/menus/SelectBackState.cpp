/*
 * Puts the arrows' press animation back to its starting values, using -1 for no arrow because 0
 * would mean Back.
 */
#include "game/menus/SelectBackState.h"

void SelectBackState::Reset() {
    selectBackScale = 80.0F;
    selectBackBaseWidth = kBaseWidth;
    selectBackBaseHeight = kBaseHeight;
    selectBackAnimBase = kBaseWidth;
    selectBackAnimBaseHeight = kBaseHeight;
    selectBackAnimRunning = 0;
    selectBackGrow = 0;
    selectBackShrink = 0;
    selectBackSettle = 0;
    selectBackReleased = 0;
    selectBackPressed = -1;
    selectBackHover = -1;
}
