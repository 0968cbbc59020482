// The module framework: creating modules on demand, switching, change parameters, child modules and
// requests for ids without a module.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/ProgramModule.h"
#include "tests/shell/FakeEngine.h"

namespace {

using CallLog = std::vector<std::string>;

// Reports its own deletion through a flag owned by the test, which must outlive the parameters.
struct MarkedParams : IChangeModuleParams {
    explicit MarkedParams(bool* deletedFlag) : deleted(deletedFlag) {}
    ~MarkedParams() override { *deleted = true; }
    bool* deleted;
};

/// Logs "<id> <hook> [values]" for every hook.
class RecordingModule : public IProgramModule {
public:
    RecordingModule(int id, CallLog& log) : id_(id), log_(log) {}
    ~RecordingModule() override { Log("deleted"); }

    int _modSpecific_Initialize(int param, int* extra) override {
        // The text shows the state as the hook sees it: "fresh" appears if the flag was raised
        // before the hook was called, not afterwards.
        Log("init " + std::to_string(param) + (extra != nullptr ? " extra" : "") +
            (freshlyInitialised != 0 ? " fresh" : ""));
        return 0;
    }
    int _modSpecific_LoadModule() override {
        // A module may use its engine and shared data while loading, so the handler has to set
        // both before this hook.
        Log(engine != nullptr && commonData != nullptr ? "load" : "load without engine");
        return 0;
    }
    void _modSpecific_Reset() override { Log("reset"); }
    int _modSpecific_Update(int value) override {
        Log("update " + std::to_string(value));
        return 0;
    }
    void _modSpecific_Render3D() override { Log("3d"); }
    void _modSpecific_Render2D() override { Log("2d"); }
    int GetSelfID() override { return id_; }
    std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int newId) override {
        Log("retrieve " + std::to_string(newId));
        // By default a module hands over no parameters, which is a valid answer and not an error.
        if (paramsDeleted == nullptr) {
            return nullptr;
        }
        return std::make_unique<MarkedParams>(paramsDeleted);
    }
    int PutChangeParams(int oldId, IChangeModuleParams* params) override {
        Log("put " + std::to_string(oldId) + (params != nullptr ? " params" : ""));
        // Samples the deletion flag during the hand-over, as checking it after the switch could
        // not tell when the parameters died. The cast holds because modules in these tests hand
        // out no other type.
        if (paramsDeletedWhenPut != nullptr && params != nullptr) {
            *paramsDeletedWhenPut = *static_cast<MarkedParams*>(params)->deleted;
        }
        return 0;
    }

    bool* paramsDeleted = nullptr;  ///< When set, hands out parameters that mark it on deletion.
    bool* paramsDeletedWhenPut = nullptr;

private:
    void Log(const std::string& what) { log_.push_back(std::to_string(id_) + " " + what); }
    int id_;
    CallLog& log_;
};

/// Makes `RecordingModule`s for the given ids, logging "make <id>"; the default is the menu.
class RecordingFactory : public IModuleFactoryBase {
public:
    RecordingFactory(std::set<int> ids, CallLog& log) : ids_(std::move(ids)), log_(log) {}
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        // Logged before the id is checked, so a failed attempt leaves a line as well.
        log_.push_back("make " + std::to_string(id));
        if (ids_.count(id) == 0) {
            return nullptr;
        }
        return std::make_unique<RecordingModule>(id, log_);
    }
    int GetNumModules() override { return kModuleSlots; }
    int GetDefaultModuleNumber() override { return kModuleMenu; }

private:
    std::set<int> ids_;
    CallLog& log_;
};

class ModuleHandlerTest : public ::testing::Test {
protected:
    void Start(std::set<int> ids) {
        handler.InitializeModuleHandler(
            &engine, nullptr, std::make_unique<RecordingFactory>(std::move(ids), log), GetCommonDataRef());
    }
    // The module must have been created already: a slot that was never filled holds null, and this
    // dereferences it.
    RecordingModule& Module(int id) {
        return *static_cast<RecordingModule*>(handler.moduleCache.at(id).get());
    }
    CallLog TakeLog() { return std::exchange(log, {}); }

    // The order of these members matters: the handler is destroyed first, and its modules still
    // write their "deleted" lines to the log.
    FakeEngine engine;
    CallLog log;
    CModuleHandler handler;
};

TEST_F(ModuleHandlerTest, StartCreatesResetsLoadsAndInitialisesTheMenu) {
    Start({kModuleMatch, kModuleMenu});
    // The factory could also make the match, but modules are made on demand, so just the default
    // one appears. Reset and load come before initialisation.
    EXPECT_EQ(TakeLog(), (CallLog{"make 4", "4 reset", "4 load", "4 init 0 fresh"}));
    ASSERT_NE(handler.currentModule, nullptr);
    EXPECT_EQ(handler.currentModule->GetSelfID(), kModuleMenu);
    // -1 marks that no module ran before this one.
    EXPECT_EQ(handler.previousModuleId, -1);
    // The cache has a slot for each id from the start, although one module exists so far.
    EXPECT_EQ(handler.moduleCache.size(), 8u);
    EXPECT_EQ(handler.currentModule->engine, &engine);
    EXPECT_EQ(handler.currentModule->commonData, handler.commonData.get());
    EXPECT_EQ(handler.commonData->screenWidth, 480);
    EXPECT_EQ(handler.commonData->screenHeight, 320);
}

