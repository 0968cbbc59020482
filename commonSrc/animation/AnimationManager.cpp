/*
 * Turns animation files into controllers and keeps them in one vector that the lookups scan from
 * front to back. An add borrows the file's bytes from the resource manager, checks that the name
 * or id is not registered yet, and passes the bytes through `CreateAnimation`, `MakeReader` and
 * `Create` before giving them back. The name or id goes onto the reader before it parses. Bone and
 * camera readers then enter the registry themselves, while pivot and vertex readers hand over the
 * controllers they made and are dropped.
 */
#include "commonSrc/animation/AnimationManager.h"

#include <algorithm>
#include <utility>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/animation/CameraAnimationController.h"
#include "commonSrc/animation/PivotAnimationController.h"
#include "commonSrc/animation/VertexAnimationController.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

// The file's leading tag string tells its kind: its length byte and its first two characters.
constexpr std::size_t kKindBytes = 3;
// These lengths take part in the bone, vertex and pivot tests; a camera file is known by its two
// characters alone, whatever its length byte says.
constexpr std::uint8_t kShortTagLength = 3;
constexpr std::uint8_t kPivotTagLength = 5;

// Shared by the `GetController` forms, so registration order decides between several matches. The
// predicate gets a dereferenced controller, so the registry must hold no null pointers.
template <typename Match>
AnimationController* FindFirst(std::span<const std::unique_ptr<AnimationController>> controllers,
                               Match match) {
    const auto found = std::find_if(controllers.begin(), controllers.end(),
                                    [&](const std::unique_ptr<AnimationController>& c) { return match(*c); });
    return found != controllers.end() ? found->get() : nullptr;
}

// Maps a missing controller to 0, a value that no `AnimationType` uses, so callers can tell "none"
// from a real kind.
std::int32_t KindOf(const AnimationController* controller) {
    return controller != nullptr ? controller->kind : 0;
}

}  // namespace

AnimationManager::AnimationManager(Engine* engine) : engine_(engine) {}

// Destroys the controllers, and with them whatever `GetController` pointers still refer to.
AnimationManager::~AnimationManager() {
    LOGD("Cleaning up");
    controllers_.clear();
}

// After a successful load each way out gives the bytes back exactly once; the early returns before
// that have nothing to give back.
std::int32_t AnimationManager::AddAnimation(std::string_view fileName) {
    LOGD("About to read animation file: %.*s", static_cast<int>(fileName.size()), fileName.data());
    ResourceManager* resources = engine_ != nullptr ? engine_->resourceManager : nullptr;
    if (resources == nullptr) return 0;
    std::uint32_t size = 0;
    // The bytes are asked for before the registry is searched, so even a name that is already
    // registered gets 0 when its entry does not load.
    const std::uint8_t* bytes = resources->LoadResData(fileName, &size);
    if (bytes == nullptr) {
        LOGD("\t>Failed to open file: %.*s", static_cast<int>(fileName.size()), fileName.data());
        return 0;
    }
    LOGD("Anim File open success");
    // The one-key lookup suffices here: a controller of this name counts as loaded whatever its
    // mesh id or kind.
    if (GetController(fileName) != nullptr) {
        LOGD("File Already loaded");
        resources->FreeResData(fileName);
        return 1;
    }
    LOGD("Adding for first time");
    const std::int32_t result = CreateAnimation(fileName, std::span(bytes, size));
    if (result != 0) LOGD("File loaded");
    // This must follow `CreateAnimation`, whose span points straight into these bytes.
    resources->FreeResData(fileName);
    return result;
}

