#pragma once
// A scene node made of the meshes and materials of one .m3d model file.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/M3dReader.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Node.h"

class Engine;
class LogManager;
class ResourceManager;

/// A model: meshes and materials read from a .m3d file, placed by its translation, yaw, pitch,
/// roll and scale, and updated once a frame. The model owns its meshes and materials and holds a
/// texture-cache reference for each material's texture, given back when it is destroyed or loads
/// another file. Animation controllers that its file names stay with the animation manager.
///
/// Loading is all or nothing: a file that cannot be read or parsed leaves the model as it was
/// (empty after construction), registers no animation and loads no texture, and the loader
/// returns 0. An empty model draws, updates and answers every query harmlessly.
class Model : public Node {
public:
    explicit Model(Engine* engine);
    ~Model() override;

    [[nodiscard]] std::int32_t GetType() const override { return kNodeTypeModel; }
    /// Attaches the engine (and its resource and log managers).
    void SetEngine(Engine* engine);

    // ---- Loading ----

    /// Loads the named .m3d resource. Returns 1 on success, 0 when the resource is missing or not
    /// a model this reader accepts (the reason goes to the log).
    std::int32_t LoadModel(std::string_view fileName);
    /// The same by resource id, which the model keeps.
    std::int32_t LoadModel(std::int32_t resourceId);
    /// Parses a file image. Returns 1 on success, 0 (model unchanged) otherwise.
    std::int32_t LoadModel(std::span<const std::uint8_t> file);
    /// Binds the first mesh's vertices to up to four bones each from a .bvc resource. Returns
    /// false, and leaves the model as it was, for a missing file, one whose vertex count differs
    /// from the first mesh's, or a malformed one.
    bool AddVertexBoneCouplerFile(std::string_view fileName);
    /// The same from a file image.
    bool AddVertexBoneCouplerData(std::span<const std::uint8_t> file);
    /// Reads an optional smoothing-group block at `position` (no game file carries one): per-vertex
    /// group lists give 0 and store nothing; the other layout fills the meshes' smoothing arrays
    /// and gives 1. `position` ends behind what was read.
    std::int32_t ReadVertexSmoothingGroupInfo(std::span<const std::uint8_t> file, std::int32_t& position);

    [[nodiscard]] std::uint32_t meshCount() const { return static_cast<std::uint32_t>(meshes_.size()); }
    /// The mesh at an index; null outside 0..meshCount()-1.
    [[nodiscard]] Mesh* GetMesh(std::int32_t index) const;
    [[nodiscard]] std::span<const std::unique_ptr<Mesh>> meshes() const { return meshes_; }
    [[nodiscard]] std::uint32_t materialCount() const {
        return static_cast<std::uint32_t>(materials_.size());
    }
    [[nodiscard]] Material* GetMaterial(std::int32_t index);
    [[nodiscard]] std::span<Material> materials() { return materials_; }

    // ---- Placement (16.16; rotations in degrees) ----

    virtual void SetRotation(Fixed newYaw, Fixed newPitch, Fixed newRoll);
    virtual void SetRelativeRotation(Fixed dYaw, Fixed dPitch, Fixed dRoll);
    virtual void SetTranslation(Vector3 position);
    virtual void SetTranslation(Fixed x, Fixed y, Fixed z);
    virtual void SetRelativeTranslation(Vector3 delta);
    virtual void SetRelativeTranslation(Fixed dx, Fixed dy, Fixed dz);

    // ---- Per frame (frame time in ms). All return 1. ----

    /// Rebuilds the model matrix from translation, pitch/yaw/roll and scale; with `shareMatrix`
    /// hands it to every mesh; then runs each mesh's `Update`.
    std::int32_t Update(std::int32_t frameMs, bool shareMatrix) override;
    /// The same, running each mesh's `UpdateState` only.
    virtual std::int32_t UpdateState(std::int32_t frameMs, bool shareMatrix);
    virtual std::int32_t UpdateVertexBuffer();
    /// Each mesh's `AdvanceFrameNumber(-1)`.
    virtual std::int32_t AdvanceFrameNumber();

    // ---- Animation on every mesh ----

    std::int32_t EnableAnimation(std::string_view animationName);
    std::int32_t EnableAnimation(std::int32_t animationId);
    std::int32_t SetAnimationMode(std::int32_t mode);
    std::int32_t SetPerspectiveQuality(std::int32_t quality);
    std::int32_t SetBlendRatio(Fixed weight);
    [[nodiscard]] bool IsAnimationBlendingOn() const;

