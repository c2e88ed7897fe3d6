// The shelf-shuffler test program. It takes no arguments; the folder it starts in is its
// start folder, and the "Deckshoe" folder there holds its card files.
#include <filesystem>

#include "forms/application.h"
#include "forms/services.h"
#include "gastrove/KingShufflerTester.h"
#include "rt/path.h"

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  forms::InstallQtServices();
  rt::SetStartFolder(std::filesystem::current_path());
  gastrove::KingShufflerTester window;
  window.show();
  window.CentreOnScreen();
  return app.exec();
}
