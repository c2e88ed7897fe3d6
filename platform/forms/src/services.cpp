/*
 * Installs the Qt-backed message box, sound, common dialog, document, screen and picture-clip
 * services as the run time's defaults. It also makes processing pending Qt events the default
 * event pump and clears any pump set over that default before.
 */
#include "forms/services.h"

#include <QApplication>
#include <memory>

#include "forms/desktop.h"
#include "forms/messagebox.h"
#include "forms/picture.h"
#include "forms/sound.h"
#include "rt/pump.h"

namespace forms {

void InstallQtServices() {
  rt::SetDefaultMessageBoxes(std::make_shared<QtMessageBoxService>());
  rt::SetDefaultSound(std::make_shared<QtSoundService>());
  rt::SetDefaultCommonDialogs(std::make_shared<QtCommonDialogService>());
  rt::SetDefaultDocuments(std::make_shared<QtDocumentService>());
  rt::SetDefaultScreen(std::make_shared<QtScreenService>());
  rt::SetDefaultPictureClipMaker([] { return std::make_shared<PictureClip>(); });
  rt::SetDefaultEventPump([] { QCoreApplication::processEvents(); });
  rt::SetEventPump(nullptr);  // a pump set over it before is gone
}

}  // namespace forms
