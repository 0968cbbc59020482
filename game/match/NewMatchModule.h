#pragma once
// Makes the match module for the module factory without exposing the match's headers to it (the
// match's page names share their spelling with the menu's).

#include <memory>

class IProgramModule;

/// A new match module, owned by the caller.
std::unique_ptr<IProgramModule> NewMatchModule();
