/*
 * Shows one empty maximized window and runs events until it closes.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("     KESTRIN"));
  window.showMaximized();
  return app.exec();
}
