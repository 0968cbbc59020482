// The mesh's animation states: enabling animations and running them each frame.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "commonSrc/animation/AnimationController.h"
#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Model.h"

namespace {

constexpr Fixed kHungModelTilt = kDegrees90;

Renderer* RendererOf(const Engine* engine) { return engine != nullptr ? engine->renderer : nullptr; }

bool CommonBufferInUse(const Engine* engine) {
    const Renderer* renderer = RendererOf(engine);
    return renderer != nullptr && renderer->commonBufferInUse();
}

/// Copies a loaded array over the front of a common-buffer array, growing it only when it is too short.
template <typename Value>
void CopyLoaded(const std::vector<Value>& loaded, std::vector<Value>& common) {
    // An array the mesh lacks leaves the common one as it is. A longer common array keeps its
    // size: 100 loaded values over 400 replace the first 100 and leave the other 300, so its
    // length does not tell the mesh's vertex count.
    if (loaded.empty()) return;
    if (common.size() < loaded.size()) common.resize(loaded.size());
    std::copy(loaded.begin(), loaded.end(), common.begin());
}

AnimationManager* AnimationsOf(const Engine* engine) {
    return engine != nullptr ? engine->animationManager : nullptr;
}

}  // namespace

// ---- States ----

void Mesh::InitAnimationState(MeshAnimationState& state) {
    // Loop flag, mode, name and blend are left alone, so a restarted state plays with the settings
    // it had.
    state.active = true;
    state.paused = false;
    state.finished = false;
    state.currentFrame = 0;
    state.accumulatedMs = 0;
}

std::unique_ptr<MeshAnimationState> Mesh::AddAnimation(std::string_view /*animationName*/) {
    return std::make_unique<MeshAnimationState>();
}

// The pivot outputs point into this mesh, which must outlive the state and stay at its address.
// Name, id, kind and loop flag are left for the caller to set.
void Mesh::FillAnimationState(MeshAnimationState& state) {
    state.vertexCount = vertexCount;
    state.matrix = localMatrix;
    state.mode = animationMode;
    state.pivotTranslation = &pivotTranslation;
    state.pivotRotation = &pivotRotation;
    state.pivotScale = &pivotScale;
    state.active = true;
    state.bones = bones;
    state.renderBuffer = renderBuffer();
    state.sourceBuffer = sourceBuffer();
    state.skinTable = skinTable;
    state.couplerTable = couplerTable;
}

std::unique_ptr<MeshAnimationState> Mesh::CopyAnimationState() {
    auto state = std::make_unique<MeshAnimationState>();
    FillAnimationState(*state);
    return state;
}

void Mesh::ReserveAnimationStates(std::size_t count, std::size_t nameLength) {
    // Counts the spares already waiting too: with 2 states, 3 spares and a count of 4 there is
    // room for 9 states before the list has to grow.
    states_.reserve(states_.size() + spareStates_.size() + count);
    spareStates_.reserve(spareStates_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        auto state = std::make_unique<MeshAnimationState>();
        state->name.reserve(nameLength);
        spareStates_.push_back(std::move(state));
    }
}

std::unique_ptr<MeshAnimationState> Mesh::TakeBareState() {
    if (spareStates_.empty()) return std::make_unique<MeshAnimationState>();
    std::unique_ptr<MeshAnimationState> state = std::move(spareStates_.back());
    spareStates_.pop_back();
    return state;
}

// A state made by name also gets its resource id, so either finds it later. One made by id carries
// the mesh's name, so a search by animation name misses it unless the two names match.
std::int32_t Mesh::FindOrCreateState(std::string_view animationName, std::int32_t animationId, bool byId,
                                     bool loop) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const MeshAnimationState& state = *states_[i];
        if (byId ? state.animationId == animationId : state.name == animationName) {
            InitAnimationState(*states_[i]);
            return static_cast<std::int32_t>(i);
        }
    }
    // Must come before the state is filled: the state takes the render buffer pointer, and until
    // the mesh has its own buffer that pointer is the source, which animation must not change.
    if (!render_) AllocateRenderBuffer();
    std::unique_ptr<MeshAnimationState> state = TakeBareState();
    FillAnimationState(*state);
    state->loop = loop;
    AnimationManager* animations = AnimationsOf(engine);
    if (byId) {
        state->animationId = animationId;
        state->name = name;
        state->kind = animations != nullptr ? animations->GetAnimationType(animationId, meshId) : 0;
    } else {
        state->name.assign(animationName);
        const ResourceManager* resources = engine != nullptr ? engine->resourceManager : nullptr;
        state->animationId = resources != nullptr ? resources->GetResId(animationName) : -1;
        state->kind = animations != nullptr ? animations->GetAnimationType(animationName, meshId) : 0;
    }
    states_.push_back(std::move(state));
    return static_cast<std::int32_t>(states_.size() - 1);
}

