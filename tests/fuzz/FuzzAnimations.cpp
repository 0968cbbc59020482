// Any byte string given to an animation reader is either parsed into tracks whose keys, sets and
// counts hold together, or refused; a parsed file then plays at times before, inside and past its
// length, by time and by frame, without reading outside any array.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "commonSrc/animation/A3dReader.h"
#include "commonSrc/animation/AniReader.h"
#include "commonSrc/animation/CamReader.h"
#include "commonSrc/animation/PivReader.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

// Moments to play a clip of `length` units at: before it, its ends, inside it and far past it.
std::array<std::int32_t, 7> Moments(std::int64_t length) {
    const auto at = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    // A length of 30 gives -7, 0, 10, 29, 30, 31 and a value 255 below the 32-bit maximum. For a
    // length of 1, length - 1 falls on 0 again.
    return {-7, 0, at(length / 3), at(length - 1), at(length), at(length + 1), 0x7FFFFF00};
}

// Equal neighbouring frames are accepted; only a step backwards aborts. Starting at 1 lets empty
// and single-key tracks through.
template <typename Key>
void CheckFramesRise(const std::vector<Key>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].frame < keys[i - 1].frame) std::abort();
    }
}

template <typename Value>
void PlayVertexTrack(VertexAnimTrack<Value>* track, MeshAnimationState& state) {
    // A mesh need not have every kind of track, so null means there is nothing to play.
    if (track == nullptr) return;
    for (std::int16_t number : track->setNumbers) {
        // The upper bound is inclusive: with 3 sets the numbers 0 to 3 pass and 4 aborts. The
        // negative test must come first, since the cast would turn -1 into a huge value.
        if (number < 0 || static_cast<std::size_t>(number) > track->sets.size()) std::abort();
    }
    for (const std::int32_t frame : Moments(track->frameCount)) {
        state.currentFrame = frame;
        track->AdvanceFrame(&state);
    }
}

}  // namespace

int FuzzA3d(const std::uint8_t* data, std::size_t size) {
    A3dFile file;
    std::string error;
    // A refusal is a normal outcome for arbitrary bytes; only a broken promise about an accepted
    // file aborts.
    if (!ReadA3d(std::span(data, size), file, error)) return 0;
    if (file.fps == 0 || file.frameCount == 0 || file.durationMs == 0) std::abort();
    for (BoneAnimationTrack& track : file.tracks) {
        // A track may hold its rotations as Euler angles or as quaternions, but never both.
        if (!track.eulerKeys.empty() && !track.quaternionKeys.empty()) std::abort();
        CheckFramesRise(track.eulerKeys);
        CheckFramesRise(track.quaternionKeys);
        CheckFramesRise(track.translationKeys);
        CheckFramesRise(track.scaleKeys);
        Matrix m;
        // The matrix is filled once here and then reused by every later call for this track.
        track.GetInitialTransform(m);
        for (const std::int32_t ms : Moments(file.durationMs)) {
            // The time is passed unsigned, so the moment -7 arrives as 4294967289 and tests a
            // second time far past the end.
            track.AdvanceFrame(m, static_cast<std::uint32_t>(ms), file.durationMs, file.frameCount, file.fps);
            BoneKeyValues values;
            track.GetFrames(values, static_cast<std::uint32_t>(ms), file.durationMs, file.frameCount,
                            file.fps);
        }
        for (const std::int32_t frame : Moments(file.frameCount))
            track.AdvanceFrame(m, static_cast<std::uint32_t>(frame), file.frameCount);
    }
    return 0;
}

int FuzzPiv(const std::uint8_t* data, std::size_t size) {
    PivFile file;
    std::string error;
    if (!ReadPiv(std::span(data, size), file, error)) return 0;
    Vector3 translation, rotation, scale;
    MeshAnimationState state;
    // The state only points at these local vectors, so they must stay alive for as long as tracks
    // are played through it.
    state.pivotTranslation = &translation;
    state.pivotRotation = &rotation;
    state.pivotScale = &scale;
    for (const PivMeshRecord& record : file.meshes) {
        const PivotAnimTrack& track = record.track;
        const std::size_t keys = track.KeyCount();
        // The three arrays run in parallel, one entry per key, so a key index valid for one has to
        // be valid for all.
        if (track.translations.size() != keys || track.rotations.size() != keys ||
            track.scales.size() != keys)
            std::abort();
        for (const std::int32_t at : Moments(file.durationMs)) {
            // Playing by time takes its position from accumulatedMs, while the frame form below
            // takes it from currentFrame; each is set just before its call.
            state.accumulatedMs = at;
            track.AdvanceFrame(&state, static_cast<std::int32_t>(file.durationMs), file.fps);
        }
        for (const std::int32_t frame : Moments(file.frameCount)) {
            state.currentFrame = frame;
            track.AdvanceFrame(&state);
        }
    }
    return 0;
}

int FuzzAni(const std::uint8_t* data, std::size_t size) {
    AniFile file;
    std::string error;
    if (!ReadAni(std::span(data, size), file, error)) return 0;
    // A mesh of a few vertices: sets naming others are skipped.
    constexpr std::size_t kVertices = 5;
    VertexBuffer buffer;
    // All three arrays have to match the vertexCount given to the state below, as any of them may
    // be the one a track writes.
    buffer.positions.resize(kVertices);
    buffer.colours.resize(kVertices);
    buffer.texCoords.resize(kVertices);
    MeshAnimationState state;
    state.renderBuffer = &buffer;
    state.vertexCount = static_cast<std::int32_t>(kVertices);
    for (AniMeshTracks& mesh : file.meshes) {
        // One state and buffer serve all tracks in turn, so each track starts from what the
        // previous one left behind.
        PlayVertexTrack(mesh.texCoords.get(), state);
        PlayVertexTrack(mesh.colours.get(), state);
        PlayVertexTrack(mesh.positions.get(), state);
    }
    return 0;
}

int FuzzCam(const std::uint8_t* data, std::size_t size) {
    CamFile file;
    std::string error;
    if (!ReadCam(std::span(data, size), file, error)) return 0;
    // The frame count is tested with < 1 so that a negative count aborts as well as zero.
    if (file.fps == 0 || file.durationMs == 0 || file.frameCount < 1) std::abort();
    Matrix view;
    Fixed fov = 0;
    for (const std::int32_t ms : Moments(file.durationMs)) {
        // This overload places the moment in milliseconds within the clip's duration; the shorter
        // one below takes a frame number directly.
        file.track.GetFrame(view, fov, ms, file.frameCount, static_cast<std::int32_t>(file.durationMs),
                            file.fps);
    }
    for (const std::int32_t frame : Moments(file.frameCount))
        file.track.GetFrame(view, fov, frame, file.frameCount);
    return 0;
}