std::int32_t AnimationManager::AddAnimation(std::int32_t resourceId) {
    ResourceManager* resources = engine_ != nullptr ? engine_->resourceManager : nullptr;
    if (resources == nullptr) return 0;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = resources->LoadResData(resourceId, &size);
    if (bytes == nullptr) {
        // `engine_` needs no null test here, because `resources` could only be non-null by coming
        // from it.
        if (engine_->logManager != nullptr) engine_->logManager->Log("\t> ERROR: Failed to open file!\n");
        return 0;
    }
    if (GetController(resourceId) != nullptr) {
        resources->FreeResData(resourceId);
        return 1;
    }
    const std::int32_t result = CreateAnimation(resourceId, std::span(bytes, size));
    resources->FreeResData(resourceId);
    return result;
}

// Picks the class only; nothing is parsed yet, and the caller still has to set the name or id.
std::unique_ptr<AnimationController> AnimationManager::MakeReader(std::span<const std::uint8_t> file) const {
    // Guards the three reads below; an empty or tiny file counts as unknown.
    if (file.size() < kKindBytes) return nullptr;
    const std::uint8_t length = file[0];
    const std::uint8_t first = file[1];
    const std::uint8_t second = file[2];
    std::unique_ptr<AnimationController> reader;
    // The order of the tests matters. A file starting with 3, 'a', '3' meets both this test and
    // the next, and has to come out as bone; 3, 'a', 'n' fails here and becomes vertex, and 3,
    // 'c', 'a' falls through to camera.
    if (length == kShortTagLength && second == '3') {
        LOGD("this is bone anim");
        reader = std::make_unique<BoneAnimationController>(engine_);
        reader->kind = kAnimationBone;
    } else if (length == kShortTagLength && first == 'a') {
        LOGD("this is vertex anim");
        reader = std::make_unique<VertexAnimationController>(engine_);
        reader->kind = kAnimationVertex;
    } else if (length == kPivotTagLength && first == 'p') {
        LOGD("this is pivot anim");
        reader = std::make_unique<PivotAnimationController>(engine_);
        reader->kind = kAnimationPivot;
        // The object's address, cut to 32 bits, only tells one reader from another in the log.
        LOGD("PivotAnimationController object created [0x%x]",
             static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(reader.get())));
    } else if (first == 'c' && second == 'a') {
        LOGD("this is camera anim");
        reader = std::make_unique<CameraAnimationController>(engine_);
        reader->kind = kAnimationCamera;
    }
    // Still null when no test matched, which `CreateAnimation` turns into 0.
    return reader;
}

// Takes the reader over: when the load fails it is destroyed on return, and the registry stays as
// it was. The log then gets one line made of the name, a colon and the reader's error.
std::int32_t AnimationManager::Create(std::unique_ptr<AnimationController> reader,
                                      std::span<const std::uint8_t> file) {
    LOGD("loading actual data");
    if (reader->LoadAnimation(file) == 0) {
        if (engine_ != nullptr && engine_->logManager != nullptr) {
            engine_->logManager->Log(reader->name);
            engine_->logManager->Log(": ");
            engine_->logManager->Log(reader->loadError);
            engine_->logManager->Log('\n');
        }
        return 0;
    }
    // Read after the load, since a reader may set its kind from the file, as the bone reader does.
    const bool perMesh = reader->kind == kAnimationVertex || reader->kind == kAnimationPivot;
    if (!perMesh) {
        controllers_.push_back(std::move(reader));
        return 1;
    }
    // The reader served only to parse. Its mesh controllers are moved in one by one in the order
    // it gives them, which becomes their lookup order.
    for (std::unique_ptr<AnimationController>& made : reader->TakeMeshControllers())
        controllers_.push_back(std::move(made));
    return 1;
}

// Makes no check for duplicates; that is `AddAnimation`'s part. Called twice with one name, it
// appends a second set behind the first, and the lookups keep finding the first.
std::int32_t AnimationManager::CreateAnimation(std::string_view fileName,
                                               std::span<const std::uint8_t> file) {
    // The empty test keeps the log line from reading a byte that is not there.
    LOGD("Parsing anim data (0x%x)", file.empty() ? 0u : unsigned{file[0]});
    std::unique_ptr<AnimationController> reader = MakeReader(file);
    if (reader == nullptr) return 0;
    // Has to be set before `Create`, which writes the name to the log when the load fails.
    reader->name.assign(fileName);
    LOGD("object initialized with identifiers");
    return Create(std::move(reader), file);
}

