#pragma once
// The test module: a bare 3D viewer.

#include <memory>

#include "game/shell/ProgramModule.h"

/// Program module 6: draws the renderer's scene from the engine's current camera and turns the
/// camera one degree about the vertical per frame while a finger rests on the screen. It loads
/// nothing and keeps nothing; the camera's turn stays with the camera. The whole frame, 2D mode
/// included, is drawn in its 3D pass. Without a renderer it draws nothing; without a current camera
/// it draws the scene unmoved.
class CTemporaryModule : public IProgramModule {
public:
    int _modSpecific_Initialize(int param, int* extra) override;
    int _modSpecific_LoadModule() override;
    void _modSpecific_Reset() override;
    int _modSpecific_Update(int value) override;
    void _modSpecific_Render3D() override;
    void _modSpecific_Render2D() override;
    int GetSelfID() override;
    std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int newId) override;
    int PutChangeParams(int oldId, IChangeModuleParams* params) override;
    void _modSpecific_UnloadModule() {}

private:
    /// Places the current camera and turns it while the screen is touched.
    void MoveCamera();
};
