#pragma once
// The process diagram: a borderless window with the picture of the four
// compartments and their processes, and the computed emissions, inflows,
// amounts, fugacities, concentrations, transfer and loss rates laid over it
// where the picture's boxes and arrows stand.

#include <QDialog>
#include <QSvgRenderer>
#include <array>

#include "shell/AppContext.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kestrin {

class frmDiagram : public QDialog {
  Q_OBJECT

 public:
  explicit frmDiagram(AppContext& app, QWidget* parent = nullptr);

  // Whether the picture file was found and read.
  bool HasPicture() const { return picture_.isValid(); }

  QLabel* Label19;
  QLabel* lblVersion;
  QLabel* Label1;
  std::array<QLabel*, 4> lblEmis;
  QLabel* lblInflowRateAir;
  QLabel* lblInflowRateWat;
  std::array<QLabel*, 4> lblMedium;
  std::array<QLabel*, 4> lblConcNg;
  std::array<QLabel*, 7> lblTransRateK;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label8;
  QFrame* Shape1;
  QPushButton* cmdDiag_OK;
  QPushButton* cmdDiag_Help;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormLoad();
  void cmdDiag_OK_Click();
  void cmdDiag_Help_Click();

  AppContext& app_;
  QSvgRenderer picture_;
};

}  // namespace kestrin
