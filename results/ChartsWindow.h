#pragma once
// The charts window: one result of the four compartments at a time, chosen
// from four options: the fugacities, concentrations or amounts as a bar
// chart, or the shares of the total amount as a pie.

#include <QDialog>
#include <array>

#include "common/WindowContext.h"

class QChartView;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;

class ChartsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ChartsWindow(WindowContext& context, QWidget* parent = nullptr);

 private:
  void OnChartOptionChosen(int index);

  WindowContext& context_;
  TitleBand* titleBand_;
  QGroupBox* chartOptionsGroup_;               // "Select Data to Display"
  std::array<QRadioButton*, 4> chartOptions_;  // by ChartOption: fugacity, concentration, amount, percent
  QChartView* barChart_;                       // the first three options
  QChartView* pieChart_;                       // percent
  QPushButton* okButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