    // ---- The current animation of one kind (2 vertex, 4 pivot, anything else bone) on one mesh.
    // A mesh index outside the model or a mesh without that state gives the "none" answer. ----

    /// Duration in ms from the state's frame count and frame rate; 0 without a frame rate.
    [[nodiscard]] std::int32_t GetTotalTime(std::int32_t kind, std::int32_t meshIndex) const;
    /// Accumulated time of the mesh's current bone state, whatever the kind.
    [[nodiscard]] std::int32_t GetAccumTime(std::int32_t kind, std::int32_t meshIndex) const;
    [[nodiscard]] std::int32_t GetCurrentAccumTime(std::int32_t kind, std::int32_t meshIndex) const;
    [[nodiscard]] std::int32_t GetCurrentAnimId(std::int32_t kind, std::int32_t meshIndex) const;
    [[nodiscard]] bool IsAnimOver(std::int32_t kind, std::int32_t meshIndex) const;
    [[nodiscard]] std::int32_t GetTotalFrames(std::int32_t kind, std::int32_t meshIndex) const;
    [[nodiscard]] std::int32_t GetCurrentFrameNumber(std::int32_t kind, std::int32_t meshIndex) const;
    /// The clip's file name, empty without one; valid until the clip changes or the model goes.
    [[nodiscard]] std::string_view GetCurrentAnimName(std::int32_t kind, std::int32_t meshIndex) const;
    std::int32_t SetLooping(std::int32_t kind, std::int32_t meshIndex, bool loop);
    std::int32_t ToggleLooping(std::int32_t kind, std::int32_t meshIndex);
    std::int32_t Pause(std::int32_t kind, std::int32_t meshIndex);
    std::int32_t Resume(std::int32_t kind, std::int32_t meshIndex);
    /// Returns 0 without a state.
    std::int32_t SetCurrentFrameNumber(std::int32_t kind, std::int32_t frame, std::int32_t meshIndex);
    /// Current frame + 1 unless paused; the count is not used. Returns 0 without a state.
    std::int32_t AdvanceFrameNumber(std::int32_t kind, std::int32_t unusedCount, std::int32_t meshIndex);
    // On every mesh that has the state (others are skipped). Return 1.
    std::int32_t SetLooping(std::int32_t kind, bool loop);
    std::int32_t ToggleLooping(std::int32_t kind);
    std::int32_t SetCurrentAccumTime(std::int32_t kind, std::int32_t ms);
    std::int32_t SetCurrentFrameNumber(std::int32_t kind, std::int32_t frame);
    /// On every mesh with that name; returns 0 at the first such mesh without the state.
    std::int32_t SetCurrentFrameNumber(std::int32_t kind, std::int32_t frame, std::string_view meshName);

    // ---- Sphere mapping ----

    std::int32_t EnableSphereMapping(bool on);
    /// With sphere mapping on, rewrites the texture coordinates of meshes with normals from their
    /// normals turned by the current camera's view and the given angles (16.16 degrees).
    void UpdateSphericalCoord(Fixed ax, Fixed ay, Fixed az);

    Engine* engine = nullptr;
    ResourceManager* resourceManager = nullptr;
    LogManager* logManager = nullptr;
    std::int32_t resourceId = 0;
    Fixed yaw = 0;  ///< 16.16 degrees; the node's rotation field is not used by models.
    Fixed pitch = 0;
    Fixed roll = 0;
    std::int32_t positionShift = 0;  ///< Left shift of every vertex coordinate read; always 0.
    std::uint8_t fileFlags = 0;      ///< `kM3dSkinnedFlag` for a skinned model.
    bool empty = false;              ///< A mesh record ended the mesh section with attribute word 0.
    bool sphereMapping = false;
    Vector3 forward{0, 0, kFixedOne};  ///< Facing axes, 16.16.
    Vector3 left{kFixedOne, 0, 0};
    Vector3 up{0, kFixedOne, 0};

protected:
    /// Replaces the meshes and materials with freshly parsed ones and brings them to life:
    /// textures, file-named animations, the skinned mesh's render buffer.
    void Adopt(M3dContents& contents);
    /// Gives back every texture reference and drops meshes and materials.
    void ReleaseContents();
    /// The current state of a kind on a mesh, or null.
    [[nodiscard]] MeshAnimationState* StateOf(std::int32_t kind, std::int32_t meshIndex) const;

    std::vector<Material> materials_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
};
