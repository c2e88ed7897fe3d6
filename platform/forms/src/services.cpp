#include "forms/services.h"

#include <QApplication>
#include <memory>

#include "forms/messagebox.h"
#include "forms/sound.h"
#include "rt/pump.h"

namespace forms {

void InstallQtServices() {
  rt::SetDefaultMessageBoxes(std::make_shared<QtMessageBoxService>());
  rt::SetDefaultSound(std::make_shared<QtSoundService>());
  rt::SetEventPump([] { QCoreApplication::processEvents(); });
}

}  // namespace forms