TEST_F(ModuleHandlerTest, MenuToMatchAndBackCreatesEachModuleOnce) {
    Start({kModuleMatch, kModuleMenu});
    TakeLog();

    // Records the wish and nothing more. The next update carries out the switch before updating,
    // so the match gets its first update in the same call.
    handler.currentModule->ChangeModuleReq(kModuleMatch, 7);
    handler.UpdateModuleHandler();
    EXPECT_EQ(TakeLog(),
              (CallLog{"4 retrieve 1", "make 1", "1 reset", "1 load", "1 init 7 fresh", "1 update 0"}));
    EXPECT_EQ(handler.previousModuleId, kModuleMenu);
    // The menu keeps its request until it is switched to again.
    EXPECT_EQ(Module(kModuleMenu).switchPending, 1);

    // Writes the three request fields directly, which has the same effect as ChangeModuleReq.
    handler.currentModule->requestedModule = kModuleMenu;
    handler.currentModule->requestedParam = 11;
    handler.currentModule->switchPending = 1;
    handler.UpdateModuleHandler();
    // No "make", "reset" or "load" this time: the cached menu is reused and just initialised again
    // with the new parameter.
    EXPECT_EQ(TakeLog(), (CallLog{"1 retrieve 4", "4 init 11 fresh", "4 update 0"}));
    // Switching to a module clears its old request. If that stayed set, the menu would go back to
    // the match on the next update.
    EXPECT_EQ(Module(kModuleMenu).switchPending, 0);
    EXPECT_EQ(handler.previousModuleId, kModuleMatch);

    // No request: just the update.
    handler.UpdateModuleHandler();
    EXPECT_EQ(TakeLog(), (CallLog{"4 update 0"}));
}

TEST_F(ModuleHandlerTest, ChangeParamsReachTheNewModuleThenAreDeleted) {
    Start({kModuleMatch, kModuleMenu});
    bool deleted = false;
    Module(kModuleMenu).paramsDeleted = &deleted;
    TakeLog();
    // A direct change takes effect at once and runs no update, unlike a request. The parameters
    // are put after initialisation, so they can override what it set.
    handler.ChangeModule(kModuleMatch, 0, nullptr);
    EXPECT_EQ(TakeLog(),
              (CallLog{"4 retrieve 1", "make 1", "1 reset", "1 load", "1 init 0 fresh", "1 put 4 params"}));
    EXPECT_TRUE(deleted);

    // Back to the menu (the match hands nothing), then to the match again, which sees the
    // parameters still alive while it is handed them.
    bool deletedWhenPut = true;
    Module(kModuleMatch).paramsDeletedWhenPut = &deletedWhenPut;
    handler.ChangeModule(kModuleMenu, 0, nullptr);
    // Lowered again because the first hand-over raised it; otherwise the last check would pass on
    // the old value.
    deleted = false;
    handler.ChangeModule(kModuleMatch, 3, nullptr);
    EXPECT_EQ(TakeLog(), (CallLog{"1 retrieve 4", "4 init 0 fresh", "4 retrieve 1", "1 init 3 fresh",
                                  "1 put 4 params"}));
    EXPECT_FALSE(deletedWhenPut);
    EXPECT_TRUE(deleted);
}

TEST_F(ModuleHandlerTest, IdsWithoutAModuleFailAndTheRequestIsRetried) {
    Start({kModuleMenu});
    TakeLog();
    // These ids have a cache slot but no module behind them. The current module is asked for
    // parameters before the factory is tried, so each failure leaves two lines.
    for (const int id : {0, 1, 2, 3, 5, 7}) {
        EXPECT_EQ(handler.ChangeModule(id, 0, nullptr), CModuleHandler::kNoSuchModule) << "id " << id;
    }
    // Ids outside the cache are refused before anything is asked of the modules or the factory.
    const CallLog makeAttempts = TakeLog();
    for (const int id : {-1, 8, 1000}) {
        EXPECT_EQ(handler.ChangeModule(id, 0, nullptr), CModuleHandler::kNoSuchModule) << "id " << id;
    }
    EXPECT_EQ(TakeLog(), CallLog{});
    EXPECT_EQ(makeAttempts.size(), 12u);  // "4 retrieve <id>" and "make <id>" for each.

    // A failed request stays pending, so each update tries it again and then updates the menu as
    // usual. The current and previous module are unchanged by the failures.
    handler.currentModule->ChangeModuleReq(5, 0);
    handler.UpdateModuleHandler();
    handler.UpdateModuleHandler();
    EXPECT_EQ(TakeLog(),
              (CallLog{"4 retrieve 5", "make 5", "4 update 0", "4 retrieve 5", "make 5", "4 update 0"}));
    EXPECT_EQ(handler.currentModule->GetSelfID(), kModuleMenu);
    EXPECT_EQ(handler.currentModule->switchPending, 1);
    EXPECT_EQ(handler.previousModuleId, -1);
}

