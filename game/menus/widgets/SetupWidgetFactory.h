#pragma once
// The maker of the common data's set-up widgets, which the menus install before they load.

#include "game/shell/SetupWidgets.h"

/// Makes each widget from its layout with the common data's engine and its font 2 (a `CNewMenu` for a
/// scroller layout, a `CButton` for a button layout); the owner deletes it through the deleter it carries.
/// Install it as `ICommonModuleDataBase::setupWidgetMaker`.
[[nodiscard]] SetupWidgetMaker MenuSetupWidgetMaker();
