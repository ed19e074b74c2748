#pragma once
// What the shell's window tests share: a main window double that records the
// step protocol, and the focus as a window remembers it (the test windows
// are never active, so QWidget::hasFocus cannot tell).

#include <QWidget>
#include <vector>

#include "shell/MainWindowSteps.h"

namespace kestrin::test {

class RecordingSteps : public MainWindowSteps {
 public:
  enum class Call { SimId, Chemical, Environment, Emissions, Focus };

  void SimIdAccepted() override { calls.push_back(Call::SimId); icons[1] = true; }
  void ChemicalAccepted() override { calls.push_back(Call::Chemical); icons[2] = true; }
  void EnvironmentAccepted() override { calls.push_back(Call::Environment); icons[3] = true; }
  void EmissionsAccepted() override { calls.push_back(Call::Emissions); icons[4] = true; }
  bool StepIconVisible(int step) const override { return icons[step]; }
  void FocusButton(MainButton button) override {
    calls.push_back(Call::Focus);
    focused.push_back(button);
  }

  std::vector<Call> calls;
  std::vector<MainButton> focused;
  bool icons[5] = {};
};

// The widget that has, or will have when its window is active, the focus.
inline QWidget* FocusOf(QWidget& anyWidgetOfTheWindow) { return anyWidgetOfTheWindow.window()->focusWidget(); }

}  // namespace kestrin::test
