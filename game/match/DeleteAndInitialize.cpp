/*
 * Gives back an object's bytes only; a caller whose object needs destroying must do that first.
 */
#include "game/match/DeleteAndInitialize.h"

#include <new>

int DeleteAndInitialize(void* object) {
    if (object == nullptr) {
        return 0;
    }
    ::operator delete(object);
    return 1;
}
