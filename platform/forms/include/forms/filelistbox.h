#pragma once
// The file list box: the files (not folders) of one folder whose names match one
// pattern, sorted by name. The pattern takes "*" (any characters) and "?" (any one
// character) and is matched regardless of case; an empty pattern and "*.*" match every
// file.
// The list is read when Path or Pattern is set and on Refresh, not while it is shown.
#include <QListWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "forms/font.h"

namespace forms {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  // The folder, as the run time resolves it (see rt::ResolvePath); it starts as the
  // current folder. A folder that does not exist raises 76 and changes nothing.
  std::string Path() const { return path_; }
  void Path(const std::string& v);
  const std::string& Pattern() const { return pattern_; }
  void Pattern(const std::string& v);
  // Reads the folder again. The selection is lost.
  void Refresh();

  int16_t ListCount() const { return static_cast<int16_t>(count()); }
  // The name at a position 0 .. ListCount - 1; 381 for any other position.
  std::string List(int16_t index) const;
  // The selected position, -1 when nothing is selected. Setting it selects (raising
  // Click when the selection changes); -1 clears the selection; other positions outside
  // the list raise 380.
  int16_t ListIndex() const { return static_cast<int16_t>(currentRow()); }
  void ListIndex(int16_t v);
  // The selected file's bare name (no folder); "" when nothing is selected.
  std::string FileName() const;

  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 signals:
  // A file was selected by a left click, the arrow keys, or ListIndex.
  void Click();
  // A file was double-clicked (after the Click of its first press).
  void DblClick();
  // A character typed on the list, before the list moves for it (see TextBox::KeyPress;
  // Ctrl+Backspace is 127).
  void KeyPress(int16_t KeyAscii);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Fill();

  std::string path_;
  std::string pattern_ = "*.*";
  WidgetFont font_{this};
};

}  // namespace forms
