// What the game object gives back when it is destroyed.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/extras/StringManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "game/shell/Game.h"
#include "tests/render/MemoryArchiveHost.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(GameRelease, TheDestructorFreesTheStringManagersStringFile) {
    constexpr std::uint32_t kTableId = 30;
    MemoryArchiveHost host;
    host.AddArchive("strings.dat",
                    BuildStoredArchive({{kTableId, "menu.txt", Bytes("/* menu */\n1\nPlay\n")}}));
    Engine engine;
    ResourceManager resources(&engine);
    engine.resourceManager = &resources;
    resources.AddDatFile("strings.dat");
    resources.SetDatFile("strings.dat");
    StringManager strings(&engine);
    ASSERT_EQ(strings.LoadStringFile("menu.txt"), 1);
    // Also false when no entry has the id, so the check before the game is made matters: it proves
    // that a later false means the data was freed.
    const auto cached = [&resources] {
        for (const ResourceEntry& entry : resources.Entries(0)) {
            if (entry.id == kTableId) {
                return entry.loaded;
            }
        }
        return false;
    };
    ASSERT_TRUE(cached());

    auto game = std::make_unique<Game>(&engine);
    game->stringManager = &strings;  // as `Init` takes it from the engine
    // The string manager and resources live on the stack and are still alive here, so the
    // destructor can reach them through the raw pointer.
    game.reset();
    EXPECT_FALSE(cached());
    EXPECT_EQ(strings.LoadedResourceId(), StringManager::kNoResource);
    // The parsed text outlives the file: freeing the cached resource must not take away strings
    // already read from it.
    EXPECT_STREQ(strings.GetString(1), "Play");
}

}  // namespace
