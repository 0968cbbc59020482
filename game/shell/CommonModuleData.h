#pragma once
// The game's common data.

#include <memory>

#include "game/shell/CommonModuleDataBase.h"

/// The game's one instance of the shared data: the base with the game's fonts.
class CCommonModuleData : public ICommonModuleDataBase {
public:
    /// Nothing to do each frame.
    void __internal_UpdateCommonData() override;  // NOLINT(bugprone-reserved-identifier)
    /// Takes the renderer's screen size (left at 0 without a renderer) and loads the three in-game
    /// fonts and the heading font. A font whose file cannot be read stays unloaded and draws nothing.
    void __internal_LoadCommonData(Engine* engineIn) override;  // NOLINT(bugprone-reserved-identifier)
    /// `font0`, `font1` or `font2` for ids 0, 1 and 2; `headingFont` for every other id.
    CFont* GetFont(unsigned char id) override;
};

/// A new `CCommonModuleData` with its start values.
std::unique_ptr<ICommonModuleDataBase> GetCommonDataRef();
