/*
 * Checks how images are registered by name, loaded and unloaded by group, and found again by id.
 * Names are added first and give ids, loading a group fills its slots, and unloading frees the
 * images and forgets the names. The engine counts the images alive and freed, which shows double
 * loads and leaks. The remaining tests cover ids and groups out of range and an engine that has no
 * 2D image manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ImageManager.h"
#include "game/shell/assets/ScreenImageFiles.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

std::string NameOf(const C2DImage* image) {
    // The downcast holds because the test engine hands out CountedImage objects; a null pointer
    // gets a readable name instead of a crash.
    return image != nullptr ? static_cast<const CountedImage*>(image)->name : "(none)";
}

class ImageManagerTest : public ::testing::Test {
protected:
    void RegisterMenuImages() {
        for (const char* name : screen_images::kMenuImages) {
            ids.push_back(images.AddNewImage(name, kImageGroupMenu));
        }
    }

    // The engine is declared before the manager so that it is destroyed after it: the manager
    // gives back its images in its destructor.
    ManagerEngine engine;
    ImageManager images{&engine};
    std::vector<std::int32_t> ids;
};

TEST_F(ImageManagerTest, IdsAreGroupTimesAThousandPlusPositionAndComeBackAfterAnUnload) {
    RegisterMenuImages();
    // The menu group is 1, so its third name gets 1 * 1000 + 2 = 1002.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1000, 1001, 1002, 1003}));
    EXPECT_EQ(engine.images.alive, 0) << "registering loads nothing";
    images.LoadImageGroups(kImageGroupMenu);
    EXPECT_EQ(NameOf(images.GetImageAt(1002)), "screen1.png");
    images.UnloadImageGroups(kImageGroupMenu);
    EXPECT_EQ(engine.images.alive, 0);
    // An unload drops the names too, so the group must be registered again before its next load.
    // Counting restarts at 0, which brings back the same ids.
    EXPECT_TRUE(images.RegisteredNames(kImageGroupMenu).empty());
    EXPECT_EQ(images.GetImageAt(1002), nullptr);
    ids.clear();
    RegisterMenuImages();
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1000, 1001, 1002, 1003}));
}

TEST_F(ImageManagerTest, TheSameNamePointerKeepsItsIdWhileEqualTextIsANewName) {
    const char* name = screen_images::kMatchImages[3];
    const std::string copy = name;
    EXPECT_EQ(images.AddNewImage(name, kImageGroupMatch), 7000);
    EXPECT_EQ(images.AddNewImage(name, kImageGroupMatch), 7000);
    // Names are compared by address and not by text, so the copy takes the next position. Callers
    // who want a stable id have to pass the same pointer.
    EXPECT_EQ(images.AddNewImage(copy.c_str(), kImageGroupMatch), 7001);
}

TEST_F(ImageManagerTest, ALoadedGroupIsNotLoadedTwice) {
    RegisterMenuImages();
    images.LoadImageGroups(kImageGroupMenu);
    images.LoadImageGroups(kImageGroupMenu);
    EXPECT_EQ(engine.images.alive, 4);
    EXPECT_TRUE(images.IsGroupLoaded(kImageGroupMenu));
}

TEST_F(ImageManagerTest, ARangeLoadTakesItsNamesAndMarksTheGroupLoaded) {
    RegisterMenuImages();
    images.LoadImageGroups(kImageGroupMenu, 0, 4);
    EXPECT_TRUE(images.IsGroupLoaded(kImageGroupMenu));
    EXPECT_EQ(NameOf(images.GetImageAt(1000)), "all_parts.png");
    EXPECT_EQ(NameOf(images.GetImageAt(1003)), "flags.png");
    // A range reaching beyond the names stops at the last one.
    images.LoadImageGroups(kImageGroupMatch, 0, 255);
    EXPECT_EQ(images.LoadedCount(kImageGroupMatch), 0u);
}

TEST_F(ImageManagerTest, APartlyLoadedGroupGivesBackWhatItLoaded) {
    RegisterMenuImages();
    // The end is exclusive: this loads the names at positions 1 and 2.
    images.LoadImageGroups(kImageGroupMenu, 1, 3);
    EXPECT_EQ(engine.images.alive, 2);
    // Loaded images are packed from slot 0, so after a partial load an id no longer matches its
    // name. Id 1000 belongs to the first name but gives the second one's image.
    EXPECT_EQ(NameOf(images.GetImageAt(1000)), "background.tga");
    images.UnloadImageGroups(kImageGroupMenu);
    EXPECT_EQ(engine.images.alive, 0);
    EXPECT_EQ(engine.images.freed, 2);
}

TEST_F(ImageManagerTest, IdsAndGroupsOutsideTheTablesAnswerNothing) {
    RegisterMenuImages();
    images.LoadImageGroups(kImageGroupMenu);
    // The values sit around the limits: 1004 is one past the four menu images, 4 and 999 fall in
    // group 0, 7000 in a group with nothing loaded, and 11000 past the groups. The negative ones
    // would index before the tables.
    for (const std::int32_t id : {-1, 4, 999, 1004, 1999, 7000, 11000, 65535, -1000}) {
        EXPECT_EQ(images.GetImageAt(id), nullptr) << id;
    }
    EXPECT_EQ(images.AddNewImage("x.png", static_cast<ImageState>(11)), kNoImageId);
    EXPECT_EQ(images.AddNewImage("x.png", static_cast<ImageState>(-1)), kNoImageId);
    EXPECT_EQ(images.AddNewImage(nullptr, kImageGroupMenu), kNoImageId);
    images.LoadImageGroups(static_cast<ImageState>(42));
    images.UnloadImageGroups(static_cast<ImageState>(-3));
    EXPECT_FALSE(images.IsGroupLoaded(static_cast<ImageState>(42)));
}

TEST_F(ImageManagerTest, AnUnloadedGroupIsLeftAsItIs) {
    RegisterMenuImages();
    images.UnloadImageGroups(kImageGroupMenu);
    // Only a loaded group loses its names, so an early unload does not cost the registration.
    EXPECT_EQ(images.RegisteredNames(kImageGroupMenu).size(), 4u);
}

TEST(ImageManagerLifetime, GivesBackLoadedImagesWhenDestroyed) {
    ManagerEngine engine;
    {
        ImageManager images(&engine);
        images.AddNewImage(screen_images::kMatchImages[0], kImageGroupMatch);
        images.LoadImageGroups(kImageGroupMatch);
        EXPECT_EQ(engine.images.alive, 1);
    }
    EXPECT_EQ(engine.images.alive, 0);
}

TEST(ImageManagerLifetime, WithoutAn2DImageManagerSlotsStayEmpty) {
    ManagerEngine engine;
    engine.imageManager2D = nullptr;
    ImageManager images(&engine);
    images.AddNewImage(screen_images::kMatchImages[0], kImageGroupMatch);
    images.AddNewImage(screen_images::kMatchImages[1], kImageGroupMatch);
    images.LoadImageGroups(kImageGroupMatch);
    // Slots are counted even when they hold no image, so a count above 0 does not promise a usable
    // pointer. Callers must check for null.
    EXPECT_EQ(images.LoadedCount(kImageGroupMatch), 2u);
    EXPECT_EQ(images.GetImageAt(7001), nullptr);
}

}  // namespace
