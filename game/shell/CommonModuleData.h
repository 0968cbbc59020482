#pragma once
// The game's common data.

#include <memory>

#include "game/shell/CommonModuleDataBase.h"

/// The game's one instance of the shared data.
class CCommonModuleData : public ICommonModuleDataBase {
public:
    /// Nothing to do each frame.
    void __internal_UpdateCommonData() override;  // NOLINT(bugprone-reserved-identifier)
    /// Takes the renderer's screen size (left at 0 without a renderer).
    void __internal_LoadCommonData(Engine* engineIn) override;  // NOLINT(bugprone-reserved-identifier)
};

/// A new, empty `CCommonModuleData`.
std::unique_ptr<ICommonModuleDataBase> GetCommonDataRef();
