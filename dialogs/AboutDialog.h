#pragma once
// The about box: the program's name, icon, description and version, and
// the help text on the version's new features.

#include <QDialog>

#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(WindowContext& app, QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QLabel* imgIcon;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label7;
  QPushButton* NewFeatures;
  QPushButton* cmdClose;

 private:
  void NewFeatures_Click();
  void cmdClose_Click();

  WindowContext& app_;
};

}  // namespace kestrin
