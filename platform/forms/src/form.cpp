/*
 * A top-level window for form code, built on HostWindow, that adds a caption, an optional menu bar
 * with a client area beneath it, modal showing, positioning in twips and border styles. ShowModal
 * runs a nested event loop that ends when the form hides or is destroyed. With KeyPreview on, the
 * form filters key presses for every widget in its window and raises its own KeyPress first,
 * except Return, Enter and Escape bound for an active default or cancel button. Activation changes
 * are forwarded as events, and a form that ends the program closes the other visible windows and
 * quits.
 */
#include "forms/form.h"

#include "forms/application.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QCloseEvent>
#include <QAction>
#include <cmath>

#include "forms/commandbutton.h"
#include "forms/text.h"
#include "forms/units.h"
#include "forms/usercontrol.h"
#include "rt/screen.h"

namespace forms {

Form::Form(QWidget* owner) : HostWindow(owner) { setWindowFlag(Qt::Window, true); }

Form::~Form() {
  // A form destroyed while shown modally ends the waiting loop, so ShowModal can return.
  if (modalLoop_) modalLoop_->quit();
}

std::string Form::Caption() const { return FromQString(windowTitle()); }
void Form::Caption(const std::string& v) { setWindowTitle(ToQString(v)); }

// A second call while already modal returns at once instead of nesting another loop.
void Form::ShowModal() {
  if (modalLoop_) return;  // already waiting for this form
  QPointer<Form> self(this);
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QEventLoop loop;
  modalLoop_ = &loop;
  // The loop runs only if showing worked, and hideEvent or the destructor quit it.
  if (isVisible()) loop.exec(QEventLoop::DialogExec);
  // The form may have been destroyed during the loop, and touching members then would use freed
  // memory, so it returns at once.
  if (!self) return;
  modalLoop_ = nullptr;
  setWindowModality(Qt::NonModal);
}

void Form::KeyPreview(bool v) {
  if (v == keyPreview_) return;
  keyPreview_ = v;
  // The filter goes on the whole application because key presses reach the focused child, not the
  // form. eventFilter then keeps only those in this window.
  if (v) qApp->installEventFilter(this);
  else qApp->removeEventFilter(this);
}

float Form::Width() const { return static_cast<float>(PixelsToTwips(frameGeometry().width())); }
float Form::Height() const { return static_cast<float>(PixelsToTwips(frameGeometry().height())); }
void Form::Move(float left, float top) {
  // Twips are divided by kTwipsPerPixel and rounded to the nearest pixel.
  move(static_cast<int>(std::lround(left / kTwipsPerPixel)), static_cast<int>(std::lround(top / kTwipsPerPixel)));
}

void Form::AddMenu(MenuItem* menu) {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    // A non-native bar stays inside the form, so its height can be measured and the client area
    // placed under it.
    menuBar_->setNativeMenuBar(false);
    menuBar_->show();
    LayOutClientArea();
  }
  menuBar_->addAction(menu->Action());
  LayOutClientArea();
}

QWidget* Form::ClientArea() {
  // Without a menu the form itself holds the controls. Once a menu exists, a child widget below
  // the bar holds them.
  if (!menuBar_) return this;
  if (!client_) {
    client_ = new QWidget(this);
    // Named, so a window's design dump and fit check reach the controls under its menus.
    client_->setObjectName("ClientArea");
    client_->show();
    LayOutClientArea();
  }
  return client_;
}

void Form::ClientSizeTwips(int width, int height) {
  int bar = menuBar_ ? menuBar_->sizeHint().height() : 0;
  // The bar's height is added, so the requested size is what the client area gets.
  resize(detail::ToPixels(width, kTwipsPerPixel), bar + detail::ToPixels(height, kTwipsPerPixel));
  // A hidden form hears of its new size only when shown; the client area follows now.
  LayOutClientArea();
}

void Form::LayOutClientArea() {
  if (!menuBar_) return;
  int bar = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), bar);
  // The client area fills the rest below the bar, and its height never goes below zero on a tiny
  // form.
  if (client_) client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void Form::resizeEvent(QResizeEvent* e) {
  HostWindow::resizeEvent(e);
  LayOutClientArea();
}

void Form::closeEvent(QCloseEvent* e) {
  HostWindow::closeEvent(e);
  // Only a form marked to end the program, and only when the close was accepted, closes the other
  // visible top-level windows and quits.
  if (!endsProgram_ || !e->isAccepted()) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  QCoreApplication::quit();
}

void Form::CentreOnScreen() {
  const rt::ScreenService& screen = rt::Screen();
  QSize outer = frameGeometry().size();
  // Centres the outer frame, title bar included, using the run time's screen size.
  move((screen.WidthPixels() - outer.width()) / 2, (screen.HeightPixels() - outer.height()) / 2);
}

void Form::CentreOnOwner() {
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (!owner) {
    CentreOnScreen();
    return;
  }
  QRect o = owner->frameGeometry();
  QSize outer = frameGeometry().size();
  move(o.x() + (o.width() - outer.width()) / 2, o.y() + (o.height() - outer.height()) / 2);
}

void Form::FixedDialog() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Locks the current size, so the form should be sized before this call.
  setFixedSize(size());
}

void Form::FixedSingle() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
}

bool Form::event(QEvent* e) {
  bool handled = HostWindow::event(e);
  // Both events are raised through Dispatch after the base handling.
  if (e->type() == QEvent::WindowActivate) Dispatch(this, [this] { emit Activate(); });
  if (e->type() == QEvent::WindowDeactivate) Dispatch(this, [this] { emit Deactivate(); });
  return handled;
}

void Form::hideEvent(QHideEvent* e) {
  HostWindow::hideEvent(e);
  // Hiding ends a modal wait.
  if (modalLoop_) modalLoop_->quit();
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyRelease) {
    // A release ends one key press, so the next press is previewed afresh.
    previewed_ = nullptr;
    return false;
  }
  if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  // Keys for other windows pass through untouched.
  if (w->window() != this) return false;
  // The same event passes the filter again as it propagates up to the parents of the widget where
  // it was first previewed, so it is previewed only once.
  if (e == previewed_ && previewedAt_ && (w == previewedAt_ || w->isAncestorOf(previewedAt_))) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  // With no modifiers other than keypad, Return or Enter goes to an enabled, visible default
  // button, and Escape to the cancel button, without being previewed.
  if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    CommandButton* taker = nullptr;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) taker = CommandButton::DefaultButtonOf(this);
    else if (key->key() == Qt::Key_Escape) taker = CommandButton::CancelButtonOf(this);
    if (taker && taker->isEnabled() && taker->isVisibleTo(this)) return false;
  }
  int16_t ascii = detail::KeyAsciiOf(*key);
  // Keys with no character code are not previewed.
  if (ascii == 0) return false;
  previewed_ = e;
  previewedAt_ = w;
  KeyPress(ascii);
  return ascii == 0;
}

}  // namespace forms
