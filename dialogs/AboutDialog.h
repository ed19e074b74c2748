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
  explicit AboutDialog(WindowContext& context, QWidget* parent = nullptr);

 private:
  void OnNewFeaturesClicked();
  void OnCloseClicked();

  WindowContext& context_;
  QGroupBox* aboutGroup_;
  QLabel* programIconPicture_;
  QLabel* programNameLabel_;
  QLabel* descriptionLabel_;
  QLabel* versionLabel_;
  QPushButton* newFeaturesButton_;
  QPushButton* closeButton_;
};

}  // namespace kestrin
