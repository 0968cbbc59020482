/*
 * Runs the front end as a table of pages, where one page at a time owns the update and both render
 * passes. A page only asks for a successor; the next update makes the switch, sets the new page up
 * through `ResetMenuPage` and then runs it in that same update. The 3D pass begins the frame and
 * the 2D pass ends it, so they have to run in that order. While the game suspends updates, the 2D
 * pass draws the page slide in place of the page.
 */
#include "game/menus/Menu.h"

#include <GLES/gl.h>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/MatchSetUp.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/PageSetup.h"
#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

// Compared with the engine's device id; any other id counts as not large.
constexpr unsigned kLayoutLarge = 0;

// Where the entry puts the engine's camera: raw 16.16 values and absolute angles of 0.
constexpr Fixed kCameraX = 0;
// Raw values, not whole units: 82 stands for 82/65536, about 0.00125.
constexpr Fixed kCameraY = 82;
constexpr Fixed kCameraZ = -126;

/// The animation that every entry registers.
constexpr const char* kLogoAnimation = "brisval_logo.piv";

/// The two arrows that the entry cuts from the sheet (they lie outside the small sheet and are
/// never drawn).
constexpr SpriteRect kArrowA = menu_sprites::large::kArrowA;
constexpr SpriteRect kArrowB = menu_sprites::large::kArrowB;

/// The team selection page uses the first two scrollers.
constexpr std::int32_t kTeamScrollers = 2;

/// The large layout's screen, over which `Render_Iphone_4g_MenuHud` lays the overlay.
constexpr Fixed kLargeScreenWidth = 1024 * kFixedOne;
// In 16.16 the larger side, 1024, becomes 67,108,864, which still fits a signed 32-bit value.
constexpr Fixed kLargeScreenHeight = 768 * kFixedOne;

std::unique_ptr<Quad> WhiteQuad(Engine* engine) {
    auto quad = std::make_unique<Quad>(engine);
    quad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    return quad;
}

// The cut is handed over as left, top, right and bottom edges in 16.16, not as a position and a
// size. The sheet is loaded before the cut is set.
std::unique_ptr<Quad> SheetQuad(Engine* engine, SpriteRect cut) {
    auto quad = WhiteQuad(engine);
    quad->Load(pictures::kMenuSheet.name);
    quad->SetSubImage(cut.x * kFixedOne, cut.y * kFixedOne, cut.Right() * kFixedOne,
                      cut.Bottom() * kFixedOne);
    return quad;
}

