/*
 * Builds the card-shoe viewer window: its menus, its controls on a green client area, its startup
 * settings and the handlers of several menu items. TheShoeViewer makes the window on first use and
 * keeps it in the shared library state, which also holds the Karst information object. The
 * constructor runs BuildMenus, then BuildControls, then Form_Load. Form_Load calls menu handlers
 * that size the card palette and check menu items, so both the menus and the controls must exist
 * first. Items of an indexed menu array get their click handlers through Handle, which passes each
 * item's own index to the handler.
 */
#include "palvuren/ShoeViewer.h"

#include <QCloseEvent>
#include <QPalette>
#include <algorithm>

#include "forms/commandbutton.h"
#include "forms/design.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/scrollbar.h"
#include "forms/statusbar.h"
#include "forms/units.h"
#include "ilvestra/VisualCardObject.h"
#include "library.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "wendrake/TypedFileBoxes.h"
#include "wystrel/EmbeddedDiskIO.h"

namespace palvuren {

namespace {

// Used both as the window title and as the title of its message boxes.
constexpr const char* kCaption = "Palvuren Card-Shoe Viewer";
// Passed as an OLE color through PaintBack for the client area, the bounding frame and the card
// palette.
constexpr uint32_t kDarkGreen = 0x008000;
// Kept as the label's Tag property; CardsPerRow reads it back and appends the count, so the
// caption text lives only here.
constexpr const char* kCardsPerRowTag = "Cards Per Row = ";

// Without setAutoFillBackground the widget would not paint the Window colour it is given here, and
// its parent's background would show through instead.
void PaintBack(QWidget& w, uint32_t ole) {
  QPalette p = w.palette();
  p.setColor(QPalette::Window, forms::FromOleColor(ole));
  w.setPalette(p);
  w.setAutoFillBackground(true);
}

}  // namespace

namespace detail {
// The LibraryState returned by rt::ProcessState; TheShoeViewer, UnloadShoeViewer and the Karst
// handler all keep their objects in it.
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

// The window has no parent and is made only on first use; later calls return the same window until
// it is closed or unloaded.
ShoeViewer& TheShoeViewer() {
  detail::LibraryState& s = detail::State();
  if (!s.viewer) {
    auto* viewer = new ShoeViewer();
    // Closing unloads the window; the next use loads it afresh.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    s.viewer = viewer;
  }
  return *s.viewer;
}

// Unlike TheShoeViewer, this never creates the window: it gives null when none is loaded.
ShoeViewer* LoadedShoeViewer() { return detail::State().viewer.data(); }

// Clearing the pointer after the delete makes the next TheShoeViewer call build a fresh window.
void UnloadShoeViewer() {
  detail::LibraryState& s = detail::State();
  delete s.viewer.data();
  s.viewer = nullptr;
}

// BuildMenus and BuildControls must run before Form_Load, whose handlers resize the palette, set
// the scroll bars and check menu items.
ShoeViewer::ShoeViewer(QWidget* parent) : forms::Form(parent) {
  setObjectName("ShoeViewer");
  setFont(forms::StdFont("Comic Sans MS", 8.25f).ToQFont());
  diskIO_ = std::make_unique<wystrel::EmbeddedDiskIO>();
  BuildMenus();
  BuildControls();
  Form_Load();
}

ShoeViewer::~ShoeViewer() = default;

// A null parent makes a top-level menu, otherwise the item goes under that parent. keys must not
// be null: an empty string means no shortcut, because only its first character is tested.
forms::MenuItem* ShoeViewer::Menu(const char* name, const char* caption, forms::MenuItem* under, const char* keys) {
  forms::MenuItem* item = under ? under->AddItem(name, caption) : new forms::MenuItem(this, name, caption);
  if (*keys) item->Shortcut(keys);
  return item;
}

// All items of one array share the array's name and are told apart by index; the added item is
// returned so callers can chain calls such as Enabled(false).
forms::MenuItem* ShoeViewer::Indexed(forms::ControlArray<forms::MenuItem>& array, int16_t index,
                                     const char* caption, forms::MenuItem* under, const char* keys) {
  return array.Add(index, Menu(array.Name().c_str(), caption, under, keys));
}

// Only items already in the array at this call get a handler. Separators, whose caption is "-",
// get none.
void ShoeViewer::Handle(forms::ControlArray<forms::MenuItem>& array, void (ShoeViewer::*handler)(int16_t)) {
  for (auto& [index, item] : array) {
    if (item->Caption() == "-") continue;
    const int16_t i = index;
    // The index is captured by value. For example, clicking the "&26" item of menuCardsPerRow
    // calls menuCardsPerRow_Click(26).
    connect(item, &forms::MenuItem::Click, this, [this, handler, i] { (this->*handler)(i); });
  }
}

void ShoeViewer::BuildMenus() {
  // ---- File
  menuFile_ = Menu("menuFile", "&File", nullptr);
  menuInputCardsFile_ = Menu("menuInputCardsFile", "&Input .CARDS File", menuFile_, "Ctrl+I");
  menuInputDealtCardsFile_ = Menu("menuInputDealtCardsFile", "Input Dealt Cards &File", menuFile_, "Ctrl+F");
  menuInputKingShuffler_ = Menu("menuInputKingShuffler", "Input &Zode Zozuvuvo Record", menuFile_, "Ctrl+K");
  menuInputOne2SixShuffler_ =
      Menu("menuInputOne2SixShuffler", "Input &One2Six Shuffler Record", menuFile_, "Ctrl+O");
  menuAppendCardsFromFile_ = Menu("menuAppendCardsFromFile", "&Append Cards From File", menuFile_, "Ctrl+J");
  menuRetrieveCardsFromENV_ = Menu("menuRetrieveCardsFromENV", "&Retrieve Cards from .ENV", menuFile_, "Ctrl+R");
  Menu("menuFileSep1", "-", menuFile_);
  menuSaveCardsFile_ = Menu("menuSaveCardsFile", "&Save Changes to .Cards File", menuFile_, "Ctrl+S");
  menuFileSep2_ = Menu("menuFileSep2", "-", menuFile_);
  menuLoadSHO_ = Menu("menuLoadSHO", "&Load .SHO File", menuFile_, "Ctrl+L");
  menuMakeAShoeFile_ = Menu("menuMakeAShoeFile", "&Make a .SHOE File", menuFile_, "Ctrl+M");
  menuFileSep3_ = Menu("menuFileSep3", "-", menuFile_);
  // Seven recent-file items, all disabled. For example, i = 3 gives the caption "&3." and the
  // shortcut "Shift+F3".
  for (int16_t i = 1; i <= 7; ++i) {
    std::string caption = "&";
    caption += std::to_string(i);
    caption += '.';
    std::string keys = "Shift+F";
    keys += std::to_string(i);
    Indexed(menuLoadRecentFile, i, caption.c_str(), menuFile_, keys.c_str())->Enabled(false);
  }
  Menu("menuFileSep4", "-", menuFile_);
  menuExit_ = Menu("menuExit", "&Quit", menuFile_, "Ctrl+Q");

  // ---- Edit
  menuEdit_ = Menu("menuEdit", "&Edit", nullptr);
  menuSendBackChangedCards_ = Menu("menuSendBackChangedCards", "Send Back &Changed Cards", menuEdit_);
  menuSendBackChangedCards_->Enabled(false);

  // ---- View
  menuView_ = Menu("menuView", "&View", nullptr);
  menuViewCardsAsHeader_ = Menu("menuViewCardsAsHeader", "Cards &As", menuView_);
  // Real items use the odd indices 1, 3, 5 and 7, and separators use the even ones.
  // CheckTheViewCardsAsMenu unchecks only the odd ones, and only Playing Cards is enabled.
  Indexed(menuViewCardsAs, 1, "&Playing Cards", menuViewCardsAsHeader_, "Shift+Ctrl+F1");
  Indexed(menuViewCardsAs, 2, "-", menuViewCardsAsHeader_);
  Indexed(menuViewCardsAs, 3, "&Card Clumps", menuViewCardsAsHeader_, "Shift+Ctrl+F2")->Enabled(false);
  Indexed(menuViewCardsAs, 4, "-", menuViewCardsAsHeader_);
  Indexed(menuViewCardsAs, 5, "&Suits", menuViewCardsAsHeader_, "Shift+Ctrl+F3")->Enabled(false);
  Indexed(menuViewCardsAs, 6, "-", menuViewCardsAsHeader_);
  Indexed(menuViewCardsAs, 7, "Color-coded &Decks", menuViewCardsAsHeader_, "Shift+Ctrl+F4")->Enabled(false);
  menuCardsPerRowHeader_ = Menu("menuCardsPerRowHeader", "&Cards Per Row", menuView_);
  // Separators take the indices just above the real items (14, 27, 40), so each real item's index
  // equals its row count. The click handler stores that index directly: "&39" sets cardsPerRow_ to
  // 39.
  Indexed(menuCardsPerRow, 13, "&13", menuCardsPerRowHeader_, "Shift+Ctrl+F5");
  Indexed(menuCardsPerRow, 14, "-", menuCardsPerRowHeader_);
  Indexed(menuCardsPerRow, 26, "&26", menuCardsPerRowHeader_, "Shift+Ctrl+F6");
  Indexed(menuCardsPerRow, 27, "-", menuCardsPerRowHeader_);
  Indexed(menuCardsPerRow, 39, "&39", menuCardsPerRowHeader_, "Shift+Ctrl+F7");
  Indexed(menuCardsPerRow, 40, "-", menuCardsPerRowHeader_);
  Indexed(menuCardsPerRow, 52, "&52", menuCardsPerRowHeader_, "Shift+Ctrl+F8");
  menuCardSpace_ = Menu("menuCardSpace", "Card &Spacing", menuView_);
  // Indices 0, 2 and 4 are the only spacing values that CardSpacing, SpacingFactor and
  // SizeTheCardPalette recognise.
  Indexed(menuCardSpacing, 0, "&Normal Spacing", menuCardSpace_, "Shift+Ctrl+F9");
  Indexed(menuCardSpacing, 1, "-", menuCardSpace_);
  Indexed(menuCardSpacing, 2, "&Medium-Spaced", menuCardSpace_, "Shift+Ctrl+F11");
  Indexed(menuCardSpacing, 3, "-", menuCardSpace_);
  Indexed(menuCardSpacing, 4, "&Wide-Spaced", menuCardSpace_, "Shift+Ctrl+F12");
  Menu("menuViewSep1", "-", menuView_);
  menuWhatToDisplay_ = Menu("menuWhatToDisplay", "What to &Display", menuView_);
  Indexed(menuDisplayCardsFrom, 1, "Cards in &Shoe", menuWhatToDisplay_, "Ctrl+C");
  Indexed(menuDisplayCardsFrom, 2, "-", menuWhatToDisplay_);
  Indexed(menuDisplayCardsFrom, 3, "&Discards", menuWhatToDisplay_, "Ctrl+D");
  Indexed(menuDisplayCardsFrom, 4, "-", menuWhatToDisplay_);
  Indexed(menuDisplayCardsFrom, 5, "Cards on &Table", menuWhatToDisplay_, "Ctrl+T");
  menuViewSep5_ = Menu("menuViewSep5", "-", menuView_);
  menuPopupDenominationCounts_ =
      Menu("menuPopupDenominationCounts", "Popup De&nomination Counts", menuView_, "Ctrl+N");
  Menu("menuViewSep6", "-", menuView_);
  menuRefresh_ = Menu("menuRefresh", "&Refresh", menuView_, "F5");

  // ---- Shuffles/Washes
  menuShufflesAndWashes_ = Menu("menuShufflesAndWashes", "Shuffles/&Washes", nullptr);
  menuNumberOfDecksHeader_ = Menu("menuNumberOfDecksHeader", "Number of &Decks", menuShufflesAndWashes_);
  menuNumberOfDecksHeader_->Enabled(false);
  // Each real item's index is ten times the number in its caption (40 for "&4"), and each
  // separator takes the index five above the item before it.
  const struct {
    int16_t index;
    const char* caption;
  } decks[] = {{10, "&1"}, {15, "-"}, {20, "&2"}, {25, "-"}, {40, "&4"}, {45, "-"}, {60, "&6"},
               {65, "-"},  {80, "&8"}, {85, "-"}, {100, "1&0"}, {105, "-"}, {120, "12"}};
  for (const auto& d : decks) Indexed(menuNumberOfDecks, d.index, d.caption, menuNumberOfDecksHeader_);
  menuNumberOfDecks(100).Enabled(false);
  menuNumberOfDecks(120).Enabled(false);
  menuWashOptions_ = Menu("menuWashOptions", "&Wash Options", menuShufflesAndWashes_);
  const char* washes[] = {"&No Washes",        "&Riffle",          "&Riffle-Strrip-Riffle",
                          "Strip &Only",       "S&wirl Wash Only", "&2-Deck CRIMP + Swirl"};
  for (int16_t i = 0; i < 6; ++i) Indexed(menuWashSelection, i, washes[i], menuWashOptions_);
  menuShuffleOptions_ = Menu("menuShuffleOptions", "Shuffle &Options", menuShufflesAndWashes_);
  const struct {
    int16_t index;
    const char* caption;
  } shuffles[] = {{0, "&No Shuffle"},           {10, "&Strip Shuffle"},
                  {20, "Straight-&Thru"},        {30, "St&uttle Shuffer"},
                  {40, "&Dual Stutter + S-Thru"}, {100, "Use VarurozEzivad &Box"},
                  {200, "&Random Shuffle"},       {250, "-"},
                  {300, "&Make Cards Spanish"}};
  for (const auto& s : shuffles) Indexed(menuShuffleOption, s.index, s.caption, menuShuffleOptions_);
  const struct {
    int16_t index;
    const char* caption;
  } randoms[] = {{10, "Random Shuffle #&1"}, {20, "Random Shuffle #&2"},  {30, "Random Shuffle #&3"},
                 {40, "Random Shuffle #&4"}, {50, "Random Shuffle #&5"},  {60, "Random Shuffle #&6"},
                 {71, "Random Shuffle #7&a"}, {72, "Random Shuffle #7&b"}, {80, "Random Shuffle #&8"},
                 {90, "Random Shuffle #&9"}};
  // These items go under shuffle option 200, making Random Shuffle a submenu. That item must
  // already exist, so this loop has to stay after the one above.
  for (const auto& r : randoms) Indexed(menuRandomShuffle, r.index, r.caption, &menuShuffleOption(200));
  for (int16_t i : {71, 72, 80, 90}) menuRandomShuffle(i).Enabled(false);
  mnuPickSize_ = Menu("mnuPickSize", "&PickSize", menuShufflesAndWashes_);
  const struct {
    int16_t index;
    const char* caption;
  } picks[] = {{25, "&.25 Deck Picks"}, {33, ".&33 Deck Picks"}, {50, ".&50 Deck Picks"},
               {66, ".&66 Deck Picks"}, {75, ".&75 Deck Picks"}, {100, "&1 Deck Picks"}};
  for (const auto& p : picks) Indexed(menuPickSize, p.index, p.caption, mnuPickSize_);

  // ---- Options
  menuOptions_ = Menu("menuOptions", "&Options", nullptr);
  menuStartupOptions_ = Menu("menuStartupOptions", "Sta&rtup Options", menuOptions_);
  menuShowRecentFileList_ = Menu("menuShowRecentFileList", "Show &Recent File List", menuStartupOptions_);
  menuStartupOptions_->Enabled(false);
  menuCardBitmapFiles_ = Menu("menuCardBitmapFiles", "&Card Bitmap Files", menuOptions_);
  const struct {
    int16_t index;
    const char* caption;
    const char* keys;
  } bitmaps[] = {{1, "&Low-card Highlight", "Ctrl+F1"},      {2, "-", ""},
                 {3, "&Mid-card Highlight", "Ctrl+F2"},      {4, "-", ""},
                 {5, "&Ten-card Highlight", "Ctrl+F3"},      {6, "-", ""},
                 {7, "&High-card Highlight", "Ctrl+F4"},     {8, "-", ""},
                 {9, "High&Plus2-card Highlight", "Ctrl+F5"}, {10, "-", ""},
                 {17, "&User-defined File", "Ctrl+F6"}};
  // Separator entries pass an empty key string, so Menu sets no shortcut for them.
  for (const auto& b : bitmaps) Indexed(menuCardBitmapFile, b.index, b.caption, menuCardBitmapFiles_, b.keys);
  menuCardBitmapFile(17).Enabled(false);
  menuCardBitmapFiles_->Enabled(false);
  menuCutTheCardsAt_ = Menu("menuCutTheCardsAt", "Cut the Cards &at:", menuOptions_);
  const struct {
    int16_t index;
    const char* caption;
  } cuts[] = {{10, "&10%"}, {15, "-"}, {20, "&20%"}, {23, "-"}, {25, "25%"}, {27, "-"}, {30, "&30%"},
              {35, "-"},    {40, "&40%"}, {43, "-"}, {45, "45%"}, {47, "-"}, {50, "&50%"}, {55, "-"},
              {60, "&60%"}, {65, "-"}, {70, "&70%"}, {73, "-"}, {75, "75%"}, {77, "-"}, {80, "&80%"},
              {85, "-"},    {90, "&90%"}};
  // Each real item's index equals its percentage, for example 25 for "25%"; separators use the
  // free indices between them.
  for (const auto& c : cuts) Indexed(menuCutTheCardsAtPosition, c.index, c.caption, menuCutTheCardsAt_);
  menuScreenSettings_ = Menu("menuScreenSettings", "&Screen Settings", menuOptions_);
  menuSetBackgroundColor_ = Menu("menuSetBackgroundColor", "Set &Background Color", menuScreenSettings_, "Ctrl+B");

  // ---- Screens
  menuScreens_ = Menu("menuScreens", "&Screens", nullptr);
  menuCardAssociations_ = Menu("menuCardAssociations", "Card &Associations", menuScreens_, "Shift+F11");
  menuCardAssociations_->Enabled(false);
  mnuScreenSep1_ = Menu("mnuScreenSep1", "-", menuScreens_);
  menuKarstInformation_ = Menu("menuKarstInformation", "&Karst Information", menuScreens_, "Ctrl+Z");
  menuKarstInformation_->Enabled(false);
  Menu("mnuScreenSep2", "-", menuScreens_);
  menuShuffleTester_ = Menu("menuShuffleTester", "Sh&uffle Tester", menuScreens_, "Ctrl+U");

  // ---- Help
  menuHelp_ = Menu("menuHelp", "&Help", nullptr);
  menuHelpAbout_ = Menu("menuHelpAbout", "&About", menuHelp_, "Ctrl+A");
  menuSoftwareHelp_ = Menu("menuSoftwareHelp", "Software &Help", menuHelp_, "Ctrl+H");

  // Only the items built with a null parent are top-level; here they are added to the window's
  // menu bar.
  for (forms::MenuItem* m : {menuFile_, menuEdit_, menuView_, menuShufflesAndWashes_, menuOptions_, menuScreens_,
                             menuHelp_})
    AddMenu(m);
  // The Edit menu is never shown.
  menuEdit_->Visible(false);
  // These items are never shown: the viewer reads no such records.
  for (forms::MenuItem* m : {menuInputDealtCardsFile_, menuInputKingShuffler_, menuInputOne2SixShuffler_,
                             menuAppendCardsFromFile_, menuRetrieveCardsFromENV_})
    m->Visible(false);

  // ---- handlers
  connect(menuInputCardsFile_, &forms::MenuItem::Click, this, &ShoeViewer::menuInputCardsFile_Click);
  connect(menuInputDealtCardsFile_, &forms::MenuItem::Click, this, &ShoeViewer::menuInputDealtCardsFile_Click);
  connect(menuAppendCardsFromFile_, &forms::MenuItem::Click, this, &ShoeViewer::menuAppendCardsFromFile_Click);
  connect(menuSaveCardsFile_, &forms::MenuItem::Click, this, &ShoeViewer::menuSaveCardsFile_Click);
  connect(menuLoadSHO_, &forms::MenuItem::Click, this, &ShoeViewer::menuLoadSHO_Click);
  connect(menuMakeAShoeFile_, &forms::MenuItem::Click, this, &ShoeViewer::menuMakeAShoeFile_Click);
  connect(menuExit_, &forms::MenuItem::Click, this, &ShoeViewer::menuExit_Click);
  connect(menuRefresh_, &forms::MenuItem::Click, this, &ShoeViewer::menuRefresh_Click);
  connect(menuSetBackgroundColor_, &forms::MenuItem::Click, this, &ShoeViewer::menuSetBackgroundColor_Click);
  connect(menuKarstInformation_, &forms::MenuItem::Click, this, &ShoeViewer::menuKarstInformation_Click);
  connect(menuSoftwareHelp_, &forms::MenuItem::Click, this, &ShoeViewer::menuSoftwareHelp_Click);
  connect(menuHelpAbout_, &forms::MenuItem::Click, this, &ShoeViewer::menuHelpAbout_Click);
  // This comes after every array item is built, because Handle connects only the items present at
  // the call.
  Handle(menuViewCardsAs, &ShoeViewer::menuViewCardsAs_Click);
  Handle(menuCardsPerRow, &ShoeViewer::menuCardsPerRow_Click);
  Handle(menuCardSpacing, &ShoeViewer::menuCardSpacing_Click);
  Handle(menuDisplayCardsFrom, &ShoeViewer::menuDisplayCardsFrom_Click);
  Handle(menuCutTheCardsAtPosition, &ShoeViewer::menuCutTheCardsAtPosition_Click);
  Handle(menuShuffleOption, &ShoeViewer::menuShuffleOption_Click);
  Handle(menuRandomShuffle, &ShoeViewer::menuRandomShuffle_Click);
  Handle(menuNumberOfDecks, &ShoeViewer::menuNumberOfDecks_Click);
  Handle(menuCardBitmapFile, &ShoeViewer::menuCardBitmapFile_Click);
}

// Positions and sizes passed to forms::Make are in twips, the unit Form_Load also uses for the
// window size.
void ShoeViewer::BuildControls() {
  // The area below the menu bar is the window's green background.
  QWidget* client = ClientArea();
  PaintBack(*client, kDarkGreen);

  // Behind the frame, as designed: the frame covers it.
  lblCardsPerRow_ = forms::Make<forms::Label>(client, "lblCardsPerRow", {2760, 120, 2505, 300});
  lblCardsPerRow_->Caption("Cards Per Row = 52");
  lblCardsPerRow_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  lblCardsPerRow_->setProperty("Tag", kCardsPerRowTag);

  // The card palette is a child of this frame and larger than it (20250 by 9000 against 10635 by
  // 7680), so the frame clips it and the scroll bars move it.
  boundingFrame_ = forms::Make<forms::PictureBox>(client, "BoundingFrame", {0, 0, 10635, 7680});
  PaintBack(*boundingFrame_, kDarkGreen);
  cardPalette_ = forms::Make<forms::PictureBox>(boundingFrame_, "CardPalette", {0, 0, 20250, 9000});
  PaintBack(*cardPalette_, kDarkGreen);
  // Image index 0 is the template: new places copy its geometry, and PlaceThisDisplayCard takes
  // its position as the grid's origin and its width as the fallback neighbour.
  forms::Make<forms::Image>(picDisplayCard, 0, cardPalette_, {0, 0, 1125, 1455});

  // Placed on the palette, so it scrolls with the cards.
  cmdShuffleCards_ = forms::Make<forms::CommandButton>(cardPalette_, "cmdShuffleCards", {9000, 7320, 1455, 495});
  cmdShuffleCards_->Caption("Sh&uffle");
  cmdShuffleCards_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  cmdShuffleCards_->hide();
  connect(cmdShuffleCards_, &forms::CommandButton::Click, this, &ShoeViewer::cmdShuffleCards_Click);
  connect(cmdShuffleCards_, &forms::CommandButton::MouseDown, this, &ShoeViewer::cmdShuffleCards_MouseDown);
  // UnloadAnyOldDisplayCards shows this label and raises it above the cards, and
  // LayOutTheDisplayCards hides it again.
  labelLoadingAndRendering_ =
      forms::Make<forms::Label>(cardPalette_, "labelLoadingAndRendering", {3840, 1950, 2700, 285});
  labelLoadingAndRendering_->Caption("Loading and Rendering the Shoe...");
  labelLoadingAndRendering_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  // The bars sit outside the frame: the horizontal one along its bottom edge at 7680 and the
  // vertical one along its right edge at 10635.
  scrollHorizontally_ = forms::Make<forms::ScrollBar>(client, "ScrollHorizontally", {0, 7680, 10647, 255});
  scrollVertically_ = forms::Make<forms::ScrollBar>(client, "ScrollVertically", {10635, 0, 255, 7935});
  scrollVertically_->Orientation(Qt::Vertical);
  // The palette moves by the negative bar value. A value of 500 puts its left edge 500 pixels left
  // of the frame, showing its right part. SetTheScrollBars sets each maximum to the palette size
  // minus the frame size, so the far end lines up the palette's edge with the frame's edge. Both
  // Change and Scroll are connected, so the palette follows while the thumb is dragged as well as
  // after it is released.
  auto horizontal = [this] { cardPalette_->move(-scrollHorizontally_->Value(), cardPalette_->y()); };
  auto vertical = [this] { cardPalette_->move(cardPalette_->x(), -scrollVertically_->Value()); };
  connect(scrollHorizontally_, &forms::ScrollBar::Change, this, horizontal);
  connect(scrollHorizontally_, &forms::ScrollBar::Scroll, this, horizontal);
  connect(scrollVertically_, &forms::ScrollBar::Change, this, vertical);
  connect(scrollVertically_, &forms::ScrollBar::Scroll, this, vertical);

  // The picture maker: never shown.
  invisiblepicDisplayCard_ = new ilvestra::VisualCardObject(client);
  invisiblepicDisplayCard_->setObjectName("InvisiblepicDisplayCard");
  invisiblepicDisplayCard_->hide();

  // The card-face file box, used by the card-face choice; not shown.
  cardBitmapFileBOX_ = new wendrake::CardBitmapFileBOX(client);
  cardBitmapFileBOX_->setObjectName("CardBitmapFileBOX");
  cardBitmapFileBOX_->hide();
  connect(cardBitmapFileBOX_, &wendrake::CardBitmapFileBOX::OKWasClicked, this,
          &ShoeViewer::CardBitmapFileBOX_OKWasClicked);
  connect(cardBitmapFileBOX_, &wendrake::CardBitmapFileBOX::CancelWasClicked, this,
          &ShoeViewer::CardBitmapFileBOX_CancelWasClicked);

  // The panels are numbered from 1: panel 2 shows the file name and panel 3 the descriptor, both
  // written by DisplayCardsFileName and DisplayDescriptorText; the time panel comes last.
  statusBar_ = new forms::StatusBar(client);
  statusBar_->setObjectName("ShoeviewerStatusBar");
  statusBar_->AddPanel("Unused", 600)->ToolTipText("Press Shift-F1 for HELP...");
  forms::StatusPanel* file = statusBar_->AddPanel("ENVFile", 2610);
  file->Text("No .Cards File Loaded...");
  file->ToolTipText("Use Ctrl-I to load a .Cards File or Ctrl-L to load a .Shoe");
  statusBar_->AddPanel("Blackjack", 6150)->Text("No .Cards are Present...");
  statusBar_->AddPanel("", 1440, forms::PanelStyle::sbrTime)->ToolTipText("Time of Day");
  // The loop runs from 1 to Count because the panels are numbered from 1.
  for (int16_t i = 1; i <= statusBar_->Count(); ++i)
    statusBar_->Panels(i).Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
}

void ShoeViewer::Form_Load() {
  // 11000 x 8900 twips at the screen's top left, not to be resized.
  move(0, 0);
  resize(forms::SizeTwips(11000, 8900));
  FixedSingle();
  // The click handlers below set the bars again through SizeTheCardPalette, after the palette's
  // width has changed.
  SetTheScrollBars();
  Caption(kCaption);
  gridCounter_.Value(1);
  // Cards per row is set before spacing, and each click resizes the palette. The spacing click
  // then sizes it with both values known: 52 per row with spacing 0 picks kWidths[2][0], a width
  // of 1340.
  menuCardsPerRow_Click(52);
  viewCardsAs_ = 1;
  menuViewCardsAs_Click(1);
  menuCardSpacing_Click(0);
  for (forms::MenuItem* m : {menuLoadSHO_, menuFileSep2_, menuFileSep3_, menuViewSep5_, menuMakeAShoeFile_,
                             menuPopupDenominationCounts_})
    m->Visible(false);
  // Shuffles/Washes is disabled as a whole, which shuts off every shuffle and wash submenu at
  // once.
  for (forms::MenuItem* m : {menuSaveCardsFile_, menuShuffleTester_, menuShufflesAndWashes_}) m->Enabled(false);
  menuKarstInformation_->Visible(true);
  mnuScreenSep1_->Visible(true);
  // "What to Display" waits for a shoe file.
  menuWhatToDisplay_->Enabled(false);
}

// Marks every place as unloaded before the base class handles the close, so PlaceLoaded gives
// false for each place from then on.
void ShoeViewer::closeEvent(QCloseEvent* e) {
  loaded_.fill(false);
  forms::Form::closeEvent(e);
}

void ShoeViewer::DisplayCardsFileName(const std::string& CardsFileName) {
  // Both folder separators count: names from the file dialog carry "/".
  size_t cut = CardsFileName.find_last_of("\\/");
  std::string name = cut == std::string::npos ? CardsFileName : CardsFileName.substr(cut + 1);
  const size_t first = name.find_first_not_of(' ');
  // The length is last minus first plus one, so both end characters are kept.
  name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
  statusBar_->Panels(2).Text(name);
  // The old descriptor is cleared so it does not stay beside the new file name; a new one can be
  // set afterwards with DisplayDescriptorText.
  statusBar_->Panels(3).Text("");
}

void ShoeViewer::DisplayDescriptorText(const std::string& DescriptorText) { statusBar_->Panels(3).Text(DescriptorText); }

// Closing goes through closeEvent and, because of WA_DeleteOnClose, ends with the window deleted.
void ShoeViewer::menuExit_Click() { close(); }

void ShoeViewer::menuSoftwareHelp_Click() {
  rt::MsgBox("Coming in Version 5.0....", rt::MsgButtons::OKOnly, rt::MsgIcon::None, kCaption);
}

// The About window is made once with this window as its parent and reused afterwards; show()
// leaves it modeless.
void ShoeViewer::menuHelpAbout_Click() {
  // Shown beside the window, which stays usable.
  if (!about_) about_ = new formAboutPalvuren(this);
  about_->show();
  about_->CentreOnOwner();
  about_->raise();
}

// Only the card palette takes the chosen colour; the frame and the client area stay green.
void ShoeViewer::menuSetBackgroundColor_Click() {
  fileIOShoeFiles_->ShowColor();
  PaintBack(*cardPalette_, static_cast<uint32_t>(fileIOShoeFiles_->Color()));
}

// The Karst object is made on the first click and kept in the shared state, not in the window, so
// it lives on after the viewer is closed; each click sets its three flags again.
void ShoeViewer::menuKarstInformation_Click() {
  detail::LibraryState& s = detail::State();
  if (!s.karst) s.karst = std::make_shared<zorvanth::KarstInformation>();
  std::shared_ptr<zorvanth::KarstInformation> karst = s.karst;
  karst->KarstCardCountListVisibility(true);
  karst->KarstCardCountListEnableability(false);
  karst->KarstscrollCursorVisibility(true);
}

// Null until the Karst Information item has been clicked once.
const zorvanth::KarstInformation* KarstInformationInUse() { return detail::State().karst.get(); }

}  // namespace palvuren
