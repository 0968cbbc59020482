#pragma once
// One drawable part of a model: vertex buffers, triangles, bounds, material, skeleton and the
// animations playing on it.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/math/BoundingBox.h"
#include "commonSrc/math/BoundingSphere.h"
#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/BlendParams.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Node.h"
#include "commonSrc/scene/SkinTables.h"
#include "commonSrc/scene/VertexBuffer.h"

class AnimationController;
class Engine;
class Material;
class Model;

/// Bits of `Mesh::attributeFlags`: which optional arrays the renderer enables.
enum MeshAttribute : std::uint8_t {
    kMeshNormals = 1,
    kMeshTexCoords = 2,
    kMeshColours = 4,
    kMeshAlpha = 8,
    /// The texture scrolls by the mesh's texture steps each time the mesh is drawn.
    kMeshTextureScroll = 0x10,
};

/// One bone record of a skinned model's bone table, as the model reader hands it over.
struct BoneRecord {
    std::int16_t id = 0;
    std::int16_t parentId = 0;
    std::string name;
    std::array<std::int16_t, 2> extras{};
};

/// A drawable mesh. The source buffer holds the data as loaded and animation never changes it;
/// the render buffer is what the renderer draws, rewritten each frame from the source by the
/// active animations. Until `AllocateRenderBuffer` runs, the two are the same buffer.
///
/// The mesh owns its buffers, indices, animation states, skin and coupler tables and skeleton. It
/// borrows its material (owned by the model), its animation controllers (owned by the animation
/// manager) and the engine. Per-frame operations allocate nothing.
class Mesh : public Node {
public:
    /// The empty mesh of a model's mesh array: counts, ids and pointers 0, no current animations,
    /// perspective quality 100.
    Mesh() = default;
    /// A mesh made on its own (the ribbon trail), attached to the engine.
    explicit Mesh(Engine* engine);
    ~Mesh() override;

    [[nodiscard]] std::int32_t GetType() const override { return kNodeTypeMesh; }
    using Node::Update;

    /// Resets the loaded fields to those of `Mesh()`; the buffers, tables and bones are dropped.
    void Initialize();

    // ---- Vertex data ----

    [[nodiscard]] VertexBuffer* sourceBuffer() { return source_.get(); }
    [[nodiscard]] const VertexBuffer* sourceBuffer() const { return source_.get(); }
    /// What is drawn: the mesh's own render buffer, else the source buffer. Null for an empty mesh.
    [[nodiscard]] VertexBuffer* renderBuffer() { return render_ ? render_.get() : source_.get(); }
    [[nodiscard]] const VertexBuffer* renderBuffer() const { return render_ ? render_.get() : source_.get(); }
    [[nodiscard]] bool hasOwnRenderBuffer() const { return render_ != nullptr; }
    /// Gives the mesh the source buffer it draws from (the render buffer follows it until a render
    /// buffer of its own is made).
    void SetSourceBuffer(std::unique_ptr<VertexBuffer> buffer);
    /// Gives the mesh a render buffer of its own, a copy of the source arrays it has, unless the
    /// renderer's common buffer is in use or the mesh has no source buffer. Harmless when it already
    /// has one.
    void AllocateRenderBuffer();
    /// Sets every source normal to the unnormalised sum of the face normals of its triangles.
    /// Needs normals; triangles naming vertices outside the arrays are skipped.
    void CalculateNormals();
    /// Fills the box corners from `boxExtents` in the corner order the culling expects.
    void UpdateBoxCorners();

    // ---- Skeleton ----

    /// Builds the skeleton from the bone table: the first record is the root, every later bone
    /// hangs under the first bone found depth-first whose id is its parent id. A bone whose parent
    /// comes later or is missing stays in the list but belongs to no tree. Replaces any skeleton.
    /// Returns false, and leaves the mesh without bones, for an id outside 0..255.
    bool BuildBoneHierarchy(std::span<const BoneRecord> records);
    /// The bone at a list position (root 0); null outside the list.
    [[nodiscard]] Bone* GetBone(std::int32_t index) const;
    /// Hangs a model or puppet under the bone with `boneId` (depth-first from `start`), taking
    /// ownership; the mesh's update then places it on that bone every frame. Returns false, and
    /// gives the model back through `model` untouched, when no bone has that id.
    bool HangModel(Node* start, std::unique_ptr<Model>& model, std::int32_t boneId);