// Entries are placed by page id, so the order of these assignments does not matter. An id without
// an assignment keeps null members, which is why the update and render passes test each function
// before calling it. A new page needs its entry here, or it would switch in and then neither
// update nor draw.
constexpr std::array<CMenu::Page, kMenuPageCount> MakePageTable() {
    std::array<CMenu::Page, kMenuPageCount> table{};
    table[kPageLoading] = {&CMenu::MenuLoadingPageUpdate, &CMenu::MenuLoadingPageRender,
                           &CMenu::MenuLoadingPageRender2d};
    table[kPageMainMenu] = {&CMenu::MainMenuPageUpdate, &CMenu::MainMenuPageRender,
                            &CMenu::MainMenuPageRender2d};
    table[kPageTeamSelection] = {&CMenu::TeamSelectionPageUpdate, &CMenu::TeamSelectionPageRender,
                                 &CMenu::TeamSelectionPageRender2d};
    table[kPageCupGroupStandings] = {&CMenu::TournamentGroupStandingsPageUpdate,
                                     &CMenu::TournamentGroupStandingsPageRender,
                                     &CMenu::TournamentGroupStandingsPageRender2d};
    table[kPageNameEntry] = {&CMenu::NameEntryPageUpdate, &CMenu::NameEntryPageRender,
                             &CMenu::NameEntryPageRender2d};
    table[kPagePassAndPlayTeams] = {&CMenu::PTeamSelectionPageUpdate, &CMenu::PTeamSelectionPageRender,
                                    &CMenu::PTeamSelectionPageRender2d};
    table[kPageCupSemiFinal] = {&CMenu::TournamentSemiFinalPageUpdate, &CMenu::TournamentSemiFinalPageRender,
                                &CMenu::TournamentSemiFinalPageRender2d};
    table[kPageCupFinal] = {&CMenu::TournamentFinalPageUpdate, &CMenu::TournamentFinalPageRender,
                            &CMenu::TournamentFinalPageRender2d};
    table[kPageCupQuarterFinal] = {&CMenu::TournamentQFPageUpdate, &CMenu::TournamentQFPageRender,
                                   &CMenu::TournamentQFPageRender2d};
    table[kPageTestSeriesStart] = {&CMenu::TestSeriesStartUpdate, &CMenu::TestSeriesStartRender,
                                   &CMenu::TestSeriesStartRender2d};
    table[kPageGameModes] = {&CMenu::GameModesPageUpdate, &CMenu::GameModesPageRender,
                             &CMenu::GameModesPageRender2d};
    table[kPageMatchSettings] = {&CMenu::MatchSettignsPageUpdate, &CMenu::MatchSettignsPageRender,
                                 &CMenu::MatchSettignsPageRender2d};
    table[kPageOptions] = {&CMenu::OptionPageUpdate, &CMenu::OptionPageRender, &CMenu::OptionPageRender2d};
    table[kPageSoundQuestion] = {&CMenu::SoundEnablePageUpdate, &CMenu::SoundEnablePageRender,
                                 &CMenu::SoundEnablePageRender2d};
    table[kPageCupTeamSelection] = {&CMenu::TournamentTeamSelectionPageUpdate,
                                    &CMenu::TournamentTeamSelectionPageRender,
                                    &CMenu::TournamentTeamSelectionPageRender2d};
    table[kPageCupContinueReset] = {&CMenu::TournamentContinueResetPageUpdate,
                                    &CMenu::TournamentContinueResetPageRender,
                                    &CMenu::TournamentContinueResetPageRender2d};
    table[kPageHighScore] = {&CMenu::HighScorePageUpdate, &CMenu::HighScorePageRender,
                             &CMenu::HighScorepageRender2d};
    table[kPageFacebookMatch] = {&CMenu::FacebookMatchPageUpdate, &CMenu::FacebookMatchPageRender,
                                 &CMenu::FacebookMatchpageRender2d};
    table[kPageTutorialSelection] = {&CMenu::TutorialSelectionPageUpdate, &CMenu::TutorialSelectionPageRender,
                                     &CMenu::TutorialSelectionpageRender2d};
    table[kPageCredits] = {&CMenu::CreditsPageUpdate, &CMenu::CreditsPageRender, &CMenu::CreditspageRender2d};
    table[kPageNewOptions] = {&CMenu::NewOptionsPageUpdate, &CMenu::NewOptionsPageRender,
                              &CMenu::NewOptionsPageRender2d};
    table[kPageTestMatchDescription] = {&CMenu::TestMatchDescPageUpdate, &CMenu::TestMatchDescPageRender,
                                        &CMenu::TestMatchDescPageRender2d};
    table[kPageMatchDescription] = {&CMenu::FormatMatchDescPageUpdate, &CMenu::FormatMatchDescPageRender,
                                    &CMenu::FormatMatchDescPageRender2d};
    return table;
}

}  // namespace

CMenu::CMenu() = default;

// The loading manager receives `this` while the members still exist, since they are destroyed only
// after this body. The common data must therefore outlive the menu.
CMenu::~CMenu() {
    if (commonData != nullptr && commonData->loadingManager != nullptr) {
        commonData->loadingManager->ReleaseLoadingManager(kModuleMenu, this);
    }
}

const std::array<CMenu::Page, kMenuPageCount>& CMenu::PageTable() {
    // One table shared by all callers and built at compile time, so the returned reference stays
    // valid for the whole run.
    static constexpr std::array<Page, kMenuPageCount> kTable = MakePageTable();
    return kTable;
}

// Services.

Game* CMenu::GameObject() const { return commonData != nullptr ? commonData->game : nullptr; }

