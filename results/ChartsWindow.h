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
  explicit ChartsWindow(WindowContext& app, QWidget* parent = nullptr);

  TitleBand* lblTitle;
  QGroupBox* Frame1;
  std::array<QRadioButton*, 4> OptResult;
  std::array<QChartView*, 2> ChartZq;  // 0 the bar chart, 1 the pie
  QPushButton* cmd_OK;
  QPushButton* cmd_Help;

 private:
  void OptResult_Click(int index);
  void cmd_OK_Click();
  void cmd_Help_Click();

  WindowContext& app_;
};

}  // namespace kestrin
