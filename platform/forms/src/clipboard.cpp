/*
 * Passes pictures and text to the system clipboard, converting images through the picture helpers
 * and text through the Windows-1252 helpers. When the running application has no GUI, every call
 * does nothing and the getters return an empty image or string.
 */
#include "forms/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "forms/picture.h"
#include "forms/text.h"

namespace forms {

namespace {
// Null unless the application object is a QGuiApplication, so a console run never asks Qt for a
// clipboard.
QClipboard* SystemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

void Clipboard::Clear() {
  if (auto* c = SystemClipboard()) c->clear();
}

void Clipboard::SetData(const rt::Image& picture) {
  if (auto* c = SystemClipboard()) c->setImage(ToQImage(picture));
}

rt::Image Clipboard::GetData() {
  auto* c = SystemClipboard();
  return c ? FromQImage(c->image()) : rt::Image();
}

void Clipboard::SetText(const std::string& text) {
  if (auto* c = SystemClipboard()) c->setText(FromWindows1252(text));
}

std::string Clipboard::GetText() {
  auto* c = SystemClipboard();
  return c ? ToWindows1252(c->text()) : std::string();
}

}  // namespace forms
