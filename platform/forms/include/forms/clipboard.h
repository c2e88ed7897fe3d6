#pragma once
// The system clipboard as the libraries use it: a picture and a text (Windows-1252).
// With no application object in the process there is no clipboard: setting does
// nothing and getting gives nothing.
#include <string>

#include "rt/picture.h"

namespace forms {

class Clipboard {
 public:
  static void Clear();
  // Putting a picture or a text on the clipboard replaces what it held.
  static void SetData(const rt::Image& picture);
  static rt::Image GetData();  // an empty image when the clipboard holds no picture
  static void SetText(const std::string& text);
  static std::string GetText();  // "" when the clipboard holds no text
};

}  // namespace forms
