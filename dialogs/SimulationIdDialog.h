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
  explicit SimulationIdDialog(WindowContext& app, QWidget* parent = nullptr);

  TitleBand* lblUseID;
  QLabel* lbUseNm;
  QLineEdit* txtUseNm;
  QLabel* LblAddCom;
  QLineEdit* txtAddComments;
  QPushButton* cmdUI_OK;
  QPushButton* cmdUI_Help;

 private:
  void cmdUI_OK_Click();
  void cmdUI_Help_Click();

  WindowContext& app_;
};

}  // namespace kestrin
