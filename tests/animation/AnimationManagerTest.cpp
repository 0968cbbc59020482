// The animation registry: loading each kind from the archives once, per-mesh controllers, lookups
// and what a missing, unknown or refused file leaves behind.

#include <gtest/gtest.h>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/VertexAnimationController.h"
#include "tests/animation/ArchiveFixture.h"
#include "tests/animation/ClipFiles.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serves one good file of each kind, one that its reader refuses and one that is no animation. The
// numbers 1 to 6 are the ids by which the archive entries can also be requested.
class AnimationRegistry : public ArchiveFixture {
protected:
    AnimationRegistry() {
        A3dClip broken = clip_files::QuaternionArm();
        Bytes refused = clip_files::Bytes(broken);
        // The index counts past the stored name, so it moves with the name's length: a five-letter
        // name would put it at 4 + 1 + 2 + 1 + 5 = 13. Everything else in the file stays valid,
        // which leaves this byte as the only reason for a refusal.
        refused[4 + 1 + 2 + 1 + broken.name.size()] = 0;  // the frame rate byte
        Serve({{1, "walk.a3d", clip_files::Bytes(clip_files::QuaternionArm())},
               {2, "stumps.piv", clip_files::Bytes(clip_files::ThreeProps())},
               {3, "crowd.ani", clip_files::Bytes(clip_files::Glow())},
               {4, "orbit.cam", clip_files::Bytes(clip_files::Orbit())},
               {5, "broken.a3d", refused},
               {6, "notes.txt", Bytes{'h', 'e', 'l', 'l', 'o'}}});
    }
};

TEST_F(AnimationRegistry, AFileIsLoadedOnceAndItsDataReleased) {
    EXPECT_EQ(manager.AddAnimation("walk.a3d"), 1);
    // A repeated request still reports success, but the size check below shows that no second
    // controller was added.
    EXPECT_EQ(manager.AddAnimation("walk.a3d"), 1);
    ASSERT_EQ(manager.controllers().size(), 1u);
    const AnimationController* walk = manager.GetController("walk.a3d");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->kind, kAnimationBone);
    EXPECT_EQ(walk->meshId, 0);
    // Registering by name leaves the id at -1.
    EXPECT_EQ(walk->id, -1);
    // The controller outlives the archive bytes it was read from, so it can't depend on them.
    EXPECT_FALSE(AnyEntryLoaded());
}

TEST_F(AnimationRegistry, EachKindComesFromTheFilesTag) {
    for (const char* name : {"walk.a3d", "stumps.piv", "crowd.ani", "orbit.cam"})
        EXPECT_EQ(manager.AddAnimation(name), 1) << name;
    EXPECT_EQ(manager.GetAnimationType("walk.a3d"), kAnimationBone);
    EXPECT_EQ(manager.GetAnimationType("stumps.piv"), kAnimationPivot);
    EXPECT_EQ(manager.GetAnimationType("crowd.ani"), kAnimationVertex);
    EXPECT_EQ(manager.GetAnimationType("orbit.cam"), kAnimationCamera);
    EXPECT_EQ(manager.GetController("orbit.cam")->meshId, -1);
    // Lookups don't load: a name that was never registered gives type 0 and a null controller.
    EXPECT_EQ(manager.GetAnimationType("unknown.a3d"), 0);
    EXPECT_EQ(manager.GetController("unknown.a3d", 3), nullptr);
}

TEST_F(AnimationRegistry, PivotFilesGiveOneControllerPerMesh) {
    ASSERT_EQ(manager.AddAnimation("stumps.piv"), 1);
    ASSERT_EQ(manager.controllers().size(), 3u);
    for (const std::int16_t meshId : {5, 9, 2}) {
        const AnimationController* found = manager.GetController("stumps.piv", meshId);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->meshId, meshId);
        EXPECT_EQ(found->name, "stumps.piv");
        EXPECT_EQ(found->kind, kAnimationPivot);
    }
    // A mesh id no record has gets the file's first controller.
    EXPECT_EQ(manager.GetController("stumps.piv", 77)->meshId, 5);
    // The type lookup falls back to the file's first controller in the same way.
    EXPECT_EQ(manager.GetAnimationType("stumps.piv", 77), kAnimationPivot);
    // Passing a kind makes the lookup strict: mesh 77 then finds nothing, where the call without a
    // kind returned mesh 5.
    EXPECT_EQ(manager.GetController("stumps.piv", 77, kAnimationPivot), nullptr);
}

TEST_F(AnimationRegistry, VertexSectionsOfOneMeshShareAController) {
    ASSERT_EQ(manager.AddAnimation("crowd.ani"), 1);
    // Five sections end up in three controllers: two for mesh 1, two for mesh 4 and one for mesh
    // 7.
    ASSERT_EQ(manager.controllers().size(), 3u);
    // The downcast is unchecked. It holds because every controller made from a vertex file is a
    // VertexAnimationController.
    const auto* one = static_cast<const VertexAnimationController*>(manager.GetController("crowd.ani", 1));
    const auto* four = static_cast<const VertexAnimationController*>(manager.GetController("crowd.ani", 4));
    const auto* seven = static_cast<const VertexAnimationController*>(manager.GetController("crowd.ani", 7));
    // Each section adds its bit to the mask and fills its own track. Mesh 1 has bits 1 and 2, so
    // its mask is 3 and the position track stays null.
    EXPECT_EQ(one->sectionFlags, 1 | 2);
    EXPECT_NE(one->texCoordTrack, nullptr);
    EXPECT_NE(one->colourTrack, nullptr);
    EXPECT_EQ(one->positionTrack, nullptr);
    EXPECT_EQ(four->sectionFlags, 2 | 4);
    EXPECT_EQ(seven->sectionFlags, 4);
}

