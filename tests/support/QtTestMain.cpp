// The main of the window tests: the program's own process set-up, one
// QApplication for the whole test program, numbers in the C locale as the
// program itself runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "platform/ProcessSetUp.h"

int main(int argc, char** argv) {
  kestrin::PrepareProcess();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
