// The small windows whose only way out is one button (the about box and
// the calculations text with Close, Simulation ID with OK): Esc and the
// window manager's close do what that button does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SplashScreen.h"
#include "common/StartState.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CalculationsWindow.h"
#include "dialogs/SimulationIdDialog.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::RecordingMainWindow;

struct OneWayOut {
  const char* form;
  const char* button;
  std::function<std::unique_ptr<QDialog>(WindowContext&)> make;
};

template <typename W>
std::unique_ptr<QDialog> Make(WindowContext& context) {
  return std::make_unique<W>(context);
}

const OneWayOut kWindows[] = {
    {"AboutDialog", "closeButton", Make<AboutDialog>},
    {"CalculationsWindow", "closeButton", Make<CalculationsWindow>},
    {"SimulationIdDialog", "okButton", Make<SimulationIdDialog>},
};

// What leaving a window did: to the window, to the main window and to the
// simulation identifier.
struct Left {
  bool hidden;
  int result;
  std::vector<RecordingMainWindow::Call> calls;
  std::vector<MainButton> focused;
  std::string simId;
  bool operator==(const Left&) const = default;
};

Left Leave(const OneWayOut& w, const std::function<void(QDialog&)>& act) {
  WindowContext context;
  SetStartValues(context);
  RecordingMainWindow steps;
  context.Steps = &steps;
  std::unique_ptr<QDialog> window = w.make(context);
  window->show();
  if (auto* id = window->findChild<QLineEdit*>("simulationIdEdit")) id->setText("run 7");
  act(*window);
  return {!window->isVisible(), window->result(), steps.calls, steps.focused, context.State.Sim.SimID};
}

TEST(OneWayOut, EscAndTheWindowsCloseDoWhatTheButtonDoes) {
  for (const OneWayOut& w : kWindows) {
    SCOPED_TRACE(w.form);
    const Left button = Leave(w, [&](QDialog& d) { test::Child<QPushButton>(d, w.button)->click(); });
    EXPECT_TRUE(button.hidden);
    EXPECT_EQ(Leave(w, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }), button);
    EXPECT_EQ(Leave(w, [](QDialog& d) { d.windowHandle()->close(); }), button);
  }
}

}  // namespace
}  // namespace kestrin
