#pragma once
// Menu and match modules for the loading manager's tests: every operation the loading manager calls
// is recorded, and the match's step functions finish after a set number of calls.

#include <string>
#include <utility>
#include <vector>

#include "game/shell/ChangeModuleParams.h"
#include "game/shell/MatchModule.h"
#include "game/shell/MenuModule.h"
#include "game/shell/ModuleId.h"

/// The operations of both modules common to every program module, which the loading manager never
/// calls.
template <typename Base, int kId>
class RecordedModule : public Base {
public:
    int _modSpecific_Initialize(int /*param*/, int* /*extra*/) override { return 0; }
    int _modSpecific_LoadModule() override { return 0; }
    void _modSpecific_Reset() override {}
    int _modSpecific_Update(int /*value*/) override { return 0; }
    void _modSpecific_Render3D() override {}
    void _modSpecific_Render2D() override {}
    int GetSelfID() override { return selfId; }
    std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int /*newId*/) override { return nullptr; }
    int PutChangeParams(int /*oldId*/, IChangeModuleParams* /*params*/) override { return 0; }

    int selfId = kId;
    std::vector<std::string> calls;
};

class FakeMenu : public RecordedModule<IMenuModule, kModuleMenu> {
public:
    void CreateMissingScrollers() override { calls.emplace_back("scrollers"); }
    void InitScrollers() override { calls.emplace_back("init scrollers"); }
    bool ReleaseCupMenuImage() override {
        calls.emplace_back("cup image");
        return std::exchange(holdsCupImage, false);
    }
    void ReleaseLoadedObjects() override { calls.emplace_back("release objects"); }

    bool holdsCupImage = false;
};

class FakeMatch : public RecordedModule<IMatchModule, kModuleMatch> {
public:
    int LoadGamePlayAnimations() override { return Step("animations", animationCalls); }
    int LoadGamePlayImages() override { return Step("images", imageCalls); }
    int LoadGamePlayCommonData() override { return Step("common data", commonDataCalls); }
    void CreateMatchStatistics() override { calls.emplace_back("statistics"); }
    void DeleteInitialisationQuads() override { calls.emplace_back("quads"); }
    void SaveResumeSeriesMatch() override { calls.emplace_back("save series"); }
    void SaveQuickMatchData() override { calls.emplace_back("save match"); }
    void DeleteTutorial() override { calls.emplace_back("tutorial"); }
    void DeleteContentTexture() override { calls.emplace_back("texture"); }
    int UnLoadCharacters() override {
        calls.emplace_back("characters");
        return 1;
    }
    void DeleteMatchStatistics() override { calls.emplace_back("delete statistics"); }
    int UnLoadGamePlayCommonData() override {
        calls.emplace_back("unload common data");
        return 1;
    }

    /// Calls each step function needs before it reports that it is done.
    int animationCalls = 4;
    int imageCalls = 1;
    int commonDataCalls = 4;

private:
    int Step(const char* name, int& callsLeft) {
        calls.emplace_back(name);
        return --callsLeft <= 0 ? 1 : 0;
    }
};
