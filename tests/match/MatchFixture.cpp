/*
 * Drives a single match module against a fake engine, so tests can step the game frame by frame
 * without the menus. The constructor hooks the fixture's own managers into the engine and
 * initialises the game, but no module exists until `Start` builds the handler. After that,
 * `Frames` moves time on and `LoadMatch` repeats it until loading is over. `Match` and `Data` read
 * through the handler, so both need `Start` first.
 */
#include "tests/match/MatchFixture.h"

#include <ostream>

#include "game/shell/CommonModuleData.h"
#include "game/shell/GameClock.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleId.h"

namespace {

/// The game's modules as far as a match needs them: the match, which is also where the game starts.
class MatchOnlyFactory : public IModuleFactoryBase {
public:
    explicit MatchOnlyFactory(MatchMaker makerIn = nullptr) : maker(std::move(makerIn)) {}
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        if (id != kModuleMatch) {
            return nullptr;
        }
        // An empty maker falls back to the standard module.
        return maker ? maker() : std::make_unique<CGamePlayModule>();
    }
    int GetNumModules() override { return kModuleSlots; }
    int GetDefaultModuleNumber() override { return kModuleMatch; }

    MatchMaker maker;
};

}  // namespace

// The game's modules in this program: the match alone, so that the tests link no menus.
std::unique_ptr<IModuleFactoryBase> GetModuleFactory() { return std::make_unique<MatchOnlyFactory>(); }

std::ostream& operator<<(std::ostream& out, const PictureCut& cut) {
    return out << cut.image << " at (" << cut.x << ", " << cut.y << ") from (" << cut.sx << ", " << cut.sy
               << ", " << cut.sw << ", " << cut.sh << ") size " << cut.w << " x " << cut.h;
}

int CutLogImage::LoadImage(const char* fileName, int /*unused*/) {
    name = fileName != nullptr ? fileName : "";
    return 1;
}

MatchTest::MatchTest() : host(std::make_unique<SaveFolderHost>(folder.path())) {
    launchCounter = 0;
    ResetGameClock(0);
    engine.fileManager = &files;
    engine.imageManager2D = &images;
    engine.animationManager = &animations;
    engine.textureManager = &textures;
    game = std::make_unique<Game>(&engine);
    game->Init();
}

MatchTest::~MatchTest() {
    // The handler was given a raw pointer to the game, so it goes first.
    handler.reset();
    game.reset();
    // Both managers are declared after the engine and are destroyed before it, so the engine must
    // not keep pointing at them.
    engine.animationManager = nullptr;
    engine.textureManager = nullptr;
    host.reset();
}

void MatchTest::Start(MatchMaker maker) {
    handler = std::make_unique<CModuleHandler>();
    handler->InitializeModuleHandler(
        &engine, game.get(), std::make_unique<MatchOnlyFactory>(std::move(maker)), GetCommonDataRef());
    ASSERT_NE(handler->currentModule, nullptr);
    ASSERT_EQ(handler->currentModule->GetSelfID(), kModuleMatch);
}

void MatchTest::Frames(int count, std::int32_t frameMs) {
    for (int i = 0; i < count; ++i) {
        engine.fakeTimer().nowMs += frameMs;
        engine.frameDeltaMs = frameMs;
        // Suspension skips the update only; time and rendering go on.
        if (game->updateSuspended == 0) {
            handler->UpdateModuleHandler();
        }
        handler->RenderModuleHandler();
    }
}

int MatchTest::LoadMatch(int limit) {
    int frames = 0;
    while (frames < limit && (Match().currentState == STATE_LOADING || Match().statePending != 0)) {
        Frames(1);
        ++frames;
        // One more frame lets the requested state take over, so the result can be `limit` + 1.
        if (Match().requestedState != STATE_LOADING) {
            Frames(1);
            ++frames;
            break;
        }
    }
    return frames;
}

CGamePlayModule& MatchTest::Match() const { return static_cast<CGamePlayModule&>(*handler->currentModule); }

ICommonModuleDataBase& MatchTest::Data() const { return *handler->commonData; }