    // ---- Animation ----

    /// Makes the named animation current for its kind, creating its state on first use (the loop
    /// flag applies only then) or restarting it. Returns 1, or 0 when the animation manager does not
    /// know the file: the current animation of every kind then stays as it was.
    std::int32_t EnableAnimation(std::string_view animationName, bool loop);
    /// The same by the animation's resource id; a new state is named after the mesh.
    std::int32_t EnableAnimation(std::int32_t animationId, bool loop);
    /// Starts a cross-fade from the current bone animation into `animationId`. Returns 1.
    std::int32_t EnableAnimation(std::int32_t animationId, const BlendParams& blend);
    /// Deactivates the first state with that id / name. Returns 1, or 0 when there is none.
    std::int32_t DisableAnimation(std::int32_t animationId);
    std::int32_t DisableAnimation(std::string_view animationName);
    /// Stores the mode for new states and sets it on every current state. Returns 1.
    std::int32_t SetAnimationMode(std::int32_t mode);
    /// Restarts a state: active, not paused or finished, frame 0, time 0.
    static void InitAnimationState(MeshAnimationState& state);
    /// The current state of kind 1 (bone), 2 (vertex) or 4 (pivot); null for another kind or none.
    [[nodiscard]] MeshAnimationState* GetCurrentAnimationState(std::int32_t kind);
    /// Writes the 16.16 weight of the current bone state's blend; nothing without a bone state.
    void SetBlendRatio(Fixed weight);
    /// A bare state for the caller to own; the name is not used.
    [[nodiscard]] static std::unique_ptr<MeshAnimationState> AddAnimation(std::string_view animationName);
    /// A new state filled from this mesh: vertex count, matrix, animation mode, pivot outputs,
    /// bones, render buffer and tables; active.
    [[nodiscard]] std::unique_ptr<MeshAnimationState> CopyAnimationState();
    /// Makes, ahead of play, the states of the next `count` animations first enabled on this mesh,
    /// each with room for a name of `nameLength` characters, so that enabling them then allocates
    /// nothing. The states are the same as those made on demand; beyond them, enabling makes its own.
    void ReserveAnimationStates(std::size_t count, std::size_t nameLength);
    /// Every state ever enabled, in the order of first enabling.
    [[nodiscard]] std::span<const std::unique_ptr<MeshAnimationState>> animationStates() const {
        return states_;
    }

    // ---- Per frame (frame time in ms). All return 1. ----

    /// Lets each current controller decide the end of its animation and pose; places hung models.
    std::int32_t UpdateState(std::int32_t frameMs);
    /// Lets each current controller write this frame's deformation into the render buffer.
    std::int32_t UpdateVertexBuffer();
    /// Advances each current state by `step` (ms in time mode; one frame otherwise).
    std::int32_t AdvanceFrameNumber(std::int32_t step);
    /// UpdateState, then (unless the renderer's common buffer is in use) UpdateVertexBuffer and
    /// AdvanceFrameNumber.
    std::int32_t Update(std::int32_t frameMs);

    void SetMaterialPointer(Material* newMaterial) { material = newMaterial; }
    void SetPerspectiveQuality(std::int32_t quality) { perspectiveQuality = quality; }

    /// A copy of this mesh for another figure: its own vertex data, tables and skeleton (so it may
    /// outlive this mesh), the same material, no animation states, and a render buffer of its own.
    [[nodiscard]] std::unique_ptr<Mesh> Clone() const;

