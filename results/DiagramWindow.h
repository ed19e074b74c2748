#pragma once
// The process diagram: a borderless window with the picture of the four
// compartments and their processes, and the computed emissions, inflows,
// amounts, fugacities, concentrations, transfer and loss rates laid over it
// where the picture's boxes and arrows stand.

#include <QDialog>
#include <QSvgRenderer>

#include "common/WindowContext.h"
#include "output/DiagramLabels.h"

class QPushButton;

namespace kestrin {

class DiagramWindow : public QDialog, public DiagramLabels {
  Q_OBJECT

 public:
  explicit DiagramWindow(WindowContext& context, QWidget* parent = nullptr);

  // Whether the picture file was found and read.
  bool HasPicture() const { return picture_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowValues();
  // How far the heading has grown below its place, and the picture with it.
  int HeadingGrowth() const;

  WindowContext& context_;
  QSvgRenderer picture_;
  QPushButton* okButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
