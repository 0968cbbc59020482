#include "game/shell/CommonModuleData.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"

void CCommonModuleData::__internal_UpdateCommonData() {}

void CCommonModuleData::__internal_LoadCommonData(Engine* engineIn) {
    if (engineIn == nullptr || engineIn->renderer == nullptr) {
        return;
    }
    screenWidth = engineIn->renderer->GetScreenWidth();
    screenHeight = engineIn->renderer->GetScreenHeight();
}

std::unique_ptr<ICommonModuleDataBase> GetCommonDataRef() { return std::make_unique<CCommonModuleData>(); }
