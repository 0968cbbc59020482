// The animation readers refuse what they cannot trust, with a reason, and read nothing past the end.

#include <gtest/gtest.h>

#include <functional>

#include "commonSrc/animation/A3dReader.h"
#include "commonSrc/animation/AniReader.h"
#include "commonSrc/animation/CamReader.h"
#include "commonSrc/animation/PivReader.h"
#include "content/formats/FieldWriter.h"
#include "tests/animation/ClipFiles.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Reader = std::function<bool(const Bytes&, std::string&)>;

// The four wrappers give the readers one signature, so that a table can hold them side by side.
// The parsed file is dropped; only the verdict and the error text matter here.
bool A3d(const Bytes& b, std::string& e) {
    A3dFile f;
    return ReadA3d(b, f, e);
}
bool Piv(const Bytes& b, std::string& e) {
    PivFile f;
    return ReadPiv(b, f, e);
}
bool Ani(const Bytes& b, std::string& e) {
    AniFile f;
    return ReadAni(b, f, e);
}
bool Cam(const Bytes& b, std::string& e) {
    CamFile f;
    return ReadCam(b, f, e);
}

// A bone file's header up to the track count.
void A3dHeader(FieldWriter& w, std::uint8_t kind, std::uint8_t fps, std::uint16_t frames,
               std::uint16_t tracks) {
    w.Str("a3d");
    w.U8(kind);
    w.I16(1);
    w.Str("clip");
    w.U8(fps);
    w.U16(frames);
    w.U16(tracks);
}

// One bone track with `count` Euler keys at the given frames, nothing else.
void A3dEulerTrack(FieldWriter& w, std::uint16_t bone, const std::vector<std::uint16_t>& frames) {
    w.U16(bone);
    // The count comes from the list itself, so it agrees with the keys written and a case built on
    // this track fails for another reason.
    w.U16(static_cast<std::uint16_t>(frames.size()));
    for (std::uint16_t f : frames) {
        w.U16(f);
        // The angles are zero throughout; only the frame numbers differ from case to case.
        w.I16(0);
        w.I16(0);
        w.I16(0);
    }
    w.U16(0);
    w.U16(0);
}

// The writer appends to b, so b is declared first and outlives it.
Bytes Build(const std::function<void(FieldWriter&)>& fill) {
    Bytes b;
    FieldWriter w(b);
    fill(w);
    return b;
}

// One bad file, the reader that must refuse it, and a label that names the case when an
// expectation fails.
struct Malformed {
    const char* what;
    Reader read;
    Bytes bytes;
};

