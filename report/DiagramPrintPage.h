#pragma once
// The diagram as a printed page: laid out like the diagram window on a white
// page, with the simulation identifier, the additional information and, on
// request, the date and time of printing. It is never shown: the print
// dialog builds it and prints its image.

#include <QDialog>
#include <QSvgRenderer>

#include "common/WindowContext.h"
#include "output/DiagramLabels.h"
#include "report/StampText.h"

class QLabel;

namespace kestrin {

class DiagramPrintPage : public QDialog, public DiagramLabels {
  Q_OBJECT

 public:
  DiagramPrintPage(WindowContext& context, DateStamp dateStamp, QWidget* parent = nullptr);

  bool HasPicture() const { return picture_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowSimulation(DateStamp dateStamp);

  QLabel* simulationIdLabel_;
  QLabel* commentsLabel_;
  QLabel* dateLabel_;

  WindowContext& context_;
  QSvgRenderer picture_;
};

}  // namespace kestrin
