/*
 * Turns the layouts of the set-up widgets into ready widgets. `MenuSetupWidgetMaker` hands out two
 * plain functions; each makes a widget, runs its `Init` with the common data's engine and font,
 * and passes ownership on together with the deleter.
 */
#include "game/menus/widgets/SetupWidgetFactory.h"

#include "game/menus/widgets/CarouselState.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/Toggle.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

/// The common data's widgets all write with font 2.
constexpr unsigned char kSetupFont = 2;

// The position is turned into fixed point here, but `spacing` stays in whole pixels because
// `CNewMenu::Init` converts it. The three `further` values are, in order, the vertical setting,
// the excluded index and the initial index.
ForeignOwner<CNewMenu> MakeSelector(ICommonModuleDataBase& data, const ScrollerSpec& layout) {
    ForeignOwner<CNewMenu> selector(new CNewMenu, PlainDelete<CNewMenu>());
    selector->Init(data.engine, &data, data.GetFont(kSetupFont), layout.itemCount,
                   Vector3{FromWhole(layout.x), FromWhole(layout.y), 0}, layout.spacing, layout.itemWidth,
                   layout.itemHeight, layout.xFrom, layout.xTo, layout.yFrom, layout.yTo, layout.kind,
                   layout.further[0], layout.further[1], layout.further[2]);
    return selector;
}

ForeignOwner<CButton> MakeToggle(ICommonModuleDataBase& data, const ButtonSpec& layout) {
    ForeignOwner<CButton> toggle(new CButton, PlainDelete<CButton>());
    toggle->Init(data.engine, data.GetFont(kSetupFont), Vector3{FromWhole(layout.x), FromWhole(layout.y), 0},
                 layout.width, layout.height, layout.flag);
    return toggle;
}

}  // namespace

SetupWidgetMaker MenuSetupWidgetMaker() { return SetupWidgetMaker{&MakeSelector, &MakeToggle}; }
