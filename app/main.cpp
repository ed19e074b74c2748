// Start-up: the process set-up, the application, numbers in the C locale,
// the font stand-ins, the splash window and, 3000 ms later, the maximised
// main window.

#include <QApplication>
#include <clocale>
#include <memory>

#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "platform/Fonts.h"
#include "platform/ProcessSetUp.h"

int main(int argc, char** argv) {
  kestrin::PrepareProcess();
  QApplication app(argc, argv);
  // Qt sets the user's numeric locale when it starts; every number text of
  // the program is written and read with the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  kestrin::InstallFontSubstitutions();

  std::unique_ptr<kestrin::MainWindow> mainWindow;
  kestrin::SplashScreen splash([&mainWindow](kestrin::SimulationState startState) {
    mainWindow = std::make_unique<kestrin::MainWindow>(std::move(startState));
    mainWindow->showMaximized();
  });
  splash.show();
  return app.exec();
}
