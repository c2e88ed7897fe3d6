// The card-shoe viewer. Its command line is a drive, a comma and a folder ("C:,\Orvane"
// or ",/home/me/orvane"); the folder becomes the current folder, where the DeckShoe and
// Stuff folders are looked for. Without a comma it works in the folder it starts in.
#include <string>

#include "forms/application.h"
#include "forms/services.h"
#include "palvuren/Program.h"
#include "palvuren/ShoeViewer.h"

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  forms::InstallQtServices();
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + std::string(argv[i]);
  int status = palvuren::StartUp(line);
  if (status == 0) status = app.exec();
  palvuren::UnloadShoeViewer();
  return status;
}
