/*
 * Defines the constructor and destructor here, where the widget headers are included, because
 * deleting through unique_ptr needs complete types.
 */
#include "game/menus/MenuContent.h"

#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/menus/widgets/Toggle.h"

MenuContent::MenuContent() = default;

MenuContent::~MenuContent() = default;

void ManagedImage::Load(C2DImageManager* manager, const char* name) {
    Reset();
    if (manager == nullptr) {
        return;
    }
    manager_ = manager;
    image_ = manager->Get2DImage();
    if (image_ != nullptr) {
        image_->LoadImage(name, 0);
    }
}

bool ManagedImage::Reset() {
    if (image_ == nullptr) {
        return false;
    }
    // No null check is needed: Load stores a non-null manager before it can set image_.
    manager_->Free2DImage(image_);
    image_ = nullptr;
    return true;
}
