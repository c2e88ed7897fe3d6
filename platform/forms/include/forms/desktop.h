#pragma once
// The Qt services behind rt's common dialog, document opener and screen.
#include "rt/commondialog.h"
#include "rt/document.h"
#include "rt/screen.h"

namespace forms {

// A modal Qt file dialog over the active window, with the request's filters (matched
// regardless of case), start folder and name. With no QApplication it is cancelled.
class QtCommonDialogService : public rt::CommonDialogService {
 public:
  std::optional<rt::FileDialogChoice> Show(const rt::FileDialogRequest& request) override;
  // A modal Qt colour dialog.
  std::optional<int32_t> ShowColor(int32_t colour) override;
};

// Opens the document through the desktop with a file URL; the working folder has no
// meaning there and the answer is not examined.
class QtDocumentService : public rt::DocumentService {
 public:
  void Open(const rt::DocumentRequest& request) override;
};

// The primary screen's size, and the pointer as an application-wide override cursor.
class QtScreenService : public rt::ScreenService {
 public:
  int32_t WidthPixels() const override;
  int32_t HeightPixels() const override;
  int16_t MousePointer() const override { return pointer_; }
  void MousePointer(int16_t v) override;

 private:
  int16_t pointer_ = 0;
};

}  // namespace forms
