/*
 * Implements the visual card control. A child image fills the control, and ShowACard fetches a
 * face or the joker from the picture source, which is the Options function when set and otherwise
 * the process-wide shared DisplayControl, then puts it in the image. The Value and Suit setters
 * check the value fits 16 bits, store it, announce it through PropertyChanged and then call
 * RedrawFromTheProperties, which divides the display suit by 10 to get the card suit. Saved
 * properties go through one static PropertyTable, whose setters for CardBack, Value and Suit write
 * the fields directly, so reading a bag draws nothing. InFolderBelow is a scope guard that makes a
 * subfolder current for one fetch.
 */
#include "ilvestra/VisualCardObject.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/picture.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "library.h"

namespace ilvestra {

namespace detail {
// The LibraryState comes from rt::ProcessState; its displayControl is filled only by
// SharedDisplayControl.
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

namespace {

// Numbers that do not fit 16 bits raise error 6 before anything is stored or fetched; the tests
// show this for 70000 and 40000.
int16_t Whole16(int32_t v) { return rt::CheckInt16(v); }

// Converts the run-time image to a QImage, then to the QPixmap the image child holds.
QPixmap ToPixmap(const rt::Image& picture) { return QPixmap::fromImage(forms::ToQImage(picture)); }

// Makes the folder below the current one current for as long as it lives.
class InFolderBelow {
 public:
  // The old folder is saved before ChDir. If ChDir throws (for example error 76 when there is no
  // Stuff folder), the object is never built and the folder never changed.
  explicit InFolderBelow(const char* name) : saved_(rt::CurDir().string()) { rt::ChDir(saved_ + "\\" + name); }
  // Runs on every way out of the guarded scope, including a throw from FlipToThisCard, so a
  // failing load (53) still leaves the start folder current.
  ~InFolderBelow() {
    try {
      rt::ChDir(saved_);
    } catch (const rt::RuntimeError&) {
      // The folder was current a moment ago; should it have gone, the run-time folder stays
      // where it is rather than ending the program during an error.
    }
  }
  // Copying is deleted so that only one object ever changes back to saved_.
  InFolderBelow(const InFolderBelow&) = delete;
  InFolderBelow& operator=(const InFolderBelow&) = delete;