// Each kind has its own slot, so a bone, a pivot and a vertex animation can play together. A state
// that loses its slot stays in the list, unvisited, until it is enabled again. Kind 0 reaches the
// default and changes nothing.
void Mesh::MakeCurrent(std::int32_t stateIndex, std::int32_t kind, AnimationController* controller) {
    switch (kind) {
        case kAnimationVertex:
            currentVertex = stateIndex;
            vertexController = controller;
            break;
        case kAnimationPivot:
            currentPivot = stateIndex;
            pivotController = controller;
            break;
        case kAnimationBone:
            currentBone = stateIndex;
            boneController = controller;
            if (controller != nullptr) controller->RearmEventTrigger();
            break;
        default:
            break;
    }
}

std::int32_t Mesh::EnableAnimation(std::string_view animationName, bool loop) {
    const std::int32_t index = FindOrCreateState(animationName, -1, false, loop);
    AnimationManager* animations = AnimationsOf(engine);
    if (animations == nullptr) return 0;
    const std::int32_t kind = animations->GetAnimationType(animationName, meshId);
    // A file the manager does not know plays nothing and leaves the current animation as it was.
    MakeCurrent(index, kind, animations->GetController(animationName, meshId));
    return kind != 0 ? 1 : 0;
}

std::int32_t Mesh::EnableAnimation(std::int32_t animationId, bool loop) {
    const std::int32_t index = FindOrCreateState({}, animationId, true, loop);
    AnimationManager* animations = AnimationsOf(engine);
    if (animations == nullptr) return 0;
    const std::int32_t kind = animations->GetAnimationType(animationId, meshId);
    MakeCurrent(index, kind, animations->GetController(animationId, meshId));
    return kind != 0 ? 1 : 0;
}

// The target does not become current. The running bone state keeps its slot and carries the blend
// with a pointer to the target, so it is still the one handed to the bone controller.
std::int32_t Mesh::EnableAnimation(std::int32_t animationId, const BlendParams& blend) {
    MeshAnimationState* source = GetCurrentAnimationState(kAnimationBone);
    // With nothing to fade from, the animation simply starts, looping.
    if (source == nullptr) return EnableAnimation(animationId, true);
    // States are held by pointer, so adding the target keeps `source` valid. A new target does not loop.
    const std::int32_t index = FindOrCreateState({}, animationId, true, false);
    MeshAnimationState& target = *states_[static_cast<std::size_t>(index)];
    // Set after the lookup, which puts a target it finds back to frame 0.
    target.currentFrame = blend.targetStartFrame;
    source->blend = blend;
    // The counters follow the copy, which would overwrite them. A blend of 10 frames starts with
    // 10 remaining.
    source->blend.remainingFrames = blend.lengthFrames;
    source->blend.remainingMs = blend.lengthMs;
    source->blendTarget = &target;
    return 1;
}

// Clears the flag only: slot and controller stay, the per-frame passes skip the state, and
// enabling it again restarts it at frame 0.
std::int32_t Mesh::DisableAnimation(std::int32_t animationId) {
    for (const auto& state : states_) {
        if (state->animationId == animationId) {
            state->active = false;
            return 1;
        }
    }
    return 0;
}

std::int32_t Mesh::DisableAnimation(std::string_view animationName) {
    for (const auto& state : states_) {
        if (state->name == animationName) {
            state->active = false;
            return 1;
        }
    }
    return 0;
}

std::int32_t Mesh::SetAnimationMode(std::int32_t mode) {
    animationMode = mode;
    for (const std::int32_t index : {currentBone, currentPivot, currentVertex}) {
        if (index >= 0 && static_cast<std::size_t>(index) < states_.size()) {
            states_[static_cast<std::size_t>(index)]->mode = mode;
        }
    }
    return 1;
}

MeshAnimationState* Mesh::GetCurrentAnimationState(std::int32_t kind) {
    const std::int32_t index = kind == kAnimationBone     ? currentBone
                               : kind == kAnimationVertex ? currentVertex
                               : kind == kAnimationPivot  ? currentPivot
                                                          : -1;
    // An unknown kind arrives here as -1 and gives null, like a kind with nothing playing.
    if (index < 0 || static_cast<std::size_t>(index) >= states_.size()) return nullptr;
    return states_[static_cast<std::size_t>(index)].get();
}

void Mesh::SetBlendRatio(Fixed weight) {
    if (MeshAnimationState* state = GetCurrentAnimationState(kAnimationBone)) state->blend.weight = weight;
}

// ---- Per frame ----

