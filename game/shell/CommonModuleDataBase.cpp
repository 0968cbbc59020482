#include "game/shell/CommonModuleDataBase.h"

void ICommonModuleDataBase::LoadCommonData(Engine* engineIn, Game* gameIn) {
    game = gameIn;
    engine = engineIn;
    __internal_LoadCommonData(engineIn);
}

int ICommonModuleDataBase::UpdateCommonData() {
    __internal_UpdateCommonData();
    return 0;
}