 private:
  // Holds the folder as a string; the constructor joins it to the subfolder name with a backslash.
  std::string saved_;
};

}  // namespace

// Creates the source on the first call and returns that same object afterwards. Because of this,
// every card shares the cell the source last remembered: cards flipping 4 of suit 4 leave cell
// 2*14+4 = 32 for a later SnatchThisCard with no argument.
parvanel::DisplayControl& SharedDisplayControl() {
  auto& s = detail::State().displayControl;
  if (!s) s = std::make_unique<parvanel::DisplayControl>();
  return *s;
}

// Default Options mean: redraw from the properties, fetch faces from the current folder, and use
// the shared source.
VisualCardObject::VisualCardObject(QWidget* parent) : VisualCardObject(parent, Options{}) {}

VisualCardObject::VisualCardObject(QWidget* parent, Options options)
    : forms::UserControl(parent), options_(std::move(options)) {
  // The design size is 960 by 1350 twips, which the tests see as 64 by 90 pixels.
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  // The image covers the whole control, and its Click is forwarded as WasClicked.
  imgPictureFrame_ = forms::Make<forms::Image>(this, "imgPictureFrame", {0, 0, kWidthTwips, kHeightTwips});
  connect(imgPictureFrame_, &forms::Image::Click, this, &VisualCardObject::WasClicked);
}

VisualCardObject::~VisualCardObject() = default;

parvanel::DisplayControl& VisualCardObject::Source() {
  // The source is looked up on each fetch, so a pictureSource function is called once per picture.
  return options_.pictureSource ? options_.pictureSource() : SharedDisplayControl();
}

// ---------------------------------------------------------------- drawing

void VisualCardObject::ShowACard(int32_t value, int32_t suit) {
  // Both values are narrowed before any fetch. Then a zero in either one gives the joker, so (0,
  // 3) and (5, 0) both show cell 0. Otherwise the suit picks the row: (12, 2) is Hearts, row 3,
  // cell 3*14+12 = 54. A suit such as 7 gives row -1 and error 381.
  int16_t v = Whole16(value), s = Whole16(suit);
  parvanel::DisplayControl& source = Source();
  rt::Image picture;
  if (s != 0 && v != 0) {
    if (options_.fetchFacesInStuff) {
      // The guard covers only the face fetch; the joker branch below reads from whatever folder is
      // current.
      InFolderBelow stuff("Stuff");
      picture = source.FlipToThisCard(v, s);
    } else {
      picture = source.FlipToThisCard(v, s);
    }
  } else {
    picture = source.JokerCard();
  }
  // The picture is replaced only after a fetch succeeds, so a failed fetch leaves the previous
  // picture, or none.
  ActualPicture(ToPixmap(picture));
}

void VisualCardObject::RedrawFromTheProperties() {
  // With the option off, the setters only store and announce.
  if (!options_.redrawFromProperties) return;
  // A 0 in either field skips the draw and keeps the old picture. Display suit 20 becomes card
  // suit 2, so Value 7 draws Hearts cell 3*14+7 = 49. This path bypasses ShowACard and its Stuff
  // folder.
  if (value_ > 0 && suit_ > 0) {
    int16_t cardSuit = rt::IntDiv16(suit_, 10);
    ActualPicture(ToPixmap(Source().FlipToThisCard(value_, cardSuit)));
  }
}

QPixmap VisualCardObject::ActualPicture() const { return imgPictureFrame_->Picture(); }
void VisualCardObject::ActualPicture(const QPixmap& v) { imgPictureFrame_->Picture(v); }

// ---------------------------------------------------------------- properties

void VisualCardObject::CardBack(CardBackPossibilities v) {
  // Only stored after the 16-bit check and announced; no picture changes.
  cardBack_ = Whole16(static_cast<int32_t>(v));
  Announce("CardBack");
}

bool VisualCardObject::Enabled() const { return imgPictureFrame_->isEnabled(); }

void VisualCardObject::Enabled(bool v) {
  // The enabled state changes before the fetch, so it stays changed even if the fetch throws.
  // Enabling draws Value with Suit/10: King of display suit 40 gives 2*14+13 = 41.
  imgPictureFrame_->setEnabled(v);
  if (v) MakeThisCardA(value_, rt::IntDiv16(suit_, 10));
  else ShowACard(0, 0);
}

void VisualCardObject::MakeThisCardA(const int32_t& thisCardValue, const int32_t& thisCardSuit) {
  // Value and Suit are not touched; only the picture changes.
  ShowACard(thisCardValue, thisCardSuit);
}

// Reads 0 until a value is set, and again after Terminate drops the holder.
int16_t VisualCardObject::RawDisplayCard() const { return rawDisplayCard_ ? rawDisplayCard_->Value() : 0; }

void VisualCardObject::RawDisplayCard(int16_t v) {
  // The holder is made on the first set. The redraw that follows uses value_ and suit_, not this
  // number, so setting 512 keeps the current card.
  if (!rawDisplayCard_) rawDisplayCard_ = std::make_unique<harrowel::IntegerData>();
  rawDisplayCard_->Value(v);
  RedrawFromTheProperties();
}

void VisualCardObject::Suit(DisplaySuitValues v) {
  // A value that is out of range throws here, before anything is announced, so the old suit stays.
  suit_ = Whole16(static_cast<int32_t>(v));
  Announce("Suit");
  RedrawFromTheProperties();
}

void VisualCardObject::Value(DisplayCardValues v) {
  // The same order as Suit: check, store, announce, then redraw.
  value_ = Whole16(static_cast<int32_t>(v));
  Announce("Value");
  RedrawFromTheProperties();
}

void VisualCardObject::VisualCardStyle(TypeOfVisualCard v) {
  visualCardStyle_ = Whole16(static_cast<int32_t>(v));
  Announce("VisualCardStyle");
}

std::string VisualCardObject::ToolTipText() const { return imgPictureFrame_->ToolTipText(); }

void VisualCardObject::ToolTipText(const std::string& v) {
  // The tooltip lives on the image, where the mouse hovers.
  imgPictureFrame_->ToolTipText(v);
  Announce("ToolTipText");
}

// ---------------------------------------------------------------- placement

void VisualCardObject::ResetThisCard() {
  // Width and Height are in the container's units; in a host that counts in twips, 64 by 90
  // becomes 4 by 6 pixels. The Resize that follows makes the image match, and TurnTheCardSideWays
  // then copies the image's size back to the control.
  forms::Extender e = Extender();
  e.Visible(false);
  e.Width(64);
  e.Height(90);
  TurnTheCardSideWays();
}

void VisualCardObject::TurnTheCardSideWays() {
  // Keeps the position and takes the image's size. Since Resize makes the image follow the
  // control, after a move to 1500 by 900 twips this gives 100 by 60 pixels.
  forms::detail::SetGeometryNow(this, QRect(pos(), imgPictureFrame_->size()));
}

void VisualCardObject::ZOrder(int16_t ZOrderNewValue) {
  // Only the image's stacking order within the control changes; error InvalidCall appears as 5 in
  // the tests.
  if (ZOrderNewValue == 0) imgPictureFrame_->raise();
  else if (ZOrderNewValue == 1) imgPictureFrame_->lower();
  else rt::Raise(rt::err::InvalidCall);
}

// Keeps the image filling the control after each resize.
void VisualCardObject::Resize() { imgPictureFrame_->setGeometry(rect()); }

// ---------------------------------------------------------------- saved properties

const forms::PropertyTable<VisualCardObject>& VisualCardObject::Properties() {
  // Saved in this order. Reading stores without drawing.
  static const auto* table = [] {
    // Built once on first use and never freed. Entries are saved in the order they are added, and
    // the tests show a value equal to its default is left out.
    auto* t = new forms::PropertyTable<VisualCardObject>();
    // Reading sets the image directly, so no ToolTipText change is announced.
    t->Add<std::string>(
        "ToolTipText", "", [](const VisualCardObject& c) { return c.ToolTipText(); },
        [](VisualCardObject& c, std::string v) { c.imgPictureFrame_->ToolTipText(v); });
    // The saved default is 1 while the field starts at 0, so a fresh card still writes it. Reading
    // goes through the setter, so it is announced.
    t->Add<int16_t>(
        "VisualCardStyle", 1, [](const VisualCardObject& c) { return c.visualCardStyle_; },
        [](VisualCardObject& c, int16_t v) { c.VisualCardStyle(static_cast<TypeOfVisualCard>(v)); });
    // The fields below are written directly on read: no announcement and no redraw.
    t->Add<int16_t>(
        "CardBack", 0, [](const VisualCardObject& c) { return c.cardBack_; },
        [](VisualCardObject& c, int16_t v) { c.cardBack_ = v; });
    t->Add<int16_t>(
        "Value", 1, [](const VisualCardObject& c) { return c.value_; },
        [](VisualCardObject& c, int16_t v) { c.value_ = v; });
    // The default is 10, but the field starts at 30, so a fresh card writes Suit.
    t->Add<int16_t>(
        "Suit", 10, [](const VisualCardObject& c) { return c.suit_; },
        [](VisualCardObject& c, int16_t v) { c.suit_ = v; });
    return t;
  }();
  return *table;
}

void VisualCardObject::InitProperties() { Properties().Init(*this); }
void VisualCardObject::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void VisualCardObject::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }
// Drops the raw number; RawDisplayCard reads 0 afterwards.
void VisualCardObject::Terminate() { rawDisplayCard_.reset(); }

}  // namespace ilvestra
