#pragma once
// A host window: the form on which a program places controls. It gives them their
// ambient properties, positions them in twips, and keeps their saved state: each placed
// control's property bag, in one text file with a "[Name]" line before each control's
// entries (an element of a control array is "[Name(Index)]").
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/ambient.h"
#include "forms/extender.h"
#include "forms/text.h"
#include "forms/usercontrol.h"

namespace forms {

class HostWindow : public QWidget, public ControlContainer {
  Q_OBJECT

 public:
  explicit HostWindow(QWidget* parent = nullptr);
  // Terminates the controls it placed.
  ~HostWindow() override;

  // ---- ambient properties; each change is announced to the placed controls
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  // The host's own font object; controls see a copy of it.
  std::shared_ptr<StdFont> Font() const { return font_; }
  void Font(std::shared_ptr<StdFont> v);
  bool UserMode() const { return userMode_; }
  void UserMode(bool v);

  AmbientProperties AmbientForControls() const override;
  ScaleUnits ScaleMode() const override { return ScaleUnits::Twips; }

  // ---- placing controls
  // Creates a control on this window (or on a container widget inside it) under a name,
  // at a position in twips, at its own size; the control's first resize runs here. The
  // control's life cycle is left to the caller.
  template <class T, class... Args>
  T* Place(const std::string& name, float left, float top, QWidget* on = nullptr, Args&&... args) {
    T* c = new T(std::forward<Args>(args)...);
    Adopt(c, name, left, top, on);
    return c;
  }
  // The user controls that this window holds directly (not those inside another control),
  // in the order they were placed.
  std::vector<UserControl*> Controls() const;

  // ---- life cycle of the placed controls
  // A window drawn new: InitProperties on each placed control.
  void InitControls();
  // Each placed control writes its bag; the bags go to the file in placing order.
  void SaveControls(const std::filesystem::path& path);
  // Each placed control reads its bag from the file (an empty bag when the file has
  // none for it). The file is read as PropertyBag::LoadFromFile reads one (53 when it is
  // missing, 75 for a pipe, 7 past the bound, ...); 13 when a line is not an entry.
  void LoadControls(const std::filesystem::path& path);

 private:
  void Adopt(UserControl* c, const std::string& name, float left, float top, QWidget* on);

  uint32_t foreColor_ = 0x80000012u;
  uint32_t backColor_ = 0x8000000Fu;
  std::shared_ptr<StdFont> font_;
  bool userMode_ = true;
};

namespace detail {
// The key of a control's section in a host's saved state: its name, with "(Index)" for
// an element of a control array.
std::string SectionKey(const QWidget& control);
}  // namespace detail

}  // namespace forms
