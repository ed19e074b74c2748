#pragma once
// The splash window of start-up: it gives the program texts and the shared
// requests their start values, stays up for 3000 ms, then hands the start
// values of the window context to whoever shows the main window and closes
// itself.

#include <QDialog>
#include <functional>
#include <optional>

#include "common/WindowContext.h"
#include "platform/MousePointer.h"

class QGroupBox;
class QLabel;
class QTimer;

namespace kestrin {

class SplashScreen : public QDialog {
  Q_OBJECT

 public:
  using ShowMain = std::function<void(WindowContext start)>;

  explicit SplashScreen(ShowMain showMain, QWidget* parent = nullptr);

  // The timer's tick: shows the main window, closes the splash window and
  // gives the pointer back.
  void OnSplashTimerTimeout();

  const SimulationState& StartState() const { return start_.State; }

 private:
  ShowMain showMain_;
  WindowContext start_;
  // Busy from the splash window's load until the main window shows.
  std::optional<BusyPointer> busy_;

  QGroupBox* splashGroup_;
  QLabel* programNameLabel_;
  QLabel* programIconPicture_;
  QLabel* descriptionLabel_;
  QLabel* versionLabel_;
  QTimer* splashTimer_;
};

}  // namespace kestrin
