#pragma once
// The menu module: the game's front end, a machine of pages from the loading screen and the main
// menu to the set-up of a match.

#include <array>
#include <cstdint>
#include <memory>

#include "game/menus/ButtonBounce.h"
#include "game/menus/CreditsPageState.h"
#include "game/menus/CupPageMarks.h"
#include "game/menus/CupStandingsMarks.h"
#include "game/menus/FacebookPageState.h"
#include "game/menus/HelpPageState.h"
#include "game/menus/MainMenuState.h"
#include "game/menus/MatchDescriptionState.h"
#include "game/menus/MenuContent.h"
#include "game/menus/MenuSlide.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/Navigation.h"
#include "game/menus/OptionPagesState.h"
#include "game/menus/PageMachine.h"
#include "game/menus/PassAndPlaySides.h"
#include "game/menus/PromptMarks.h"
#include "game/menus/SelectBackState.h"
#include "game/menus/SeriesStartMarks.h"
#include "game/menus/SoundQuestionState.h"
#include "game/menus/TeamSelectionState.h"
#include "game/menus/TutorialPageState.h"
#include "game/shell/MenuModule.h"

class C2DImage;
class CFont;
class Game;
class InputManager;
struct MenuHudLayout;
struct PromptLayout;
struct TouchBox;
struct SlideDraw;
struct SlideRow;
struct NamePageLayout;
struct SidesPageLayout;
struct TeamPageLayout;
struct KnockOutStage;
struct PairPlace;
struct SeriesResumePlaces;

/// The menu's pictures in image group 1, by their place in `IMenuModule::menuImageIds`.
enum MenuImage : std::size_t {
    kMenuSheetImage = 0,       ///< "all_parts.png", `menuSheetImageId`.
    kMenuBackgroundImage = 1,  ///< "background.tga", `menuBackgroundImageId`.
    kMenuTeamScreenImage = 2,  ///< "screen1.png", `menuTeamScreenImageId`.
    kMenuFlagsImage = 3,       ///< "flags.png", `menuFlagsImageId`.
};

/// The program module of the front end (module id 4), the one the game starts in and every match
/// returns to. The module handler makes it once and initialises it at every switch to it; each
/// entry starts on the loading page, which loads the menu's content a step a frame and then opens
/// the main menu or the page that the finished match asked for.
///
/// Each page is an update, a 3D render (empty: the menus are 2D) and a 2D render, found by page id
/// in `PageTable`. A page asks for another through `pages.Request`; the switch and the new page's
/// set-up (`ResetMenuPage`) happen at the start of the next update. Pages move on through the
/// navigation, `UpdateContinueKey` and `UpdateBackKey`, which act on the continue and back keys
/// that the pages press, write the chosen match set-up into the common data and, for a target of
/// 99 or more, ask for a module switch. While a page slide runs the game performs no module update
/// and the 2D pass draws the slide (`SlidePageLeft`) instead of the page.
///
/// The engine, the common data and the game object are borrowed through the base class. Every
/// operation copes with a missing engine service by leaving out what needs it.
class CMenu : public IMenuModule {
public:
    using PageFunction = void (CMenu::*)();
    /// A page: its update, 3D render and 2D render; null members for a page that has none.
    struct Page {
        PageFunction update = nullptr;
        PageFunction render = nullptr;
        PageFunction render2d = nullptr;
    };

    CMenu();
    /// Releases the menu's content through the loading manager.
    ~CMenu() override;

    /// The pages by id. Id 20 has none.
    [[nodiscard]] static const std::array<Page, kMenuPageCount>& PageTable();

