#pragma once
// The base of every program module: a full-screen program state with its own update and drawing.

#include <cstdint>
#include <memory>

#include "game/shell/BaseObject.h"

class Engine;
class ICommonModuleDataBase;
class IChangeModuleParams;

/// Results of the child-module switches.
enum ChildModuleResult : int {
    kChildModuleOk = 0,
    kNoChildModule = 30,        ///< `ActivateChildModule` without a child.
    kChildModuleInactive = 31,  ///< `DeActivateChildmodule` while no child is drawn.
};

/// A program module (the match, the menus, the test viewer). The module handler creates it through
/// the module factory the first time it is asked for, resets and loads it once, initialises it at
/// every switch to it and keeps it until the program ends. A module asks for a switch by writing
/// `requestedModule`, `requestedParam` and then `switchPending`; the handler applies the request at
/// the start of its next update.
///
/// The `_modSpecific_` hooks are the module's own work; the non-virtual operations are the
/// framework's, called by the handler, and call the hooks.
class IProgramModule : public CBaseObject {
public:
    IProgramModule() = default;

    /// Page machines change their state here; the base ignores it.
    virtual void SetNewState(int state, int param);
    /// Runs at every switch to the module with the switch's parameter; `extra` may be null.
    virtual int _modSpecific_Initialize(int param, int* extra) = 0;
    /// Runs once, after the module is created and reset.
    virtual int _modSpecific_LoadModule() = 0;
    virtual void _modSpecific_Reset() = 0;
    /// One frame of the module's logic.
    virtual int _modSpecific_Update(int value) = 0;
    /// The module's 3D pass.
    virtual void _modSpecific_Render3D() = 0;
    /// The module's 2D pass, drawn after the 3D pass.
    virtual void _modSpecific_Render2D() = 0;
    /// The module's id (`ModuleId`).
    virtual int GetSelfID() = 0;
    /// Parameters for the module being switched to, or null. The caller owns the result.
    virtual std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int newId) = 0;
    /// Receives the parameters of the module that was left; `params` is borrowed for the call.
    virtual int PutChangeParams(int oldId, IChangeModuleParams* params) = 0;

    /// Keeps the engine and the common data (both borrowed), then `_modSpecific_LoadModule`.
    int LoadModule(Engine* engineIn, ICommonModuleDataBase* commonDataIn);
    /// Clears the switch request and marks the module freshly initialised, then `_modSpecific_Reset`.
    void ResetModule();
    /// Marks the module freshly initialised, then `_modSpecific_Initialize`.
    int InitializeModule(int param, int* extra);
    int UpdateModule(int value);
    /// This module's 3D pass, the active child's, this module's 2D pass, the active child's.
    void RenderModule();
    /// Asks the handler for a switch to module `id` with `param`.
    void ChangeModuleReq(int id, int param);
    /// Starts drawing the child module over this one: `kChildModuleOk` or `kNoChildModule`.
    int ActivateChildModule();
    /// Stops drawing the child module: `kChildModuleOk` or `kChildModuleInactive`.
    int DeActivateChildmodule();
    void UpdateMovementOnKeyPress() {}
    void RenderLoadingScreen2D(int /*value*/) {}
    void RenderExitScreen2D() {}

    Engine* engine = nullptr;                     ///< Borrowed; set by `LoadModule`.
    ICommonModuleDataBase* commonData = nullptr;  ///< Borrowed; set by `LoadModule`.
    std::uint8_t freshlyInitialised = 0;          ///< 1 after every initialisation and reset.
    std::uint8_t initFlag2 = 0;                   ///< Cleared by every initialisation.
    std::uint8_t switchPending = 0;               ///< The module asks for a switch.
    std::int32_t requestedModule = 0;             ///< Id of the module to switch to.
    std::int32_t requestedParam = 0;              ///< Handed to the new module's initialisation.
    IProgramModule* childModule = nullptr;        ///< Borrowed; an optional module drawn over this one.
    std::uint8_t childActive = 0;                 ///< Draw the child module.
};