InputManager* CMenu::Input() const { return engine != nullptr ? engine->inputManager : nullptr; }

bool CMenu::LargeLayout() const { return engine != nullptr && engine->GetDeviceId() == kLayoutLarge; }

int CMenu::ScreenWidth() const {
    return engine != nullptr && engine->renderer != nullptr ? engine->renderer->GetScreenWidth() : 0;
}

// An index past the last image id gives null, just as a missing service does, so callers have a
// single case to test.
C2DImage* CMenu::MenuImage(std::size_t which) const {
    if (commonData == nullptr || commonData->imageManager == nullptr || which >= menuImageIds.size()) {
        return nullptr;
    }
    return commonData->imageManager->GetImageAt(menuImageIds[which]);
}

CFont* CMenu::Font(unsigned char id) const {
    return commonData != nullptr ? commonData->GetFont(id) : nullptr;
}

void CMenu::PressKey(std::uint32_t key) const {
    if (InputManager* input = Input()) {
        input->KeyDown(key, 0);
    }
}

// Without a game object both coordinates read 0, which is the same as a touch in the top-left
// corner.
int CMenu::X() const {
    const Game* game = GameObject();
    return game != nullptr ? game->touchX : 0;
}

int CMenu::Y() const {
    const Game* game = GameObject();
    return game != nullptr ? game->touchY : 0;
}

// Module hooks.

int CMenu::_modSpecific_Initialize(int param, int* /*extra*/) {
    // The module object outlives a single visit, so whatever an earlier entry left in these fields
    // has to be put back by hand. Fields not named here or in the steps below keep their values
    // from the last visit.
    list.buttonRowY = MenuListState::kButtonRowY;
    list.selectedItem = -1;
    pages.pageChangePending = 0;
    pages.currentPage = kPageLoading;
    pages.nextPage = kPageLoading;
    // Only the low byte of the parameter names a page: 0x105 gives 5. That page is not opened
    // here; its first-frame mark is set in advance, while the current page is the loading page.
    const auto entered = static_cast<std::uint32_t>(param) & 0xFFU;
    if (IsMenuPage(entered)) {
        pages.pageFirstFrame[entered] = 1;
    }
    pages.pageFirstFrame[kPageLoading] = 1;
    savedGameHandle = 0;
    navigation.keyHandled = 0;
    navigation.continueHandled = 0;
    content.scrollerState = 0;
    prompt.dialogLeftChosen = 0;
    prompt.dialogRightChosen = 0;
    series = SeriesStartMarks{};
    facebook.showOwnTeam = 0;
    facebook.sheetCounter = 0;
    credits.creditsScrollY = 0;
    credits.creditsFrameCount = 0;
    matchDescription.stadiumIndex = 0;
    help.rulesShown = 0;
    optionPages.optionToggleArmed = 0;
    tutorialPage.hintsTick = 1;
    menuLoadingDone = 0;

    // Has to come after `currentPage` is set, because the texts and navigation bytes are chosen by
    // it.
    ResetMenuPage();
    PlaceCamera();
    if (engine != nullptr && engine->animationManager != nullptr) {
        engine->animationManager->AddAnimation(kLogoAnimation);
    }
    MakeContent();
    if (commonData != nullptr) {
        // The cup's stage flags are left out of this reset, so a cup under way is still known when
        // a match returns here.
        ResetModeSetUp(*commonData);
    }
    cup.groupPageSetUpPending = 0;
    return 0;
}

void CMenu::PlaceCamera() const {
    Camera* camera = engine != nullptr ? engine->currentCamera : nullptr;
    if (camera == nullptr) {
        return;
    }
    camera->SetPosition(kCameraX, kCameraY, kCameraZ);
    camera->SetAbsolutePitch(0);
    camera->SetAbsoluteYaw(0);
    camera->SetAbsoluteRoll(0);
}

