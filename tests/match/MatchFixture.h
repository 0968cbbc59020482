#pragma once
// The match module as the module handler runs it, on a fake engine without archives: made by a
// factory whose default module is the match, driven frame by frame through the handler's update and
// render. Files go to a temporary folder through the engine's real file manager; every picture cut
// the match draws is logged.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/PCFileManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "commonSrc/render/TextureManager.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "tests/commondata/SaveFolderHost.h"
#include "tests/shell/FakeEngine.h"

/// A picture cut: the image's file name, where and how large, and the source rectangle.
struct PictureCut {
    std::string image;
    int x = 0;
    int y = 0;
    int sx = 0;
    int sy = 0;
    int sw = 0;
    int sh = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PictureCut&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PictureCut& cut);

class CutLogImage : public C2DImage {
public:
    explicit CutLogImage(std::vector<PictureCut>& log) : log_(log) {}
    int LoadImage(const char* fileName, int /*unused*/) override;
    int LoadImage(std::uint16_t /*resourceId*/, int /*unused*/) override { return 0; }
    void Render(int x, int y) override { log_.push_back({name, x, y, 0, 0, 0, 0, 0, 0}); }
    void Render(int x, int y, int sx, int sy) override { log_.push_back({name, x, y, sx, sy, 0, 0, 0, 0}); }
    void Render(int x, int y, int sx, int sy, int w, int h) override {
        log_.push_back({name, x, y, sx, sy, w, h, w, h});
    }
    using C2DImage::RenderScale;
    void RenderScale(int x, int y, int sx, int sy, int sw, int sh, int w, int h) override {
        log_.push_back({name, x, y, sx, sy, sw, sh, w, h});
    }

    std::string name;

private:
    std::vector<PictureCut>& log_;
};

class CutLogImageManager : public C2DImageManager {
public:
    C2DImage* Get2DImage() override { return new CutLogImage(cuts); }
    void Free2DImage(C2DImage* image) override { delete image; }

    std::vector<PictureCut> cuts;
};

/// Makes the match module the handler runs; tests of a scorecard-driven page install a module of
/// their own before `Start`.
using MatchMaker = std::function<std::unique_ptr<CGamePlayModule>()>;

class MatchTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kFrameMs = 16;

    MatchTest();
    ~MatchTest() override;

    /// Makes the module framework, which enters the match with parameter 0.
    void Start(MatchMaker maker = nullptr);
    /// Runs `count` frames of `frameMs`: the handler's update, then its render.
    void Frames(int count, std::int32_t frameMs = kFrameMs);
    /// Frames until the loading page has handed over (at most `limit`); how many it took.
    int LoadMatch(int limit = 100);

    [[nodiscard]] CGamePlayModule& Match() const;
    [[nodiscard]] ICommonModuleDataBase& Data() const;

    TemporaryFolder folder;
    std::unique_ptr<SaveFolderHost> host;
    FakeEngine engine;
    PCFileManager files;
    CutLogImageManager images;
    AnimationManager animations{&engine};
    TextureManager textures{&engine};
    std::unique_ptr<Game> game;
    std::unique_ptr<CModuleHandler> handler;
};