std::int32_t AnimationManager::CreateAnimation(std::int32_t resourceId, std::span<const std::uint8_t> file) {
    std::unique_ptr<AnimationController> reader = MakeReader(file);
    if (reader == nullptr) return 0;
    reader->id = resourceId;
    return Create(std::move(reader), file);
}

AnimationController* AnimationManager::GetController(std::string_view fileName) const {
    return FindFirst(controllers_, [&](const AnimationController& c) { return c.name == fileName; });
}

AnimationController* AnimationManager::GetController(std::int32_t resourceId) const {
    return FindFirst(controllers_, [&](const AnimationController& c) { return c.id == resourceId; });
}

// With meshes 4 and 7 registered in that order under one name, asking for 7 gives its own
// controller, while asking for 9 gives that of mesh 4. A caller that needs an exact match must
// check `meshId` on the result.
AnimationController* AnimationManager::GetController(std::string_view fileName, std::int32_t meshId) const {
    AnimationController* exact = FindFirst(
        controllers_, [&](const AnimationController& c) { return c.name == fileName && c.meshId == meshId; });
    return exact != nullptr ? exact : GetController(fileName);
}

AnimationController* AnimationManager::GetController(std::int32_t resourceId, std::int32_t meshId) const {
    AnimationController* exact = FindFirst(
        controllers_, [&](const AnimationController& c) { return c.id == resourceId && c.meshId == meshId; });
    return exact != nullptr ? exact : GetController(resourceId);
}

// Unlike the two-key form this has no fallback: a wrong mesh id or kind gives null.
AnimationController* AnimationManager::GetController(std::string_view fileName, std::int32_t meshId,
                                                     std::int32_t kind) const {
    return FindFirst(controllers_, [&](const AnimationController& c) {
        return c.name == fileName && c.meshId == meshId && c.kind == kind;
    });
}

AnimationController* AnimationManager::GetController(std::int32_t resourceId, std::int32_t meshId,
                                                     std::int32_t kind) const {
    return FindFirst(controllers_, [&](const AnimationController& c) {
        return c.id == resourceId && c.meshId == meshId && c.kind == kind;
    });
}

std::int32_t AnimationManager::GetAnimationType(std::string_view fileName) const {
    return KindOf(GetController(fileName));
}

std::int32_t AnimationManager::GetAnimationType(std::int32_t resourceId) const {
    return KindOf(GetController(resourceId));
}

// Inherits the fallback of the two-key lookup, so the kind may be that of another mesh's
// controller of the same file.
std::int32_t AnimationManager::GetAnimationType(std::string_view fileName, std::int32_t meshId) const {
    return KindOf(GetController(fileName, meshId));
}

std::int32_t AnimationManager::GetAnimationType(std::int32_t resourceId, std::int32_t meshId) const {
    return KindOf(GetController(resourceId, meshId));
}

// Erasing destroys the controller, so pointers borrowed from `GetController` must be dropped
// first. A pivot or vertex file may have one controller per mesh, and each call takes away one;
// repeat until 0 to clear the whole file.
std::int32_t AnimationManager::RemoveAnimation(std::string_view fileName) {
    const auto found =
        std::find_if(controllers_.begin(), controllers_.end(),
                     [&](const std::unique_ptr<AnimationController>& c) { return c->name == fileName; });
    if (found == controllers_.end()) return 0;
    controllers_.erase(found);
    return 1;
}

std::int32_t AnimationManager::RemoveAnimation(std::int32_t resourceId) {
    const auto found =
        std::find_if(controllers_.begin(), controllers_.end(),
                     [&](const std::unique_ptr<AnimationController>& c) { return c->id == resourceId; });
    if (found == controllers_.end()) return 0;
    controllers_.erase(found);
    return 1;
}
