#pragma once
// The process diagram: a borderless window with the picture of the four
// compartments and their processes, and the computed emissions, inflows,
// amounts, fugacities, concentrations, transfer and loss rates laid over it
// where the picture's boxes and arrows stand.

#include <QDialog>
#include <QSvgRenderer>

#include "output/DiagramLabels.h"
#include "common/WindowContext.h"

class QPushButton;

namespace kestrin {

class DiagramWindow : public QDialog, public DiagramLabels {
  Q_OBJECT

 public:
  explicit DiagramWindow(WindowContext& app, QWidget* parent = nullptr);

  // Whether the picture file was found and read.
  bool HasPicture() const { return picture_.isValid(); }

  QPushButton* cmdDiag_OK;
  QPushButton* cmdDiag_Help;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormLoad();
  void cmdDiag_OK_Click();
  void cmdDiag_Help_Click();

  WindowContext& app_;
  QSvgRenderer picture_;
};

}  // namespace kestrin
