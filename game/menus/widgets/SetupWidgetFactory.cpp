#include "game/menus/widgets/SetupWidgetFactory.h"

#include "game/menus/widgets/CarouselState.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/Toggle.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

/// The common data's widgets all write with font 2.
constexpr unsigned char kSetupFont = 2;

ForeignOwner<CNewMenu> MakeSelector(ICommonModuleDataBase& data, const ScrollerSpec& spec) {
    ForeignOwner<CNewMenu> selector(new CNewMenu, PlainDelete<CNewMenu>());
    selector->Init(data.engine, &data, data.GetFont(kSetupFont), spec.itemCount,
                   Vector3{FromWhole(spec.x), FromWhole(spec.y), 0}, spec.spacing, spec.itemWidth,
                   spec.itemHeight, spec.xFrom, spec.xTo, spec.yFrom, spec.yTo, spec.kind, spec.further[0],
                   spec.further[1], spec.further[2]);
    return selector;
}

ForeignOwner<CButton> MakeToggle(ICommonModuleDataBase& data, const ButtonSpec& spec) {
    ForeignOwner<CButton> toggle(new CButton, PlainDelete<CButton>());
    toggle->Init(data.engine, data.GetFont(kSetupFont), Vector3{FromWhole(spec.x), FromWhole(spec.y), 0},
                 spec.width, spec.height, spec.flag);
    return toggle;
}

}  // namespace

SetupWidgetMaker MenuSetupWidgetMaker() { return SetupWidgetMaker{&MakeSelector, &MakeToggle}; }
