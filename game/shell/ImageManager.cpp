/*
 * Keeps two lists per group, picture names and the images made from them, and hands out ids that
 * encode group and position. A name is registered first, a group load then makes an image for it
 * through the engine's 2D image manager, and a lookup splits the id again to find that image.
 * Unloading empties both lists, so positions start again at 0 with the next registration.
 */
#include "game/shell/ImageManager.h"

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"

ImageManager::ImageManager(Engine* engineIn) : engine_(engineIn) {}

ImageManager::~ImageManager() {
    for (Group& group : groups_) {
        FreeImages(group);
    }
}

std::int32_t ImageManager::AddNewImage(const char* name, ImageState group) {
    if (!IsGroup(group) || name == nullptr) {
        return kNoImageId;
    }
    std::vector<const char*>& names = groups_[static_cast<std::size_t>(group)].names;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        // The third name of group 7 has position 2, so its id is 7 * 1000 + 2 = 7002.
        return group * kImageIdsPerGroup + static_cast<std::int32_t>(found - names.begin());
    }
    // Position 999 is the last one allowed. In group 1, position 1000 would give 1 * 1000 + 1000 =
    // 2000, which is the first id of group 2.
    if (names.size() >= static_cast<std::size_t>(kImageIdsPerGroup)) {
        return kNoImageId;
    }
    LOGD("Adding a new IMAGE Element\n");
    names.push_back(name);
    return group * kImageIdsPerGroup + static_cast<std::int32_t>(names.size() - 1);
}

void ImageManager::LoadName(Group& group, const char* name) {
    C2DImageManager* factory = engine_ != nullptr ? engine_->imageManager2D : nullptr;
    C2DImage* image = factory != nullptr ? factory->Get2DImage() : nullptr;
    if (image != nullptr) {
        image->LoadImage(name, 0);
    }
    // The slot is kept even without an image, so that later ids still find their own.
    group.images.push_back(image);
}

void ImageManager::LoadImageGroups(ImageState group) {
    if (!IsGroup(group)) {
        return;
    }
    Group& entry = groups_[static_cast<std::size_t>(group)];
    // Loading appends to the image list, so running this loop again would add a second image for
    // each name.
    if (entry.loaded) {
        return;
    }
    for (const char* name : entry.names) {
        LoadName(entry, name);
    }
    entry.loaded = true;
}

void ImageManager::LoadImageGroups(ImageState group, std::uint8_t from, std::uint8_t to) {
    if (!IsGroup(group)) {
        return;
    }
    Group& entry = groups_[static_cast<std::size_t>(group)];
    // With 40 names, a `to` of 200 is cut to 40. A `from` at or beyond the end loads nothing, yet
    // the group still counts as loaded.
    const std::size_t end = std::min<std::size_t>(to, entry.names.size());
    for (std::size_t i = from; i < end; ++i) {
        LoadName(entry, entry.names[i]);
    }
    entry.loaded = true;
}

void ImageManager::LoadImageGroups(ImageState /*group*/, float /*from*/, float /*to*/, Game* /*game*/) {}

void ImageManager::FreeImages(Group& group) {
    C2DImageManager* factory = engine_ != nullptr ? engine_->imageManager2D : nullptr;
    for (C2DImage* image : group.images) {
        if (factory != nullptr) {
            factory->Free2DImage(image);
        } else {
            delete image;
        }
    }
    group.images.clear();
}

void ImageManager::UnloadImageGroups(ImageState group) {
    if (!IsGroup(group)) {
        return;
    }
    Group& entry = groups_[static_cast<std::size_t>(group)];
    if (!entry.loaded) {
        return;
    }
    entry.loaded = false;
    FreeImages(entry);
    entry.names.clear();
}

C2DImage* ImageManager::GetImageAt(std::int32_t id) const {
    // Integer division truncates towards zero, so -1 / 1000 is 0 and kNoImageId would otherwise
    // pass as an id of group 0.
    if (id < 0) {
        return nullptr;
    }
    const std::int32_t group = id / kImageIdsPerGroup;
    const std::int32_t index = id % kImageIdsPerGroup;
    if (!IsGroup(group)) {
        return nullptr;
    }
    const Group& entry = groups_[static_cast<std::size_t>(group)];
    // Also covers a name that is registered but not loaded yet: its id is valid, but no image
    // stands at that position.
    if (static_cast<std::size_t>(index) >= entry.images.size()) {
        return nullptr;
    }
    return entry.images[static_cast<std::size_t>(index)];
}

bool ImageManager::IsGroupLoaded(ImageState group) const {
    return IsGroup(group) && groups_[static_cast<std::size_t>(group)].loaded;
}

const std::vector<const char*>& ImageManager::RegisteredNames(ImageState group) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::vector<const char*> kNone;
    return IsGroup(group) ? groups_[static_cast<std::size_t>(group)].names : kNone;
}

std::size_t ImageManager::LoadedCount(ImageState group) const {
    return IsGroup(group) ? groups_[static_cast<std::size_t>(group)].images.size() : 0;
}
