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
#include "report/StampText.h"

class QChartView;
class QLabel;

namespace kestrin {

class ChartsPrintPage : public QDialog {
  Q_OBJECT

 public:
  ChartsPrintPage(WindowContext& context, DateStamp dateStamp, QWidget* parent = nullptr);

 private:
  void ShowSimulation(DateStamp dateStamp);
  void MakeRoomForLongTexts();
  void ShowNamesWhole(const QString& names);
  // The four charts in the order they are built and moved.
  std::array<QChartView*, 4> Charts() const;

  QLabel* programNameLabel_;
  QLabel* versionLabel_;
  QLabel* simulationIdLabel_;
  QLabel* commentsLabel_;
  QLabel* dateLabel_;
  // "<chemical>  in  <environment>", on as many lines as the names need
  QLabel* chemicalInEnvironmentLabel_;
  QChartView* fugacityChart_;
  QChartView* concentrationChart_;
  QChartView* amountChart_;
  // The pie of the shares of the total amount.
  QChartView* relativeAmountChart_;

  WindowContext& context_;
};

}  // namespace kestrin
