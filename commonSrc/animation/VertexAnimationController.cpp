/*
 * Loads a vertex animation into one controller per mesh and plays up to three tracks on a mesh's
 * buffers. Loading keeps the new controllers in `made_` until `TakeMeshControllers` moves them
 * out. In play, `UpdateState` sets the length and handles end and wrap by frame, while `Update`
 * refreshes the render buffer from the source buffer and lets each track write its sets over it.
 */
#include "commonSrc/animation/VertexAnimationController.h"

#include <algorithm>
#include <utility>

#include "commonSrc/animation/AniReader.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/scene/MeshAnimationState.h"

namespace {

// Copies the loaded values of one kind into the render buffer, then plays the track over them.
template <typename Value>
void Play(VertexAnimTrack<Value>* track, MeshAnimationState& state) {
    if (track == nullptr) return;
    // A null pointer used only for its type, which picks the `ArrayOf` overload; it is not
    // dereferenced.
    const auto* kind = static_cast<const Value*>(nullptr);
    const std::vector<Value>& loaded = ArrayOf(*state.sourceBuffer, kind);
    std::vector<Value>& drawn = ArrayOf(*state.renderBuffer, kind);
    // Starting again from the loaded values on each update keeps a fade from building on the last
    // frame's result. The shorter array limits the copy.
    std::copy_n(loaded.begin(), std::min(loaded.size(), drawn.size()), drawn.begin());
    track->AdvanceFrame(&state);
}

}  // namespace

VertexAnimationController::VertexAnimationController(Engine* owner) : AnimationController(owner) {}

VertexAnimationController::~VertexAnimationController() = default;

std::int32_t VertexAnimationController::LoadAnimation(std::span<const std::uint8_t> file) {
    AniFile parsed;
    // Emptied before the parse, so a failed load leaves no controllers from an earlier one.
    made_.clear();
    if (!ReadAni(file, parsed, loadError)) return 0;
    loadError.clear();
    // The reading controller takes the flags of the whole file; each controller made below gets
    // those of its own mesh.
    sectionFlags = parsed.sectionFlags;
    // The reader has gone through the sections, in this order, by now.
    if ((sectionFlags & kVertexSectionTexCoords) != 0) LOGD("Loading UV Animations");
    if ((sectionFlags & kVertexSectionColours) != 0) LOGD("Loading RGB Animation \n");
    if ((sectionFlags & kVertexSectionPositions) != 0) LOGD("Loading Position Animation \n");
    LOGD("Loaded Vertex Animations \n");
    for (AniMeshTracks& mesh : parsed.meshes) {
        auto controller = std::make_unique<VertexAnimationController>(engine);
        controller->kind = parsed.kind;
        controller->name = name;
        controller->id = id;
        controller->meshId = mesh.meshId;
        controller->sectionFlags = mesh.sectionFlags;
        // Ownership of the tracks moves to the new controller, and a kind the mesh lacks stays
        // null, which `Play` skips.
        controller->texCoordTrack = std::move(mesh.texCoords);
        controller->colourTrack = std::move(mesh.colours);
        controller->positionTrack = std::move(mesh.positions);
        made_.push_back(std::move(controller));
    }
    return 1;
}

// Leaves `made_` empty, so a second call without another load returns nothing.
std::vector<std::unique_ptr<AnimationController>> VertexAnimationController::TakeMeshControllers() {
    return std::exchange(made_, {});
}

std::int32_t VertexAnimationController::UpdateState(Mesh* /*mesh*/, MeshAnimationState* state,
                                                    std::int32_t /*frameMs*/) {
    if (state == nullptr || (state->finished && !state->loop)) return 1;
    state->finished = false;
    // The first track present sets the length, even if another is longer: with 10 position frames
    // and 40 colour frames, a loop wraps at 10 and the later colour keys do not show. With no
    // track, the state keeps the count it had.
    if (positionTrack != nullptr) {
        state->frameCount = positionTrack->frameCount;
    } else if (colourTrack != nullptr) {
        state->frameCount = colourTrack->frameCount;
    } else if (texCoordTrack != nullptr) {
        state->frameCount = texCoordTrack->frameCount;
    }
    if (state->currentFrame >= state->frameCount) {
        // A looping state is marked finished in the same call that sends it back to frame 0; the
        // next call clears the mark.
        state->finished = true;
        if (state->loop) state->currentFrame = 0;
    }
    return 1;
}

std::int32_t VertexAnimationController::Update(Mesh* /*mesh*/, MeshAnimationState* state) {
    if (state == nullptr || state->renderBuffer == nullptr || state->sourceBuffer == nullptr) return 1;
    // Playing into the loaded arrays themselves would leave last frame's sets in them.
    if (state->renderBuffer == state->sourceBuffer) return 1;
    // The three tracks write separate arrays, so none disturbs another's result. A kind without a
    // track is not copied either, and its render array stays as it was.
    Play(texCoordTrack.get(), *state);
    Play(colourTrack.get(), *state);
    Play(positionTrack.get(), *state);
    return 1;
}
