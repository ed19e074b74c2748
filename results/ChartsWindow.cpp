#include "results/ChartsWindow.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "output/ChartBuilder.h"
#include "results/OutputControls.h"
#include "common/HelpViewer.h"

namespace kestrin {

ChartsWindow::ChartsWindow(WindowContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("ChartsWindow"));
  setFont(DialogFont());

  lblTitle = new TitleBand(QStringLiteral("Charts"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 9735, 255);

  Frame1 = new QGroupBox(QStringLiteral("Select Data to Display"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(*Frame1, 240, 480, 2055, 2175);
  const char* captions[] = {"Fugacity", "Concentration", "Amount", "Percent"};
  for (int i = 0; i < 4; ++i) {
    OptResult[i] = new QRadioButton(QLatin1String(captions[i]), Frame1);
    OptResult[i]->setObjectName(QStringLiteral("OptResult(%1)").arg(i));
    // The designed height is that of the text; the indicator needs a little more.
    PlaceTwips(*OptResult[i], 360, 480 + 360 * i, 1335, 195);
    OptResult[i]->setFixedHeight(std::max(OptResult[i]->height(), OptResult[i]->sizeHint().height()));
    connect(OptResult[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) OptResult_Click(i);
    });
  }

  const int chartTops[] = {600, 480};
  for (int i = 0; i < 2; ++i) {
    ChartZq[i] = new QChartView(this);
    ChartZq[i]->setObjectName(QStringLiteral("ChartZq(%1)").arg(i));
    ChartZq[i]->setRenderHint(QPainter::Antialiasing);
    PlaceTwips(*ChartZq[i], 2520, chartTops[i], 6735, 5175);
  }

  cmd_OK = NewButton(this, QStringLiteral("cmd_OK"), QStringLiteral("O&K"), 7200, 6000);
  cmd_Help = NewButton(this, QStringLiteral("cmd_Help"), QStringLiteral("&Help"), 8400, 6000);
  connect(cmd_OK, &QPushButton::clicked, this, &ChartsWindow::cmd_OK_Click);
  connect(cmd_Help, &QPushButton::clicked, this, &ChartsWindow::cmd_Help_Click);

  DialogChrome chrome;
  chrome.WidthTwips = 9705;
  chrome.HeightTwips = 6585;
  chrome.DefaultButton = cmd_OK;
  chrome.CloseButton = cmd_OK;
  ApplyDialogChrome(*this, chrome);
  OptResult[0]->setChecked(true);
}

void ChartsWindow::OptResult_Click(int index) {
  const bool pie = index == static_cast<int>(ChartOption::Percent);
  QChartView* shown = ChartZq[pie ? 1 : 0];
  ChartZq[pie ? 0 : 1]->hide();
  shown->show();
  ShowChart(*shown, BuildChart(static_cast<ChartOption>(index), app_.State));
}

void ChartsWindow::cmd_OK_Click() { done(QDialog::Accepted); }

void ChartsWindow::cmd_Help_Click() {
  cmd_OK->setFocus();
  ShowHelp(QStringLiteral("CHARTS"), lblTitle, this);
}

}  // namespace kestrin
