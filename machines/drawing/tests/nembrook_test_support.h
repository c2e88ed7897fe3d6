#pragma once
// What the drawing controls' tests share: cards told apart by their value, bunches of
// them, card files written into the test's start folder, and the shelves' lines.
#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "forms/extender.h"
#include "formstest.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/pump.h"
#include "testsupport.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/playCard.h"

namespace nembrook_test {

using rt::testing::ErrorOf;
using forms::testing::Child;
using forms::testing::Element;
using CardPtr = std::shared_ptr<ulvarine::playCard>;
using BunchPtr = std::shared_ptr<ulvarine::aBunchOfCards>;

inline CardPtr Card(int16_t value) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->ActualValue(value);
  c->RawValue(value);  // a card file keeps only cards with a raw value
  return c;
}

inline BunchPtr Bunch(int first, int count) {
  auto b = ulvarine::NewBunchOfCards();
  for (int i = 0; i < count; ++i) b->HereIsACard(Card(static_cast<int16_t>(first + i)));
  return b;
}

inline std::vector<ulvarine::playCard*> Cards(const ulvarine::aBunchOfCards& b) {
  std::vector<ulvarine::playCard*> v;
  for (const auto& c : b.NewEnum()) v.push_back(c.get());
  return v;
}

// A .Cards file of `count` cards (values 1 up) under the current folder.
inline void WriteCardsFile(const std::string& name, int count) {
  ulvarine::aCardsFile file;
  file.HereAreSomeCards(Bunch(1, count));
  ulvarine::CardPersistence persistence;
  persistence.UseThisBOCFileConditionally(name);
  file.SaveYourSelf();
  persistence.CloseTheABOCFile();
}

// Twips of a design value as its pixel position lands.
inline int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

inline std::shared_ptr<rt::ScriptedMessageBoxService> ScriptBoxes() {
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  return boxes;
}

inline void MoveMouseOver(QWidget& w, QPoint at = {5, 5}) {
  QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

inline int PauseWaits(double seconds) {
  int n = 0;
  for (const auto& w : rt::WaitLog()) n += w.Call == "PauseAndYield" && w.Seconds == seconds;
  return n;
}

}  // namespace nembrook_test