    Engine* engine = nullptr;
    BoundingBox box;                    ///< Corners (x0,y1,z0) (x0,y0,z0) (x1,y0,z0) (x1,y1,z0), then z1.
    std::array<Fixed, 6> boxExtents{};  ///< x0, y0, z0, x1, y1, z1 from the model file.
    BoundingSphere sphere;
    std::vector<std::string> fileStrings;  ///< Strings listed in the mesh record; kept, unused.
    std::vector<std::uint16_t> indices;    ///< Three vertex indices per triangle.
    std::int32_t vertexCount = 0;
    std::int16_t faceCount = 0;
    std::int32_t blendMode = 0;       ///< 0 opaque; any other value draws in the alpha list.
    std::int32_t materialId = 0;      ///< The model material's id; -1 for none of its own.
    Material* material = nullptr;     ///< Borrowed from the model.
    std::int16_t meshId = 0;          ///< Animation files address their tracks to this id.
    std::uint8_t attributeFlags = 0;  ///< `MeshAttribute` bits.
    std::array<Fixed, 3> fileTranslation{};
    std::array<Fixed, 3> fileRotation{};  ///< 16.16 degrees.
    std::array<Fixed, 3> fileScale{};
    Vector3 pivotTranslation;  ///< Written by the pivot animation; applied by the renderer.
    Vector3 pivotRotation;     ///< 16.16 degrees, applied about z, y, then x.
    Vector3 pivotScale{kFixedOne, kFixedOne, kFixedOne};
    /// Texture scrolling (`kMeshTextureScroll`): each draw adds the steps to the offsets, an offset
    /// past 1.0 starting again at its step. 16.16, in units of the stored texture coordinates.
    Fixed textureOffsetU = 0;
    Fixed textureOffsetV = 0;
    Fixed textureStepU = 0;
    Fixed textureStepV = 0;
    bool hasTexCoords = false;
    bool hasColours = false;
    bool hasAlpha = false;
    bool hasNormals = false;
    std::int32_t currentPivot = -1;  ///< Index into the states of each kind's current state.
    std::int32_t currentVertex = -1;
    std::int32_t currentBone = -1;
    AnimationController* pivotController = nullptr;  ///< Borrowed from the animation manager.
    AnimationController* vertexController = nullptr;
    AnimationController* boneController = nullptr;
    std::vector<SkinVertex> skinTable;        ///< One record per vertex of a skinned model, or empty.
    std::vector<CouplerVertex> couplerTable;  ///< One record per vertex from a coupler file, or empty.
    std::vector<Bone*> bones;                 ///< Root first; borrowed from the skeleton the mesh owns.
    std::int32_t boneCount = 0;
    std::uint16_t noCull = 0;               ///< Non-zero: drawn even outside the view.
    std::int32_t perspectiveQuality = 100;  ///< Above 50 asks for nicest perspective correction.
    bool blendingOn = false;
    std::int32_t animationMode = kAnimationModeFrames;  ///< Given to states created from now on.
    std::vector<float> smoothingNormals;  ///< First smoothing array (floats), from the optional block.
    std::vector<float> smoothingVectors;  ///< Second smoothing array.
    std::vector<Model*> hungModels;       ///< Models placed on bones each frame; owned by the bones.

private:
    /// Finds the state for an animation or makes one; returns its index.
    std::int32_t FindOrCreateState(std::string_view animationName, std::int32_t animationId, bool byId,
                                   bool loop);
    /// A bare state: a spare one when there is one left, else a new one.
    [[nodiscard]] std::unique_ptr<MeshAnimationState> TakeBareState();
    /// Fills a bare state as `CopyAnimationState` describes.
    void FillAnimationState(MeshAnimationState& state);
    void MakeCurrent(std::int32_t stateIndex, std::int32_t kind, AnimationController* controller);
    void PlaceHungModels(const MeshAnimationState& state);
    /// Calls `visit(state, controller)` for each kind's current state that is usable: an index
    /// naming a state, the state active, and a controller for the kind; bone, pivot, vertex.
    template <typename Visit>
    void ForEachUsableState(Visit&& visit);

    std::unique_ptr<VertexBuffer> source_;
    std::unique_ptr<VertexBuffer> render_;
    std::vector<std::unique_ptr<MeshAnimationState>> states_;
    std::vector<std::unique_ptr<MeshAnimationState>> spareStates_;  ///< Bare states made in advance.
    std::unique_ptr<Bone> rootBone_;                                ///< Owns the skeleton tree.
    std::vector<std::unique_ptr<Bone>> detachedBones_;              ///< Bones whose parent was not found.
};
