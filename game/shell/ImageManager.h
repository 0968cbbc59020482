#pragma once
// The game's screen pictures, registered by name in groups and loaded and unloaded a group at a
// time.

#include <array>
#include <cstdint>
#include <vector>

class C2DImage;
class Engine;
class Game;

/// An image group, 0 to 10. The menus use group 1 and the match group 7.
enum ImageState : std::int32_t {
    kImageGroupMenu = 1,
    kImageGroupMatch = 7,
};

/// The number of image groups.
inline constexpr std::int32_t kImageGroupCount = 11;
/// Image ids are group x kImageIdsPerGroup + the name's position in its group.
inline constexpr std::int32_t kImageIdsPerGroup = 1000;
/// What `AddNewImage` answers for a group outside 0 to 10, a null name or a full group.
inline constexpr std::int32_t kNoImageId = -1;

/// The registry of screen pictures: names are registered into a group, which is then loaded (each
/// name becomes a 2D image of the engine's 2D image manager) and later unloaded as a whole, names and
/// images together, so that it must be registered again before its next load. Ids fit 16 bits.
/// Registered names are borrowed (normally string literals) and must outlive their group.
///
/// Ids and groups are checked: `GetImageAt` answers null for an id whose group or image does not
/// exist, and operations on a group outside 0 to 10 do nothing. A picture whose file is missing still
/// takes its slot (an image of size 0 that draws nothing). Images still loaded when the manager is
/// destroyed are given back to the engine's 2D image manager, which must still exist then.
class ImageManager {
public:
    /// Keeps the engine (borrowed); every group empty and unloaded.
    explicit ImageManager(Engine* engineIn);
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;
    ~ImageManager();

    /// The id of `name` in `group`: its old id when the group already holds this very pointer (equal
    /// text elsewhere is another name), else a new entry at the end. Loads nothing.
    std::int32_t AddNewImage(const char* name, ImageState group);
    /// Loads every registered name of the group, in order, unless the group is loaded already.
    void LoadImageGroups(ImageState group);
    /// Loads the names at positions `from` to `to` - 1 (cut to the names registered), whether or not
    /// the group is loaded, then marks it loaded.
    void LoadImageGroups(ImageState group, std::uint8_t from, std::uint8_t to);
    /// Does nothing.
    void LoadImageGroups(ImageState group, float from, float to, Game* game);
    /// Gives back every image of a loaded group and forgets its names; an unloaded group stays as it is.
    void UnloadImageGroups(ImageState group);
    /// The image of an id, or null.
    [[nodiscard]] C2DImage* GetImageAt(std::int32_t id) const;

    [[nodiscard]] bool IsGroupLoaded(ImageState group) const;
    /// The names registered in a group (empty for a group outside 0 to 10).
    [[nodiscard]] const std::vector<const char*>& RegisteredNames(ImageState group) const;
    /// The number of images loaded in a group.
    [[nodiscard]] std::size_t LoadedCount(ImageState group) const;

private:
    struct Group {
        std::vector<C2DImage*> images;  ///< Owned, given back through the engine's 2D image manager.
        std::vector<const char*> names;
        bool loaded = false;
    };

    [[nodiscard]] static bool IsGroup(std::int32_t group) { return group >= 0 && group < kImageGroupCount; }
    void LoadName(Group& group, const char* name);
    void FreeImages(Group& group);

    std::array<Group, kImageGroupCount> groups_{};
    Engine* engine_ = nullptr;
};