TEST(AnimationReaders, RefuseMalformedFilesWithAReason) {
    // Apart from the counts that point past the end, the cases go on with plausible fields after
    // the bad one, so that a refusal comes from the bad value and not from a file that is merely
    // too short.
    const std::vector<Malformed> cases = {
        {"bone kind byte not 1", A3d, Build([](FieldWriter& w) { A3dHeader(w, 8, 30, 10, 0), w.U32(0); })},
        {"bone frame rate 0", A3d, Build([](FieldWriter& w) { A3dHeader(w, 1, 0, 10, 0), w.U32(0); })},
        {"bone frame count 0", A3d, Build([](FieldWriter& w) { A3dHeader(w, 1, 30, 0, 0), w.U32(0); })},
        {"bone track count past the end", A3d, Build([](FieldWriter& w) { A3dHeader(w, 1, 30, 10, 60000); })},
        {"bone keys backwards", A3d, Build([](FieldWriter& w) {
             A3dHeader(w, 1, 30, 10, 1);
             // Frame 5 followed by frame 2: key frames must not go down, since key lookup walks
             // the list in order.
             A3dEulerTrack(w, 0, {5, 2});
             w.U32(0);
         })},
        {"bone tag count past the end", A3d, Build([](FieldWriter& w) {
             A3dHeader(w, 1, 30, 10, 0);
             // The tag count claims 4294967295 entries with no byte behind it; it has to be
             // checked against what is left before anything is sized by it.
             w.U32(0xFFFFFFFFu);
         })},
        {"quaternion entries beyond the tracks", A3d, Build([](FieldWriter& w) {
             A3dHeader(w, 1, 30, 10, 1);
             A3dEulerTrack(w, 0, {0});
             w.U32(0);
             // Two entries for a file with one track. Both are there in full, bone 0 with 0 keys
             // each, so the bytes do not run out and the entry count itself must be refused.
             w.U16(2);
             w.U16(0);
             w.U16(0);
             w.U16(0);
             w.U16(0);
         })},
        {"quaternion keys past the end", A3d, Build([](FieldWriter& w) {
             A3dHeader(w, 1, 30, 10, 1);
             A3dEulerTrack(w, 0, {0});
             w.U32(0);
             w.U16(1);
             w.U16(0);
             // 500 keys of 10 bytes would need 5000 more bytes, and the file ends here.
             w.U16(500);
         })},
        {"pivot kind byte not 4", Piv, Build([](FieldWriter& w) {
             // Kind 1 is the value that bone files carry, here under a pivot name.
             w.Str("pivot"), w.U8(1), w.I16(0), w.Str(""), w.U8(10), w.U16(10), w.U16(0);
         })},
        {"pivot frame rate 0", Piv, Build([](FieldWriter& w) {
             w.Str("pivot"), w.U8(4), w.I16(0), w.Str(""), w.U8(0), w.U16(10), w.U16(0);
         })},
        {"pivot negative key count", Piv, Build([](FieldWriter& w) {
             w.Str("pivot"), w.U8(4), w.I16(0), w.Str(""), w.U8(10), w.U16(10), w.U16(1);
             // The signed -2 has the same two bytes as an unsigned 65534, so the sign has to be
             // looked at before the count is used.
             w.I16(3), w.I16(-2);
         })},
        {"vertex kind byte not 2", Ani, Build([](FieldWriter& w) {
             // The name says vertex clip, but kind 4 is the one pivot files carry.
             w.Str("ani"), w.U8(4), w.I16(0), w.Str(""), w.U8(10), w.I16(0), w.I16(0);
         })},
        {"vertex negative mesh count", Ani, Build([](FieldWriter& w) {
             w.Str("ani"), w.U8(2), w.I16(0), w.Str(""), w.U8(10), w.I16(1), w.I16(0), w.I16(-1);
         })},
        {"vertex negative vertex index", Ani, Build([](FieldWriter& w) {
             w.Str("ani"), w.U8(2), w.I16(0), w.Str(""), w.U8(10), w.I16(4), w.I16(0);
             w.I16(1), w.I16(0), w.Str(""), w.I16(1);
             // The index -3 would land in front of the vertex arrays. A full coordinate triple
             // follows it, so the entry is not cut short.
             w.I16(1), w.I16(1), w.I16(-3), w.I32(0), w.I32(0), w.I32(0);
             w.U8(0);
         })},
        {"vertex key naming a missing set", Ani, Build([](FieldWriter& w) {
             w.Str("ani"), w.U8(2), w.I16(0), w.Str(""), w.U8(10), w.I16(2), w.I16(0);
             w.I16(1), w.I16(0), w.Str(""), w.I16(0);
             // The one key refers to a set, though the mesh above was written with a set count of
             // 0.
             w.U8(1), w.U8(0), w.Str(""), w.I16(1), w.I16(0), w.I16(1), w.U8(0);
         })},
        {"camera frame rate 0", Cam, Build([](FieldWriter& w) {
             // A rate of 0 would become a divisor when frames are turned into times. The three
             // zero counts at the end are empty key lists.
             w.Str("cam"), w.I16(0), w.Str(""), w.U8(0), w.U16(1), w.U8(0), w.I32(0), w.U16(0), w.U16(0),
                 w.U16(0);
         })},
        {"camera keys backwards", Cam, Build([](FieldWriter& w) {
             w.Str("cam"), w.I16(0), w.Str(""), w.U8(30), w.U16(1), w.U8(0), w.I32(0), w.U16(0);
             // The second of the three key lists holds frame 9 and then frame 3, each with its
             // full triple.
             w.U16(2), w.U16(9), w.I32(0), w.I32(0), w.I32(0), w.U16(3), w.I32(0), w.I32(0), w.I32(0);
             w.U16(0);
         })},
    };
    for (const Malformed& c : cases) {
        // A fresh string for each case, so that a reason left by an earlier file cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(c.read(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Every proper prefix of a good file is refused (never read past its end: the sanitizer build
// checks that), and the whole file is accepted.
TEST(AnimationReaders, RefuseEveryCutOfAGoodFile) {
    struct Whole {
        const char* what;
        Reader read;
        Bytes bytes;
        std::size_t optionalTail = 0;  ///< Trailing bytes the format lets a file go without.
    };
    // The clip is kept beside its bytes because the size of its optional block is worked out from
    // its tracks.
    const A3dClip arm = clip_files::QuaternionArm();
    const Bytes quaternion = clip_files::Bytes(arm);
    // The quaternion block: an entry count, then per track a bone id, a key count and 10-byte keys.
    std::size_t block = 2;
    for (const A3dTrack& track : arm.tracks)
        block += 4 + 10 * track.quaternionKeys.size();
    const Bytes euler = clip_files::Bytes(clip_files::EulerArm());
    for (const Whole& w :
         {Whole{"bone, quaternions", A3d, quaternion, block}, Whole{"bone, Euler", A3d, euler},
          Whole{"pivot", Piv, clip_files::Bytes(clip_files::ThreeProps())},
          Whole{"vertex", Ani, clip_files::Bytes(clip_files::Glow())},
          Whole{"camera", Cam, clip_files::Bytes(clip_files::Orbit())}}) {
        std::string error;
        // The whole file must pass first; otherwise a reader that refuses everything would satisfy
        // the loop below.
        EXPECT_TRUE(w.read(w.bytes, error)) << w.what << ": " << error;
        // Runs from the empty file to one byte short of the whole.
        for (std::size_t size = 0; size < w.bytes.size(); ++size) {
            // A copy, not a view into the whole file, so the bytes after the cut are not there to
            // be read by mistake.
            const Bytes cut(w.bytes.begin(), w.bytes.begin() + static_cast<std::ptrdiff_t>(size));
            // A bone file that ends right after its tags is whole: its quaternion block is optional.
            if (w.optionalTail != 0 && size == w.bytes.size() - w.optionalTail) continue;
            // Only the verdict is checked, since error is shared by all the cuts and may still
            // hold an earlier reason.
            EXPECT_FALSE(w.read(cut, error)) << w.what << " cut to " << size << " bytes";
        }
    }
}

}  // namespace
