#pragma once
// The three-D frame: an etched border with its caption on the top edge, grouping the
// controls inside it (option buttons in one frame select one of them). Controls inside
// it are positioned in twips.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

namespace forms {

class Frame3D : public WithLook<QWidget> {
  Q_OBJECT

 public:
  explicit Frame3D(QWidget* parent = nullptr);


 protected:
  void paintEvent(QPaintEvent*) override;

 private:
};

}  // namespace forms