TEST_F(ModuleHandlerTest, WithoutADefaultModuleNothingRuns) {
    Start({});
    EXPECT_EQ(handler.currentModule, nullptr);
    // With no current module, update and render return without calling anything; the one line in
    // the log is the failed attempt to make the menu.
    EXPECT_EQ(handler.UpdateModuleHandler(), 0);
    handler.RenderModuleHandler();
    EXPECT_EQ(TakeLog(), (CallLog{"make 4"}));
}

TEST_F(ModuleHandlerTest, TheGamesFactoryReportsEightIdsAndStartsInTheMenu) {
    const auto factory = GetModuleFactory();
    EXPECT_EQ(factory->GetNumModules(), 8);
    EXPECT_EQ(factory->GetDefaultModuleNumber(), kModuleMenu);
    // -1 and 8 lie just outside the eight ids, and the rest are ids within the range that have no
    // module. All of them give null.
    for (const int id : {-1, 0, 2, 3, 5, 7, 8}) {
        EXPECT_EQ(factory->GetProgramModulePtr(id), nullptr) << "id " << id;
    }
}

TEST_F(ModuleHandlerTest, RenderDrawsTheActiveChildAfterEachPass) {
    Start({kModuleMatch, kModuleMenu});
    // Going to the match and back leaves both modules in the cache, with the menu current and the
    // match free to serve as its child.
    handler.ChangeModule(kModuleMatch, 0, nullptr);
    handler.ChangeModule(kModuleMenu, 0, nullptr);
    IProgramModule& menu = Module(kModuleMenu);
    TakeLog();

    // The two results differ: activating fails for lack of a child, while deactivating reports
    // that none was active.
    EXPECT_EQ(menu.ActivateChildModule(), kNoChildModule);
    EXPECT_EQ(menu.DeActivateChildmodule(), kChildModuleInactive);
    handler.RenderModuleHandler();
    EXPECT_EQ(TakeLog(), (CallLog{"4 3d", "4 2d"}));

    menu.childModule = &Module(kModuleMatch);
    EXPECT_EQ(menu.ActivateChildModule(), kChildModuleOk);
    handler.RenderModuleHandler();
    // The child follows its parent within each pass. Its 3D is drawn before the parent's 2D, so it
    // can't cover the parent's 2D layer.
    EXPECT_EQ(TakeLog(), (CallLog{"4 3d", "1 3d", "4 2d", "1 2d"}));

    EXPECT_EQ(menu.DeActivateChildmodule(), kChildModuleOk);
    handler.RenderModuleHandler();
    EXPECT_EQ(TakeLog(), (CallLog{"4 3d", "4 2d"}));
}

TEST_F(ModuleHandlerTest, ResetClearsTheRequestAndInitialisationMarksTheModuleFresh) {
    Start({kModuleMenu});
    IProgramModule& menu = Module(kModuleMenu);
    menu.ChangeModuleReq(kModuleMatch, 2);
    EXPECT_EQ(menu.requestedModule, kModuleMatch);
    EXPECT_EQ(menu.requestedParam, 2);
    // Set to the opposite of what is expected, so that the checks below prove the reset wrote the
    // flag.
    menu.freshlyInitialised = 0;
    menu.initFlag2 = 1;
    menu.ResetModule();
    EXPECT_EQ(menu.switchPending, 0);
    EXPECT_EQ(menu.freshlyInitialised, 1);

    // Cleared again, since the reset has just raised it and initialisation must be shown to raise
    // it by itself.
    menu.freshlyInitialised = 0;
    int extra = 0;
    menu.InitializeModule(9, &extra);
    EXPECT_EQ(menu.freshlyInitialised, 1);
    EXPECT_EQ(menu.initFlag2, 0);
    // "fresh" in the hook's own line shows that the flag was raised before the hook ran.
    EXPECT_EQ(log.back(), "4 init 9 extra fresh");
}

TEST(ModuleHandlerLifetime, DestructionDeletesModulesInIdOrder) {
    FakeEngine engine;
    CallLog log;
    {
        // The inner scope ends the handler while the log and engine still exist, so its deletions
        // can be read afterwards.
        CModuleHandler handler;
        handler.InitializeModuleHandler(&engine, nullptr,
                                        std::make_unique<RecordingFactory>(std::set<int>{1, 4, 6}, log),
                                        GetCommonDataRef());
        // The creation order is 4, 6, 1. Deletion comes out as 1, 4, 6, so it follows the ids and
        // not the order in which modules were made.
        handler.ChangeModule(kModuleTest, 0, nullptr);
        handler.ChangeModule(kModuleMatch, 0, nullptr);
        // Discards the lines from start and switching, which leaves the deletions alone in the
        // log.
        log.clear();
    }
    EXPECT_EQ(log, (CallLog{"1 deleted", "4 deleted", "6 deleted"}));
}

}  // namespace
