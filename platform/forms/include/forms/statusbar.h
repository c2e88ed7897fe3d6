#pragma once
// The status bar: a row of panels along the bottom of its window, left to right. Each
// panel has a width, a text and a tool tip, and is found by its position (from 1) or by
// its key (matched regardless of case). A time panel shows the time of day and keeps it
// current. The bar keeps to the bottom of its parent and takes the parent's width.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/label.h"

class QTimer;

namespace forms {

enum class PanelStyle : int16_t { sbrText = 0, sbrTime = 5 };

// The errors of the bar's panel list: a position or a key that names no panel.
inline constexpr int32_t kStatusPanelIndexOutOfBounds = 35600;
inline constexpr int32_t kStatusPanelNotFound = 35601;

class StatusPanel : public Label {
  Q_OBJECT

 public:
  StatusPanel(QWidget* parent, std::string key, PanelStyle style);

  const std::string& Key() const { return key_; }
  PanelStyle Style() const { return style_; }
  const std::string& Text() const { return Caption(); }
  void Text(const std::string& v) { Caption(v); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 private:
  std::string key_;
  PanelStyle style_;
};

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent);

  // Adds a panel right of the others, `widthTwips` wide. A time panel shows the time at
  // once.
  StatusPanel* AddPanel(const std::string& key, int widthTwips, PanelStyle style = PanelStyle::sbrText);
  int16_t Count() const { return static_cast<int16_t>(panels_.size()); }
  // 35600 for a position that holds no panel.
  StatusPanel& Panels(int32_t index) const;
  // 35601 for a key no panel has.
  StatusPanel& Panels(const std::string& key) const;

  // The time of day as a time panel shows it ("3:05 AM").
  static std::string TimeText();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void KeepToTheBottom();
  void ShowTheTime();

  std::vector<StatusPanel*> panels_;
  QTimer* clock_ = nullptr;
};

}  // namespace forms
