#pragma once
// Parameters that a module hands to the next one at a module switch.

#include "game/shell/BaseObject.h"

/// Base of the parameter objects that the module being left may hand to the module switched to. The
/// module handler owns one from `RetrieveChangeParamsFor` until the new module's `PutChangeParams`
/// has seen it, then deletes it.
class IChangeModuleParams : public CBaseObject {};