    // Module hooks (Menu.cpp).
    int _modSpecific_Initialize(int param, int* extra) override;
    int _modSpecific_LoadModule() override { return 0; }
    void _modSpecific_Reset() override {}
    int _modSpecific_Update(int value) override;
    void _modSpecific_Render3D() override;
    void _modSpecific_Render2D() override;
    int GetSelfID() override;
    std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int newId) override;
    int PutChangeParams(int oldId, IChangeModuleParams* params) override;
    void _modSpecific_UnloadModule() {}

    // What the loading manager calls (MenuWidgets.cpp).
    void CreateMissingScrollers() override;
    void InitScrollers() override;
    bool ReleaseCupMenuImage() override;
    void ReleaseLoadedObjects() override;

    // The page machine (Menu.cpp).
    /// The set-up of the page just entered: texts, navigation bytes, selection.
    void ResetMenuPage();
    /// The game's last touch point.
    [[nodiscard]] int X() const;
    [[nodiscard]] int Y() const;
    /// Moves the main menu's bottom-row highlight to the icon under the last touch point.
    void ClicksForIphone4();

    // Navigation and match set-up (MenuNavigation.cpp, MainMenuChoices.cpp).
    void UpdateContinueKey(unsigned char target);
    void UpdateBackKey(unsigned char target);
    void CopyPageChangeData(unsigned char page);
    void CopyCommonModuleData(unsigned char page);
    /// The quick-match flags of the chosen format; the argument is not used.
    void CheckForPageSwitch(unsigned char target);

    // The loading page and the saved-game probe (MenuLoadingPage.cpp).
    void MenuLoadingPageUpdate();
    void MenuLoadingPageRender() {}
    void MenuLoadingPageRender2d();
    /// 1 when the chosen mode has a saved match, else 0; creates no file.
    unsigned CheckSavedGame();

    // The main menu (MainMenuPage.cpp, MainMenuHud.cpp, LinkConfirmation.cpp).
    void MainMenuPageUpdate();
    void MainMenuPageRender() {}
    void MainMenuPageRender2d();
    void UpdateMainMenuButtons();
    void RenderMainMenuButtons();
    /// The main menu's picture for the small layout, shifted right by `x`; without its background
    /// when `noBackground`.
    void Render_Iphone_MenuHud(int x, bool noBackground);
    /// The same for the large and 960-wide layouts.
    void RenderMenuHud(int x, bool noBackground);
    /// The link confirmation, shifted right by `x`; the first argument is not used.
    void ExitConfirmScreen(int unused, int x);
    void FlowLeft() {}
    void FlowRight() {}

    // The main-menu button bounce (MainMenuBounce.cpp).
    /// Advances the bounce of main button `button` (0 to 3) by `step` percent points and draws it
    /// shifted right by `x`.
    void PerformButtonAnimation(int button, int x, int step);
    /// The same for a 960-pixel-wide screen.
    void PerformButtonAnimationIphone4(int button, int x, int step);
    /// One frame of the time-driven bounce of the prompt buttons.
    void RenderButtonAnimation();

    // The saved-match prompt (SavedMatchPrompt.cpp).
    /// Touch handling of the prompt over the main menu.
    void UpdateResumeGameScreen();
    /// The prompt on the small layout, shifted right by `x`, and on the large one.
    void RenderResumeGameIphoneScreen(int x);
    void RenderResumeGameScreen(int x);
    /// The prompt's texts alone at the high-density layout's places; `x` is not used. No page calls it.
    void RenderResumeGameIphone4gScreen(int x);

    // The Back and Select arrows (SelectBackButtons.cpp).
    void UpdateSelectBackButtonAnimation();
    void RenderSelectBackButtonAnimation();
    /// One frame of the arrows' press animation.
    void ButtonAnimation();

    // The team flags (MenuFlags.cpp).
    /// Draws the flag of `team` with its top-left corner at (x, y): at the atlas cell's size when
    /// `fullSize` is 1, at half size otherwise. Nothing for an id that is no team.
    void RenderFlags(int x, int y, int team, int fullSize);

    // The team selection page (TeamSelectionPage.cpp).
    void TeamSelectionPageUpdate();
    void TeamSelectionPageRender() {}
    void TeamSelectionPageRender2d();
    void RenderTeamSelectionIphone();
    void RenderTeamSelectionIpad();
    void RenderTeamSelectionIphone4g() {}
    /// Copies the page's choices into the match set-up; nothing on the cup's stage pages.
    void InitialiseGamePlaySettings();
    /// `i` for 1 to 13, else 0; remembered in `teamSelection.lastTeamId`.
    std::int32_t GetTeamIds(std::int32_t i);

    // The pass-and-play pages (PassAndPlayPages.cpp).
    void NameEntryPageUpdate();
    void NameEntryPageRender() {}
    void NameEntryPageRender2d();
    void RenderNameEntryIphone();
    void RenderNameEntryIpad();
    void PTeamSelectionPageUpdate();
    void PTeamSelectionPageRender() {}
    void PTeamSelectionPageRender2d();
    void RenderPTeamSelectionIphone();
    void RenderPTeamSelectionIpad();

    // The key boxes at the foot of the list pages (SelectBackKeys.cpp).
    /// A release in the bottom-left box presses the back key, in the bottom-right one the continue
    /// key; `items` is not used.
    void ProcessSelectBackTouchEvents(char** items, int xPercent, int yPercent);
    /// Draws the "Continue" caption.
    void MenuSelectBack();

    // The cup's group standings (CupGroupStandingsPage.cpp, CupMenuRules.cpp).
    void TournamentGroupStandingsPageUpdate();
    void TournamentGroupStandingsPageRender() {}
    void TournamentGroupStandingsPageRender2d();
    /// The page shifted right by `x`, without the menu background when `noBackground`.
    void RenderTournamentGroupStandings(int x, bool noBackground);
    void GroupMatchesToBePlayed();
    void SortGroupMatches();
    void GroupMatchesForQuarterFinal();
    void GroupMatchesForSemiFinals();
    void GroupMatchesForFinals();
    void ResetTournamentData();
    void ResetTournamentGroupStandings() { ResetTournamentData(); }
    /// Reads a saved cup from its file into the common data and `cup`.
    void LoadTournamentData();

    // The cup's knock-out pages and result screen (CupKnockOutPages.cpp, CupResultScreen.cpp).
    void TournamentQFPageUpdate();
    void TournamentQFPageRender() {}
    void TournamentQFPageRender2d();
    void TournamentSemiFinalPageUpdate();
    void TournamentSemiFinalPageRender() {}
    void TournamentSemiFinalPageRender2d();
    void TournamentFinalPageUpdate();
    void TournamentFinalPageRender() {}
    void TournamentFinalPageRender2d();
    /// Each page shifted right by `x`, without the menu background when `noBackground`; its result
    /// screen instead while that is shown.
    void RenderQFPage(int x, bool noBackground);
    void RenderTournamentSemiFinal(int x, bool noBackground);
    void RenderTournamentFinals(int x, bool noBackground);
    /// QUIT and RETRY of the result screen: a release on one sets `prompt`'s left or right mark.
    void UpdateCongratsRetryScreen();
    void RenderCongratsRetryScreenIPhone();
    void RenderCongratsRetryScreen();
    /// The result screen of the layout in use.
    void RenderResultScreen();

    // The Test series start page (SeriesStartPage.cpp).
    void TestSeriesStartUpdate();
    void TestSeriesStartRender() {}
    void TestSeriesStartRender2d();
    void RenderTestMatchStartIphone();
    void RenderTestMatchStartIpad();
    void RenderTestMatchStartIphone4g() {}
    /// Reads the unfinished series Test's summary file into the common data.
    void ReadResumeSeriesMatch();

    // The help page and its rules, and the two empty pages (HelpPage.cpp).
    void GameModesPageUpdate();
    void GameModesPageRender() {}
    void GameModesPageRender2d() {}
    void MatchSettignsPageUpdate() {}
    void MatchSettignsPageRender() {}
    void MatchSettignsPageRender2d() {}
    void HighScorePageUpdate() {}
    void HighScorePageRender() {}
    void HighScorepageRender2d() {}
    /// The cup's team choice and its continue-or-reset choice: pages whose behaviour is not
    /// specified, so they do nothing.
    void TournamentTeamSelectionPageUpdate() {}
    void TournamentTeamSelectionPageRender() {}
    void TournamentTeamSelectionPageRender2d() {}
    void TournamentContinueResetPageUpdate() {}
    void TournamentContinueResetPageRender() {}
    void TournamentContinueResetPageRender2d() {}
    void LoadHighScoreFileName() {}
    void ReLoadHighScoreData() {}
    /// Fill the rules table of the large, small or high-density layout and restart its scroll.
    void InitialiseRuleText();
    void InitialiseRuleTextIphone();
    void InitialiseRuleTextIphone4g();
    /// One frame of the large layout's rules scroller; no page calls it.
    void RenderTestMatchRules();
    void RenderTestMatchRulesIphone() {}
    void RenderTestMatchRulesIphone4g() {}

    // The option pages and the list rows (OptionPages.cpp, MenuList.cpp).
    void OptionPageUpdate();
    void OptionPageRender() {}
    void OptionPageRender2d();
    void NewOptionsPageUpdate();
    void NewOptionsPageRender() {}
    void NewOptionsPageRender2d();
    /// Hit testing of `count` list rows from (x, y) on, `spacing` apart; `items` and `selected`
    /// are not used.
    void ProcessTouchEvents(char** items, int x, int y, int spacing, int selected, int count);
    /// The new options page's rows with their OFF captions; only `x` and `count` are used.
    void RenderGameModesMenu(char** items, int x, int y, int spacing, int selected, int count);

    // The sound question (SoundQuestionPage.cpp).
    void SoundEnablePageUpdate();
    void SoundEnablePageRender() {}
    void SoundEnablePageRender2d();
    /// The No and Yes answers; the arguments are not used.
    void ProcessSoundEnableTouchEvents(char** items, int x, int y);

    // The social match page (FacebookMatchPage.cpp).
    void FacebookMatchPageUpdate();
    void FacebookMatchPageRender() {}
    void FacebookMatchpageRender2d();

    // The tutorial selection (TutorialSelectionPage.cpp).
    void TutorialSelectionPageUpdate();
    void TutorialSelectionPageRender() {}
    void TutorialSelectionpageRender2d();
    void RenderTutorialSelectionIphone();
    void RenderTutorialSelectionIpad();
    void RenderTutorialSelectionIphone4g() {}

    // The credits (CreditsPage.cpp).
    void CreditsPageUpdate();
    void CreditsPageRender() {}
    void CreditspageRender2d();

    // The match description (MatchDescriptionPage.cpp).
    void FormatMatchDescPageUpdate();
    void FormatMatchDescPageRender() {}
    void FormatMatchDescPageRender2d();
    void RenderFormatMatchDescIpad();
    void RenderFormatMatchDescIPhone() {}
    void RenderFormatMatchDescIPhone4g() {}

    // The Test match description (TestMatchDescriptionPage.cpp).
    void TestMatchDescPageUpdate();
    void TestMatchDescPageRender() {}
    void TestMatchDescPageRender2d();
    void RenderTestMatchDescIpad();
    void RenderTestMatchDescIPhone() {}
    void RenderTestMatchDescIPhone4g() {}

    // The series-reset confirmation (SeriesResetPrompt.cpp).
    /// Opens it; the release that opens it does not answer it.
    void OpenAlertDialogBox();
    void UpdateAlertDialogBox();
    void RenderAlertDialogBoxIphone();
    void RenderAlertDialogBoxIpad();

    // The hint settings file (HintTickFile.cpp).
    /// Writes `hintsTick` as all three hint settings; no page calls it.
    void StartupScreensHandler();

    // The page slide (PageSlide.cpp).
    /// Draws one frame of the running slide, moves it on by `step` pixels and ends it.
    void SlidePageLeft(int step);

    // Members of other platforms' menus that do nothing here.
    void InitSubMenu() {}
    void RenderSubMenu() {}
    void RenderGameModeBar(char* /*text*/) {}
    void DeleteMenuImages() {}
    void RenderConnectFacebookScreen() {}
    void UpdateConnectFacebookScreen() {}
    void DrawIntOnScreen(int /*value*/, int /*x*/, int /*y*/) {}
    void UpdateBrisvalLogo() {}
    // Members that no page calls.
    /// Keys 22 and 23 move the list selection up and down, once per press.
    void UpdateKeyboardInput();
    /// Re-arms the left, right and continue key latches.
    void UpdateSubMenu();
    /// The overlay quad in white over the large layout's screen.
    void Render_Iphone_4g_MenuHud();
    /// The team-flag scrollers' frame: on the team selection page the two team scrollers step by
    /// their keys and hot spots; on any other page the scroller with the focus takes the keys.
    void UpdateScrollers();
    /// Draws the scrollers in use on the current page.
    void RenderScrollers();

    // State, by who uses it.
    MenuPages pages;             ///< The page machine.
    MenuTexts texts;             ///< List texts and button captions of the current page.
    MenuListState list;          ///< The current page's list and the set-up list choices.
    NavigationState navigation;  ///< Where continue and back lead from the current page.
    MenuSlide slide;             ///< The running page slide.
    MenuContent content;         ///< What each entry makes.
    ButtonBounce bounce;         ///< The one bouncing picture button.
    MainMenuState mainMenu;      ///< The main menu page.
    SelectBackState selectBack;  ///< The Back and Select arrows.
    PromptMarks prompt;          ///< The saved-match prompt's answer.
    SeriesStartMarks series;     ///< The Test series start page's view.
    CupPageMarks cup;            ///< What the cup pages are told.
    PassAndPlaySides passAndPlaySides;
    TeamSelectionState teamSelection;  ///< The team selection and pass-and-play pages.
    CupStandingsMarks cupStandings;    ///< The cup pages' result screens and cup file.

    // The help, option, sound, social match, tutorial, credits and match description pages.
    HelpPageState help;
    OptionPagesState optionPages;
    SoundQuestionState soundQuestion;
    FacebookPageState facebook;
    TutorialPageState tutorialPage;
    CreditsPageState credits;
    /// The Test match description page reads its stadium and difficulty too.
    MatchDescriptionState matchDescription;

    std::int32_t savedGameHandle = 0;  ///< The file the saved-game probe holds open; 0 none.
    std::uint8_t menuLoadingDone = 0;  ///< This entry's loading has reached 100.

