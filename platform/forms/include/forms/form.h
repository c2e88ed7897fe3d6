#pragma once
// A form of a library: a window of its own, on which controls are placed as on a host
// window. Its owner shows and hides it without waiting (modeless), or shows it modally:
// ShowModal returns once the form is hidden again, and meanwhile the rest of the program
// takes no input. Activate is raised each time the form becomes the active window, and
// Deactivate each time it stops being the active one (it loses the focus to another
// window).
//
// With KeyPreview on, the form sees every character typed in it before the control with
// the focus does (KeyPress); Enter and Escape that the window's default and cancel
// buttons take are theirs, and do not reach the form.
//
// For the libraries that place forms on the screen the form is an rt::ScreenForm: its
// outer size and position in twips.
#include <QPointer>
#include <cstdint>
#include <string>

#include "forms/hostwindow.h"
#include "forms/popupmenu.h"
#include "rt/screen.h"

class QEventLoop;
class QMenuBar;

namespace forms {

class Form : public HostWindow, public rt::ScreenForm {
  Q_OBJECT

 public:
  // The owner keeps the form (it goes with its owner) and the form stays above it; a
  // form without an owner is left to the caller.
  explicit Form(QWidget* owner = nullptr);
  ~Form() override;

  // The window's title.
  std::string Caption() const;
  void Caption(const std::string& v);
  // Shows or hides the form and returns at once.
  bool Visible() const { return isVisible(); }
  void Visible(bool v) { setVisible(v); }
  // Shows the form modally and makes it the active window; returns when it is hidden
  // (or destroyed).
  void ShowModal();
  // Whether a ShowModal is waiting for this form.
  bool ShownModally() const { return modalLoop_ != nullptr; }

  bool KeyPreview() const { return keyPreview_; }
  void KeyPreview(bool v);

  // ---- menus
  // Adds a menu (an item whose own items open below it) to the menu bar across the top
  // of the window; the bar is made with the first menu. A menu made invisible leaves the
  // bar, and its items' shortcut keys do nothing.
  void AddMenu(MenuItem* menu);
  // nullptr while the form has no menu.
  QMenuBar* MenuBar() const { return menuBar_; }
  // Where the form's controls go: the area below the menu bar, which follows the form's
  // size (the form itself while it has no menu).
  QWidget* ClientArea();
  // Sizes the form so that its client area has this size in twips.
  void ClientSizeTwips(int width, int height);

  // ---- placing and look
  // Centres the form on the screen (rt::Screen's size) or on its owner's window (on the
  // screen when it has none).
  void CentreOnScreen();
  void CentreOnOwner();
  // A fixed dialog: its size cannot be changed, and it has no minimise or maximise box.
  void FixedDialog();
  // A main window of fixed size with a single border: it can be minimised, not maximised
  // or resized.
  void FixedSingle();
  // The program's main window: closing it closes the program's other windows and ends
  // the program's event loop.
  bool EndsTheProgram() const { return endsProgram_; }
  void EndsTheProgram(bool v) { endsProgram_ = v; }

  float Width() const override;
  float Height() const override;
  void Move(float left, float top) override;

 signals:
  void Activate();
  void Deactivate();

 protected:
  // With KeyPreview on: a character typed anywhere in the form (13 Enter, 27 Escape,
  // 8 backspace, 127 Ctrl+Backspace), before its control sees it. Setting KeyAscii to 0
  // keeps it from the control.
  virtual void KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void LayOutClientArea();

  QEventLoop* modalLoop_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  bool endsProgram_ = false;
  bool keyPreview_ = false;
  // The key press last previewed and where it went first: the same press travelling on
  // to the parents of that widget is not previewed again.
  const QEvent* previewed_ = nullptr;
  QPointer<QWidget> previewedAt_;
};

}  // namespace forms