template <typename Visit>
void Mesh::ForEachUsableState(Visit&& visit) {
    // Indexes and controllers are copied before the first visit, so a controller that enables
    // another animation during the pass affects the next pass, not this one. The states are held
    // by pointer and keep their addresses if the list grows.
    const std::array<std::pair<std::int32_t, AnimationController*>, 3> kinds{
        {{currentBone, boneController}, {currentPivot, pivotController}, {currentVertex, vertexController}}};
    for (const auto& [index, controller] : kinds) {
        if (index < 0 || static_cast<std::size_t>(index) >= states_.size() || controller == nullptr) continue;
        MeshAnimationState& state = *states_[static_cast<std::size_t>(index)];
        if (state.active) visit(state, *controller);
    }
}

std::int32_t Mesh::UpdateState(std::int32_t frameMs) {
    if (states_.empty()) return 1;
    ForEachUsableState([&](MeshAnimationState& state, AnimationController& controller) {
        // Refreshed for paused states too, because the mesh may have been moved or given a new
        // skeleton since the state was filled.
        state.matrix = localMatrix;
        state.bones = bones;
        state.skinTable = skinTable;
        state.couplerTable = couplerTable;
        if (!state.paused) controller.UpdateState(this, &state, frameMs);
    });
    // Comes after the controllers so that hung models follow this frame's pose. A paused bone
    // state still places them, which keeps them attached when the mesh moves.
    if (const MeshAnimationState* boneState = GetCurrentAnimationState(kAnimationBone);
        boneState != nullptr && boneState->active && !bones.empty()) {
        PlaceHungModels(*boneState);
    }
    return 1;
}

bool Mesh::HangModel(Node* start, std::unique_ptr<Model>& model, std::int32_t boneId) {
    if (start == nullptr || !model) return false;
    Node* bone = FindNodeById(*start, boneId);
    if (bone == nullptr) return false;
    Model* hung = model.get();
    if (hung->GetType() == kNodeTypeModel) {
        for (const auto& mesh : hung->meshes())
            mesh->AllocateRenderBuffer();
    }
    bone->AddChild(std::move(model));
    hungModels.push_back(hung);
    return true;
}

// A hung model's meshes get mesh matrix, bone matrix and tilt, post-multiplied in that order. The
// bone's matrix is used without walking up its parents, so it has to hold the bone's full
// placement within the mesh.
void Mesh::PlaceHungModels(const MeshAnimationState& state) {
    for (Model* hung : hungModels) {
        const Node* bone = hung->parent;
        if (bone == nullptr) continue;
        Matrix tilt;
        tilt.MakeIdentity();
        tilt.SetRotation(kHungModelTilt, 0, 0);
        hung->localMatrix = bone->localMatrix;
        hung->localMatrix.PostMultiply(tilt);
        Matrix placed = state.matrix;
        placed.PostMultiply(hung->localMatrix);
        if (hung->GetType() == kNodeTypePuppet) {
            if (Mesh* first = hung->GetMesh(0)) first->localMatrix = placed;
        } else {
            for (const auto& mesh : hung->meshes())
                mesh->localMatrix = placed;
        }
        // Follows the matrices, since a mesh's `UpdateState` copies `localMatrix` into its
        // animation states.
        hung->Update(0, false);
    }
}

std::int32_t Mesh::UpdateVertexBuffer() {
    VertexBuffer* target = renderBuffer();
    // With the renderer's common buffer in use the mesh has no render buffer of its own: the
    // loaded arrays go into the common buffer, which the animations then deform and the renderer draws.
    if (Renderer* renderer = RendererOf(engine); renderer != nullptr && renderer->commonBufferInUse() &&
                                                 renderer->commonBuffer() != nullptr && source_) {
        // This buffer is shared between meshes, so the loaded arrays are copied in again on each
        // call, over what the last mesh to use it left there.
        target = renderer->commonBuffer();
        CopyLoaded(source_->positions, target->positions);
        CopyLoaded(source_->normals, target->normals);
        CopyLoaded(source_->colours, target->colours);
        CopyLoaded(source_->texCoords, target->texCoords);
    }
    ForEachUsableState([&](MeshAnimationState& state, AnimationController& controller) {
        // Set on each call because the pointers stored when the state was filled can be out of
        // date: the target depends on whether the common buffer is in use, and the mesh may have
        // been given a new source buffer.
        state.renderBuffer = target;
        state.sourceBuffer = source_.get();
        if (!state.paused) controller.Update(this, &state);
    });
    return 1;
}

std::int32_t Mesh::AdvanceFrameNumber(std::int32_t step) {
    ForEachUsableState([&](MeshAnimationState& state, AnimationController& controller) {
        controller.AdvanceFrameNumber(&state, step);
    });
    return 1;
}

std::int32_t Mesh::Update(std::int32_t frameMs) {
    UpdateState(frameMs);
    // With the common buffer in use, both steps are left to the caller, since the next mesh would
    // overwrite the result. Otherwise advancing comes last, so a state just enabled is first
    // handed to its controller at frame 0.
    if (!CommonBufferInUse(engine)) {
        UpdateVertexBuffer();
        AdvanceFrameNumber(frameMs);
    }
    return 1;
}