private:
    // Services of the engine and the shell, or null.
    [[nodiscard]] Game* GameObject() const;
    [[nodiscard]] InputManager* Input() const;
    [[nodiscard]] bool LargeLayout() const;
    [[nodiscard]] int ScreenWidth() const;
    [[nodiscard]] C2DImage* MenuImage(std::size_t which) const;
    [[nodiscard]] CFont* Font(unsigned char id) const;
    void PressKey(std::uint32_t key) const;
    /// The engine timer's milliseconds, the source of every random choice; 0 without a timer.
    [[nodiscard]] std::uint64_t Ticks() const;

    // The entry's steps (Menu.cpp).
    void PlaceCamera() const;
    void MakeContent();

    // The set-up widgets (MenuWidgets.cpp).
    void MakeSetUpWidgets();
    /// The two team scrollers as the team selection page uses them.
    void PrepareTeamScrollers();
    void PlaceTeamScrollerArrows();
    /// The two team scrollers back on their first entries: 0 and 3.
    void ResetTeamScrollerEntries();
    /// The current entry of scroller `which`; -1 when it is not made.
    [[nodiscard]] std::int32_t TeamScrollerEntry(std::size_t which) const;

    // The main menu's parts (MainMenuPage.cpp, LinkConfirmation.cpp).
    void EnterMainMenu();
    void RenderStartUpScreens();
    /// The bottom row's action on a release; true when it opened a link confirmation.
    bool HandleBottomRowRelease();
    void ToggleSound();
    void OpenLinkConfirm(bool store);
    void HandleLinkConfirmTouches();
    void CompleteLinkConfirm();
    void DispatchMainButton();
    void DrawMenuHud(const MenuHudLayout& layout, int x, bool noBackground, bool bottomRow);
    void UpdateSavedMatchPrompt();
    void RenderSavedMatchPrompt();
    /// Draws a two-button prompt shifted right by `x`, advancing the pressed button's bounce.
    void DrawPrompt(const PromptLayout& layout, int x);
    /// A press at (x, y) on a two-button prompt: inside `left` or `right` that button starts its
    /// bounce, and the bounce clock starts again.
    void PressPromptButton(const TouchBox& left, const TouchBox& right, int x, int y);

    // Navigation (MenuNavigation.cpp, MainMenuChoices.cpp).
    /// What the page's continue does before the decision; false stops the dispatch.
    bool ContinueOnPage(std::uint8_t& target);
    bool ContinueOnMainMenu(std::uint8_t& target);
    bool ContinueOnMatchDescription(std::uint8_t& target);
    /// The series start page's view for the current record.
    void ChooseSeriesStartScreen();
    void StartForwardSlide(std::int32_t from, std::int32_t code);
    void StartBackSlide(std::int32_t from);
    /// Writes the null marker into the resume file of the chosen mode.
    void ResetResumeGameFile();

    // The loading page (MenuLoadingPage.cpp).
    void RouteAfterLoading();

    // The team selection page (TeamSelectionPage.cpp).
    void EnterTeamSelection();
    void DrawTeamSelection(const TeamPageLayout& layout);

    // The pass-and-play pages (PassAndPlayPages.cpp).
    void DrawNameEntry(const NamePageLayout& layout);
    void DrawPassAndPlaySides(const SidesPageLayout& layout);
    void DrawPassAndPlayBackdrop();

    // The cup's knock-out pages (CupKnockOutPages.cpp).
    void UpdateKnockOutPage(const KnockOutStage& stage);
    void RenderKnockOutPage(const KnockOutStage& stage);
    void DrawKnockOutFrame(int x, bool noBackground, const char* title, int titleX, bool unscaledBackground);
    void DrawKnockOutPair(const PairPlace& place, int x, const char* label, std::int32_t first,
                          std::int32_t second, int fullSize);

    // The Test series start page (SeriesStartPage.cpp).
    void DrawSeriesResume(const SeriesResumePlaces& at, const char* standing, std::size_t next);

    // The cup's group standings (CupGroupStandingsPage.cpp).
    void EnterGroupStandings();
    void StartGroupMatch();

    // The Back arrow of the one-arrow pages and their click (SelectBackButtons.cpp).
    void StartBackArrowPress();
    /// The arrows at rest, nothing pressed, the finger over `hover`.
    void ClearBackArrow(std::int32_t hover);
    void PlayClick() const;

    // The other pages' parts.
    void StartRules(RulesTable table, std::int32_t x, std::int32_t y);
    void DriveMenuMusic();
    void DrawTutorialSelection(bool large);
    void LoadMatchDescriptionOvers();
    void ResetSeriesMatchFile();
    void CloseAnsweredAlert();

    // The page slide (PageSlide.cpp).
    /// Returns the slide to idle after `row` (none: a slide no transition describes) and draws the
    /// row's screen at rest.
    void EndSlide(bool left, const SlideRow* row);
    void DrawSlideScreen(const SlideDraw& draw, int out, int in);
    void DrawTeamSelectionStill(int x, std::uint8_t options);
};
