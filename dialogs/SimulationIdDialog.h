#pragma once
// The Simulation ID dialog, the first input step: the simulation's
// identifier and comments. Its OK accepts them unchecked and enables the
// chemical step; it has no Cancel.

#include <QDialog>

#include "common/WindowContext.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class TitleBand;

class SimulationIdDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SimulationIdDialog(WindowContext& context, QWidget* parent = nullptr);

 private:
  void OnOkClicked();
  void OnHelpClicked();

  WindowContext& context_;
  TitleBand* titleBand_;
  QLabel* simulationIdLabel_;
  QLineEdit* simulationIdEdit_;
  QLabel* commentsLabel_;
  QLineEdit* commentsEdit_;
  QPushButton* okButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
