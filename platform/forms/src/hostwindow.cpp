/*
 * The window that sites user controls. It holds the ambient colours, font and user mode it hands
 * to them, and tells them when these change. Adopt places a control, and Controls finds the
 * controls whose container is this window, which the init, save, load and terminate steps all
 * walk. Saved properties form a text file with one section per control, headed by the control's
 * name and, for an array member, its index, each followed by the property bag's text.
 */
#include "forms/hostwindow.h"

#include <QPalette>
#include <QVariant>
#include <map>

#include "forms/site.h"
#include "forms/units.h"
#include "rt/error.h"
#include "rt/format.h"

namespace forms {

// Every window starts with its own default font and paints its back colour itself.
HostWindow::HostWindow(QWidget* parent) : QWidget(parent), font_(std::make_shared<StdFont>()) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, FromOleColor(backColor_));
  p.setColor(QPalette::WindowText, FromOleColor(foreColor_));
  setPalette(p);
}

HostWindow::~HostWindow() {
  // Each sited control is terminated as the window goes away.
  for (UserControl* c : Controls()) c->Terminate();
}

void HostWindow::ForeColor(uint32_t v) {
  foreColor_ = v;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, FromOleColor(v));
  setPalette(p);
  detail::NotifyAmbientChanged(this, "ForeColor");
}

void HostWindow::BackColor(uint32_t v) {
  backColor_ = v;
  QPalette p = palette();
  p.setColor(QPalette::Window, FromOleColor(v));
  setPalette(p);
  detail::NotifyAmbientChanged(this, "BackColor");
}

void HostWindow::Font(std::shared_ptr<StdFont> v) {
  if (!v) rt::Raise(rt::err::InvalidPropertyValue);
  font_ = std::move(v);
  detail::NotifyAmbientChanged(this, "Font");
}

void HostWindow::UserMode(bool v) {
  userMode_ = v;
  detail::NotifyAmbientChanged(this, "UserMode");
}

AmbientProperties HostWindow::AmbientForControls() const {
  AmbientProperties a;
  a.ForeColor = foreColor_;
  a.BackColor = backColor_;
  // The font is cloned, so a control that edits its ambient font does not change the window's.
  a.Font = font_->Clone();
  a.UserMode = userMode_;
  return a;
}

void HostWindow::Adopt(UserControl* c, const std::string& name, float left, float top, QWidget* on) {
  // A control goes onto the given widget, such as a form's client area, or else onto the window
  // itself.
  c->setParent(on ? on : this);
  c->setObjectName(ToQString(name));
  forms::Extender e(*c);
  e.Left(left);
  e.Top(top);
  // A control gets its first resize when it is sited, as on the platform, not when the
  // window is first shown: by then the host may have arranged it, and a late resize
  // would undo that.
  detail::DeliverFirstResize(c);
  c->show();
}

std::vector<UserControl*> HostWindow::Controls() const {
  std::vector<UserControl*> out;
  // findChildren reaches every descendant, so each control's container is checked to keep out
  // controls inside nested containers.
  for (UserControl* c : findChildren<UserControl*>())
    if (ContainerOf(c) == static_cast<const ControlContainer*>(this)) out.push_back(c);
  return out;
}

void HostWindow::InitControls() {
  for (UserControl* c : Controls()) c->InitProperties();
}

void HostWindow::SaveControls(const std::filesystem::path& path) {
  std::string text;
  for (UserControl* c : Controls()) {
    PropertyBag bag;
    c->WriteProperties(bag);
    // Each section is written as [key] on its own line, followed by the bag's text.
    text.append("[").append(detail::SectionKey(*c)).append("]\n").append(bag.ToText());
  }
  detail::WriteFileBytes(path, text);
}

void HostWindow::LoadControls(const std::filesystem::path& path) {
  std::string text = detail::ReadFileBytes(path);
  std::map<std::string, PropertyBag> bags;
  std::string section;
  std::string body;
  bool inSection = false;
  auto flush = [&] {
    // Section names are matched without case, and a repeated section replaces the earlier one.
    if (inSection) bags[rt::UCase(section)] = PropertyBag::FromText(body);
    body.clear();
  };
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    std::string bare = line;
    // Lines ending in CR LF are read the same as lines ending in LF.
    if (!bare.empty() && bare.back() == '\r') bare.pop_back();
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
      flush();
      section = bare.substr(1, bare.size() - 2);
      inSection = true;
      continue;
    }
    if (bare.empty()) continue;
    // A non-blank line before any section header raises TypeMismatch.
    if (!inSection) rt::Raise(rt::err::TypeMismatch);
    body += bare + "\n";
  }
  flush();
  for (UserControl* c : Controls()) {
    auto it = bags.find(rt::UCase(detail::SectionKey(*c)));
    // A control with no section reads an empty bag.
    c->ReadProperties(it == bags.end() ? PropertyBag() : it->second);
  }
}

namespace detail {

std::string SectionKey(const QWidget& control) {
  std::string key = FromQString(control.objectName());
  QVariant index = control.property(kIndexProperty);
  // An array member named Text1 with index 2 gets the key Text1(2).
  if (index.isValid()) key.append("(").append(std::to_string(index.toInt())).append(")");
  return key;
}

}  // namespace detail

}  // namespace forms