TEST_F(AnimationRegistry, MissingUnknownAndRefusedFilesRegisterNothing) {
    EXPECT_EQ(manager.AddAnimation("absent.a3d"), 0);
    // This entry exists, but the characters in its tag position, 'e' and 'l', select no reader.
    EXPECT_EQ(manager.AddAnimation("notes.txt"), 0);
    EXPECT_EQ(manager.AddAnimation("broken.a3d"), 0);
    EXPECT_TRUE(manager.controllers().empty());
    EXPECT_EQ(manager.GetController("broken.a3d"), nullptr);
    // The bytes are released on the failing paths too, not just after a successful load.
    EXPECT_FALSE(AnyEntryLoaded());
    // A refused file is not taken for loaded: asking again reads it again and refuses it again.
    EXPECT_EQ(manager.AddAnimation("broken.a3d"), 0);
}

TEST_F(AnimationRegistry, TagBytesChooseTheReader) {
    struct Case {
        Bytes head;
        std::int32_t kind;
    };
    // Byte 0 is the tag's length, bytes 1 and 2 its first characters; what follows is a real file.
    const Bytes bone = clip_files::Bytes(clip_files::QuaternionArm());
    const Bytes camera = clip_files::Bytes(clip_files::Orbit());
    // The file is taken by value, so each call edits its own copy and the originals can be reused
    // below.
    const auto retagged = [](Bytes file, std::uint8_t b1, std::uint8_t b2) {
        file[1] = b1;
        file[2] = b2;
        return file;
    };
    // CreateAnimation takes the bytes directly, so these names need no archive entry. An 'x' in
    // the first place doesn't matter here: the '3' after it still leads to the bone reader.
    EXPECT_EQ(manager.CreateAnimation("a.a3d", retagged(bone, 'x', '3')), 1);
    EXPECT_EQ(manager.GetAnimationType("a.a3d"), kAnimationBone);
    EXPECT_EQ(manager.CreateAnimation("c.cam", retagged(camera, 'c', 'a')), 1);
    EXPECT_EQ(manager.GetAnimationType("c.cam"), kAnimationCamera);
    // A bone file's body under a camera's tag: the camera reader refuses it.
    EXPECT_EQ(manager.CreateAnimation("d.cam", retagged(bone, 'c', 'a')), 0);
    EXPECT_EQ(manager.CreateAnimation("e", Bytes{3, 'z', 'z', 0, 0}), 0);
    // A single byte ends before the tag characters, so it has to be refused without reading them.
    EXPECT_EQ(manager.CreateAnimation("f", Bytes{3}), 0);
    // Only the two accepted files count; none of the refusals left a controller behind.
    EXPECT_EQ(manager.controllers().size(), 2u);
}

TEST_F(AnimationRegistry, ControllersRegisteredByIdAreFoundById) {
    ASSERT_EQ(manager.AddAnimation(2), 1);  // stumps.piv
    // Loading once holds for ids as well: the second call succeeds and the count stays at three.
    ASSERT_EQ(manager.AddAnimation(2), 1);
    EXPECT_EQ(manager.controllers().size(), 3u);
    EXPECT_EQ(manager.GetController(2, 9)->meshId, 9);
    // An unmatched mesh id falls back to the first controller here too, as it does for names.
    EXPECT_EQ(manager.GetController(2, 40)->meshId, 5);
    EXPECT_EQ(manager.GetAnimationType(2), kAnimationPivot);
    // Ids and names are separate keys. A file registered by id isn't found by its name, even
    // though its archive entry has one.
    EXPECT_EQ(manager.GetController("stumps.piv"), nullptr);
    EXPECT_EQ(manager.AddAnimation(99), 0);
}

TEST_F(AnimationRegistry, RemovingTakesTheFirstMatchAndKeepsTheOrder) {
    ASSERT_EQ(manager.AddAnimation("stumps.piv"), 1);
    ASSERT_EQ(manager.AddAnimation("walk.a3d"), 1);
    // One call removes one controller, not the whole file. The list goes from meshes 5, 9, 2 and
    // the walk clip to 9, 2 and the walk clip, so the later ones move up without being reordered.
    EXPECT_EQ(manager.RemoveAnimation("stumps.piv"), 1);
    ASSERT_EQ(manager.controllers().size(), 3u);
    EXPECT_EQ(manager.controllers()[0]->meshId, 9);
    EXPECT_EQ(manager.controllers()[2]->name, "walk.a3d");
    EXPECT_EQ(manager.RemoveAnimation("never.a3d"), 0);
}

}  // namespace
