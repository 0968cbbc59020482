/*
 * Checks that Init() gives the engine a string table without entries, on which a lookup finds
 * nothing and freeing still succeeds, and that Shutdown() clears the pointer to it.
 */
#include <gtest/gtest.h>

#include "commonSrc/core/PCEngine.h"
#include "commonSrc/extras/StringManager.h"
#include "tests/render/MemoryArchiveHost.h"
#include "tests/support/GlContext.h"

namespace {

TEST(EngineStringTable, TheEngineMakesAnEmptyTableAndReleasesIt) {
    GlContext gl(480, 320);
    ASSERT_TRUE(gl.ok());
    MemoryArchiveHost host;
    PCEngine engine;
    ASSERT_EQ(engine.Init(), 1);
    ASSERT_NE(engine.stringManager, nullptr);
    EXPECT_EQ(engine.stringManager->EntryCount(), 0);
    EXPECT_EQ(engine.stringManager->GetString(0), nullptr);
    EXPECT_EQ(engine.stringManager->FreeStringFile(), 1);
    engine.Shutdown();
    EXPECT_EQ(engine.stringManager, nullptr);
}

}  // namespace
