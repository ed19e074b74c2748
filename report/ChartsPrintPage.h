#pragma once
// The page of the printed charts: a header with the program's name and
// version, the simulation identifier and comments, an optional date and time
// line and the chemical and environment names, over the four result charts
// at once (fugacity, concentration and amount as bars, the shares of the
// total amount as a pie). It is never shown: the print dialog builds it and
// prints its image.

#include <QDialog>
#include <array>

#include "common/WindowContext.h"

class QChartView;
class QLabel;

namespace kestrin {

class ChartsPrintPage : public QDialog {
  Q_OBJECT

 public:
  // printDate: the print dialog's date-and-time tick.
  ChartsPrintPage(WindowContext& app, bool printDate, QWidget* parent = nullptr);

  std::array<QLabel*, 2> Label19;
  std::array<QLabel*, 2> lblPrint;
  QLabel* lblDate;
  QLabel* Label1;
  // ChartZq(0) fugacity, ChartZq(1) concentration, ChartZq(2) amount, and
  // the pie ChartZq(7) at index 3.
  std::array<QChartView*, 4> ChartZq;

 private:
  void FormLoad(bool printDate);
  void MakeRoomForLongTexts();

  WindowContext& app_;
};

}  // namespace kestrin