void CMenu::MakeContent() {
    // Made anew at every entry; an entry that led into a match without the slide that releases
    // them left the last ones here, and replacing them gives those back.
    content.overlayQuad = WhiteQuad(engine);
    content.arrowQuad1 = SheetQuad(engine, kArrowA);
    content.arrowQuad2 = SheetQuad(engine, kArrowB);
    // Unlike the overlay and arrow quads above, these three are made once and kept across entries,
    // so a later entry finds them as they were last used.
    for (std::unique_ptr<Quad>* quad : {&content.pageQuad1, &content.pageQuad2, &content.pageQuad3}) {
        if (*quad == nullptr) {
            *quad = WhiteQuad(engine);
        }
    }
    MakeSetUpWidgets();
    content.cupMenuImage.Load(engine != nullptr ? engine->imageManager2D : nullptr,
                              pictures::kCupButton.name);
}

int CMenu::_modSpecific_Update(int /*value*/) {
    Game* game = GameObject();
    // The range test protects the table lookup below: `currentPage` never takes a requested id
    // that is not a menu page. A page that requests another during one update still gets its own
    // render passes that frame, and the switch follows at the start of the next update.
    if (pages.pageChangePending != 0 && IsMenuPage(pages.nextPage)) {
        pages.pageChangePending = 0;
        // Taken before `currentPage` is overwritten, otherwise the page just left would be lost.
        pages.previousPage = pages.currentPage;
        pages.currentPage = pages.nextPage;
        pages.pageFirstFrame[pages.currentPage] = 1;
        // Runs before the new page's first update, so that update already finds its texts,
        // navigation targets and cleared selection.
        ResetMenuPage();
        // The touch that changed the page must not act on the new one.
        if (game != nullptr) {
            game->touchPressed = 0;
            game->touchReleased = 0;
        }
    }
    // A missing game object counts as not suspended. A switch requested earlier is still carried
    // out above while updates are suspended; only the page's own update is skipped.
    if (game == nullptr || game->updateSuspended == 0) {
        if (const PageFunction update = PageTable()[pages.currentPage].update) {
            (this->*update)();
        }
    }
    // Keys last for one update only. A key that a page presses through `PressKey` must be acted on
    // within the same update, because it is cleared here, even when the page's update was skipped.
    if (InputManager* input = Input()) {
        input->ResetKeys();
    }
    return 0;
}

void CMenu::_modSpecific_Render3D() {
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    if (renderer == nullptr) {
        return;
    }
    // The matching `EndFrame` is in `_modSpecific_Render2D`. Both passes return early on the same
    // condition, a missing renderer, so a frame is not left half open.
    renderer->BeginFrame();
    glMatrixMode(GL_MODELVIEW);
    // The matrix is cleared first so that nothing from the previous frame remains in it when the
    // camera updates.
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    if (engine->currentCamera != nullptr) {
        engine->currentCamera->Update(0);
    }
    if (const PageFunction render = PageTable()[pages.currentPage].render) {
        (this->*render)();
    }
}

void CMenu::_modSpecific_Render2D() {
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    if (renderer == nullptr) {
        return;
    }
    renderer->Begin2D();
    Game* game = GameObject();
    if (game == nullptr || game->updateSuspended == 0) {
        if (game != nullptr) {
            // Clicks are enabled again on the first frame drawn without a slide, before the page
            // draws.
            game->clicksDisabled = 0;
        }
        if (const PageFunction render2d = PageTable()[pages.currentPage].render2d) {
            (this->*render2d)();
        }
    } else {
        // `AdvanceSlide` works out this frame's step from the slide's counter, the screen width
        // and the stored offset, and `SlidePageLeft` draws with it. The slide is thus moved on by
        // the render pass, not by the update.
        SlidePageLeft(AdvanceSlide(slide.slideCounter, renderer->GetScreenWidth(), slide.slideOffsetRaw));
    }
    renderer->End2D();
    renderer->EndFrame();
}

int CMenu::GetSelfID() { return kModuleMenu; }

// Nothing is handed over at a module switch; the match set-up travels in the common data instead.
std::unique_ptr<IChangeModuleParams> CMenu::RetrieveChangeParamsFor(int /*newId*/) { return nullptr; }

