#pragma once
// The diagram as a printed page: laid out like the diagram window on a white
// page, with the simulation identifier, the additional information and, on
// request, the date and time of printing. It is never shown: the print
// dialog builds it and prints its image.

#include <QDialog>
#include <QSvgRenderer>

#include "common/WindowContext.h"
#include "output/DiagramLabels.h"

class QLabel;

namespace kestrin {

class DiagramPrintPage : public QDialog, public DiagramLabels {
  Q_OBJECT

 public:
  // printDate: the print dialog's date-and-time tick.
  DiagramPrintPage(WindowContext& context, bool printDate, QWidget* parent = nullptr);

  bool HasPicture() const { return picture_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowSimulation(bool printDate);

  QLabel* simulationIdLabel_;
  QLabel* commentsLabel_;
  QLabel* dateLabel_;

  WindowContext& context_;
  QSvgRenderer picture_;
};

}  // namespace kestrin
