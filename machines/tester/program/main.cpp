// The shelf-shuffler test program. It takes no arguments; the folder it starts in is its
// start folder, and the "Deckshoe" folder there holds its card files.
#include <filesystem>

#include "forms/application.h"
#include "forms/services.h"
#include "gastrove/DisplayShoe.h"
#include "gastrove/KingShufflerTester.h"
#include "palvuren/ShoeViewer.h"
#include "rt/path.h"

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  forms::InstallQtServices();
  rt::SetStartFolder(std::filesystem::current_path());
  // "Display Shoe Cards" shows the shoe in the card-shoe viewer's window.
  gastrove::SetDefaultDisplayShoeMaker(gastrove::ViewerDisplayShoes());
  int status = 0;
  {
    gastrove::KingShufflerTester window;
    window.show();
    window.CentreOnScreen();
    status = app.exec();
  }
  palvuren::UnloadShoeViewer();
  return status;
}