int CMenu::PutChangeParams(int /*oldId*/, IChangeModuleParams* /*params*/) { return 0; }

// The page machine.

void CMenu::ResetMenuPage() {
    // The defaults come before the switch: no item selected and no scroller in use. A page that
    // needs scrollers has to raise the count in its own case, as team selection does.
    list.selectedItem = -1;
    content.activeScrollerCount = 0;
    CopyPageChangeData(pages.currentPage);
    ApplyPageTexts(pages.currentPage, texts, list);
    switch (pages.currentPage) {
        case kPageTeamSelection:
            content.activeScrollerCount = kTeamScrollers;
            PrepareTeamScrollers();
            content.scrollerState = 0;
            list.settingsVenueIndex = 0;
            list.settingsOversIndex = 0;
            list.settingsDifficultyIndex = 0;
            break;
        // The venue index is not reset here, unlike on the team selection page.
        case kPageCupTeamSelection:
            list.settingsOversIndex = 0;
            list.settingsDifficultyIndex = 0;
            break;
        default:
            break;
    }
}

void CMenu::ClicksForIphone4() {
    namespace layout = main_menu_layout;
    const int width = ScreenWidth();
    // The width is tested before the device id, so a screen of the wide width uses the wide boxes
    // even if the engine reports the large layout.
    const layout::BottomRowBoxes& boxes = width == kWideScreenWidth ? layout::kWideHighlightBoxes
                                          : LargeLayout()           ? layout::kLargeHighlightBoxes
                                                                    : layout::kSmallHighlightBoxes;
    // A touch outside the icons leaves the highlight where it was.
    if (const std::optional<std::int32_t> icon = layout::IconAt(boxes, X(), Y())) {
        mainMenu.bottomHighlight = *icon;
    }
}

// Members that no page calls.

void CMenu::UpdateKeyboardInput() {
    InputManager* input = Input();
    if (input == nullptr || commonData == nullptr) {
        return;
    }
    // These are references into the common data, so the latches persist between calls. A latch of
    // 1 means the key has been seen up; a press moves the selection once and clears it, and
    // holding the key does nothing more. With an empty list the latch is not used up.
    std::uint8_t& upReleased = commonData->stateBytes[StateByte::kUpKeyReleased];
    std::uint8_t& downReleased = commonData->stateBytes[StateByte::kDownKeyReleased];
    const std::int32_t count = list.menuItemCount;
    if (input->GetKeyState(kMenuKeyUp) == 0) {
        upReleased = 1;
    } else if (upReleased != 0 && count > 0) {
        upReleased = 0;
        // Wraps at the top, with no selection treated like the first row: of 5 items, -1 and 0
        // both go to 4, and 3 goes to 2.
        list.selectedItem = list.selectedItem <= 0 ? count - 1 : list.selectedItem - 1;
    }
    if (input->GetKeyState(kMenuKeyDown) == 0) {
        downReleased = 1;
    } else if (downReleased != 0 && count > 0) {
        downReleased = 0;
        // Wraps at the bottom: of 5 items, 4 goes to 0. No selection, -1, also goes to 0 by the
        // plain increment.
        list.selectedItem = list.selectedItem + 1 >= count ? 0 : list.selectedItem + 1;
    }
}

void CMenu::UpdateSubMenu() {
    if (commonData == nullptr) {
        return;
    }
    // Set without looking at the keys themselves, so a key still held down counts as released too.
    commonData->stateBytes[StateByte::kLeftKeyReleased] = 1;
    commonData->stateBytes[StateByte::kRightKeyReleased] = 1;
    commonData->stateBytes[StateByte::kContinueLatch] = 1;
}

void CMenu::Render_Iphone_4g_MenuHud() {
    // The quad is null until the first entry has run `MakeContent`.
    if (content.overlayQuad != nullptr) {
        content.overlayQuad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        // Position and size are in 16.16 and fixed to the large screen, whatever layout is in use.
        content.overlayQuad->Render2D(0, 0, kLargeScreenWidth, kLargeScreenHeight);
    }
}
