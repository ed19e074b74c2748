/*
 * Shows one result at a time as a chart, picked by four option buttons. The constructor connects
 * each button to OnChartOptionChosen, which brings up either the bar view or the pie view and
 * builds its chart anew from the shared state. No chart is kept between choices, so each one shows
 * the state as it is at that moment.
 */
#include "results/ChartsWindow.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "output/ChartBuilder.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "results/OutputControls.h"

namespace kestrin {

ChartsWindow::ChartsWindow(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("ChartsWindow"));
  setFont(DialogFont());

  titleBand_ = AddTitleBand(*this, QStringLiteral("Charts"), 0, 0, 9735);

  chartOptionsGroup_ =
      AddFrame(*this, QStringLiteral("chartOptionsGroup"), QStringLiteral("Select Data to Display"), 240, 480,
               2055, 2175, {.Font = FrameFont::Dialog});
  const char* captions[] = {"Fugacity", "Concentration", "Amount", "Percent"};
  for (int i = 0; i < 4; ++i) {
    // A reference to the array slot, so the assignment below stores the new button in
    // chartOptions_.
    QRadioButton*& option = chartOptions_[i];
    option = AddOptionButton(*chartOptionsGroup_, RowName("chartOption", i), QLatin1String(captions[i]), 360,
                             480 + 360 * i, 1335, 195);
    // The designed height is that of the text; the indicator needs a little more.
    option->setFixedHeight(std::max(option->height(), option->sizeHint().height()));
    // A change of option toggles two buttons, the one going off and the one coming on. Testing
    // checked makes it a single rebuild for the new choice.
    connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) OnChartOptionChosen(i);
    });
  }

  // The bar chart stands a little lower than the pie.
  barChart_ = new QChartView(this);
  barChart_->setObjectName(QStringLiteral("barChart"));
  pieChart_ = new QChartView(this);
  pieChart_->setObjectName(QStringLiteral("pieChart"));
  for (QChartView* chart : {barChart_, pieChart_}) chart->setRenderHint(QPainter::Antialiasing);
  PlaceTwips(*barChart_, 2520, 600, 6735, 5175);
  PlaceTwips(*pieChart_, 2520, 480, 6735, 5175);

  // The charts are the last output step: OK leaves the main window's focus where it is.
  const OutputButtons buttons = AddOutputButtons(*this, context_,
                                                 {.Left = 7200,
                                                  .Top = 6000,
                                                  .HelpTopic = QStringLiteral("CHARTS"),
                                                  .Band = titleBand_,
                                                  .NextStep = std::nullopt});
  okButton_ = buttons.Ok;
  helpButton_ = buttons.Help;

  DialogChrome chrome;
  chrome.WidthTwips = 9705;
  chrome.HeightTwips = 6585;
  chrome.DefaultButton = okButton_;
  chrome.CloseButton = okButton_;
  ApplyDialogChrome(*this, chrome);
  // Checking the first option fires toggled and so draws the first chart and hides the pie. It
  // must come after the connections and after both views exist.
  chartOptions_[0]->setChecked(true);
}

void ChartsWindow::OnChartOptionChosen(int index) {
  // The button index doubles as the ChartOption value, here and in the cast below, so captions,
  // buttons and enumeration must keep one order.
  const bool pie = index == static_cast<int>(ChartOption::Percent);
  QChartView* shown = pie ? pieChart_ : barChart_;
  (pie ? barChart_ : pieChart_)->hide();
  // The other view is hidden first, as the two overlap almost entirely and must not show together.
  shown->show();
  ShowChart(*shown, BuildChart(static_cast<ChartOption>(index), context_.State));
}

}  // namespace kestrin
