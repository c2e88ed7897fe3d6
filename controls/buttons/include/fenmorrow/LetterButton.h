#pragma once
// One letter in a circle. No events.
#include <cstdint>
#include <string>

#include "forms/label.h"
#include "forms/shape.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

class LetterButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit LetterButton(QWidget* parent = nullptr);

  std::string Letter() const;
  // Only the first character is kept ("" gives an empty caption).
  void Letter(const std::string& v);
  // The letter's position in pixels.
  int16_t LetterLeft() const;
  void LetterLeft(int16_t v);
  int16_t LetterTop() const;
  void LetterTop(int16_t v);

 private:
  forms::Shape* circleLetter_;
  forms::Label* labelLetter_;
};

}  // namespace fenmorrow
