#pragma once
// The shelf-shuffler test program's main window: one shelf-shuffler framework, a panel of
// three buttons and a menu bar. The user takes in a 4-deck or 5-deck card file, sends the
// cards to the shelves, sends the shelves to the shoe, and has the shoe shown by the
// card-shoe viewer.
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/controlarray.h"
#include "forms/form.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "gastrove/formAboutBOX.h"
#include "nembrook/ShuffleFramework.h"
#include "ulvarine/aCardsFile.h"

namespace gastrove {

class KingShufflerTester : public forms::Form {
  Q_OBJECT

 public:
  // Builds the window and runs its start-up: the framework shows all three parts, the
  // animation waits between steps, and the "Deckshoe" folder under the start folder
  // becomes the current folder (a missing one is reported and the start folder stays).
  explicit KingShufflerTester(QWidget* parent = nullptr);

  // The program's cards: every display appends the shoe's cards of a new run below them.
  std::shared_ptr<ulvarine::aCardsFile> ProgramCards() const { return cards_; }
  const std::filesystem::path& StartFolder() const { return startFolder_; }
  bool CardsShelved() const { return cardsShelved_; }
  formAboutBOX* AboutBox() const { return about_; }

 private:
  void Form_Load();
  forms::MenuItem* Item(forms::MenuItem* menu, const char* name, const char* caption, const char* keys = "");
  void ToggleCheck(forms::MenuItem* item, void (nembrook::ShuffleFramework::*set)(bool));

  void menuInputFile_Click(int16_t Index);
  void commandShelveCards_Click();
  void commandStackCards_Click();
  void commandDisplayShoeCards_Click();
  void menuAbout_Click();

  nembrook::ShuffleFramework* KingShufflerFramework_;
  forms::Panel3D* panelControlButtons_;
  forms::CommandButton* commandShelveCards_;
  forms::CommandButton* commandDisplayShoeCards_;
  forms::CommandButton* commandStackCards_;
  forms::ControlArray<forms::Line> lineSeparator{"lineSeparator"};

  forms::MenuItem* menuFile_;
  forms::MenuItem* menuInputAFile_;
  forms::ControlArray<forms::MenuItem> menuInputFile{"menuInputFile"};
  forms::MenuItem* menuQuit_;
  forms::MenuItem* menuView_;
  forms::MenuItem* menuViewInputHopper_;
  forms::MenuItem* menuViewShelfMechanism_;
  forms::MenuItem* menuViewCardShoe_;
  forms::MenuItem* menuOptions_;
  forms::MenuItem* menuShelveVisibly_;
  forms::MenuItem* menuOKToMoveShelves_;
  forms::MenuItem* menuShelfTips_;
  forms::MenuItem* menuRun_;
  forms::MenuItem* menuRunCardsFile_;
  forms::MenuItem* menuHelp_;
  forms::MenuItem* menuAbout_;

  std::shared_ptr<ulvarine::aCardsFile> cards_;
  bool cardsShelved_ = false;
  std::filesystem::path startFolder_;
  bool tipFlag_ = false;
  QPointer<formAboutBOX> about_;
};

}  // namespace gastrove
