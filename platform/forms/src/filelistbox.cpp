#include "forms/filelistbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "forms/text.h"
#include "rt/error.h"
#include "rt/file.h"
#include "rt/format.h"

namespace forms {

namespace fs = std::filesystem;

namespace detail {

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // "*.*" is every file, with or without an extension, as on the platform.
  if (pattern.empty() || pattern == "*.*") return true;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Greedy match with one back-track point: the last "*" seen.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace detail

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), path_(rt::CurDir().string()) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  Fill();
}

void FileListBox::Path(const std::string& v) {
  fs::path p = rt::ResolvePath(v);
  std::error_code ec;
  if (!fs::is_directory(p, ec)) rt::Raise(rt::err::PathNotFound);
  path_ = p.string();
  Fill();
}

void FileListBox::Pattern(const std::string& v) {
  pattern_ = v;
  Fill();
}

void FileListBox::Refresh() { Fill(); }

void FileListBox::Fill() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = it->path().filename().string();
    if (detail::MatchesPattern(name, pattern_)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = rt::UCase(a), ub = rt::UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  clear();
  for (const std::string& n : names) addItem(ToQString(n));
  setCurrentRow(-1);
}

std::string FileListBox::List(int16_t index) const {
  if (index < 0 || index >= count()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  return FromQString(item(index)->text());
}

void FileListBox::ListIndex(int16_t v) {
  if (v < -1 || v >= count()) rt::Raise(rt::err::InvalidPropertyValue);
  if (v == currentRow()) return;
  setCurrentRow(v);
  if (v >= 0) emit Click();
}

std::string FileListBox::FileName() const {
  QListWidgetItem* i = currentRow() >= 0 ? item(currentRow()) : nullptr;
  return i ? FromQString(i->text()) : std::string();
}

std::string FileListBox::ToolTipText() const { return FromQString(toolTip()); }
void FileListBox::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void FileListBox::mousePressEvent(QMouseEvent* e) {
  QListWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  QListWidgetItem* i = itemAt(e->position().toPoint());
  if (!i) return;
  setCurrentItem(i);
  emit Click();
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  QListWidgetItem* i = itemAt(e->position().toPoint());
  if (!i) return;
  setCurrentItem(i);
  emit DblClick();
}

void FileListBox::keyPressEvent(QKeyEvent* e) {
  int before = currentRow();
  QListWidget::keyPressEvent(e);
  if (currentRow() != before && currentRow() >= 0) emit Click();
}

}  // namespace forms
