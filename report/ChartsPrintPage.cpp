#include "report/ChartsPrintPage.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/TextWrap.h"
#include "platform/Twips.h"
#include "report/StampText.h"
#include "output/ChartBuilder.h"
#include "output/NumberForms.h"

namespace kestrin {

namespace {

constexpr int kWidthTwips = 9810;
constexpr int kHeightTwips = 10740;

QLabel* NewLabel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  PlaceTwips(*label, left, top, width, height);
  return label;
}

}  // namespace

ChartsPrintPage::ChartsPrintPage(WindowContext& app, bool printDate, QWidget* parent)
    : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("ChartsPrintPage"));
  UseWhitePage(*this);
  setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));

  Label19[0] = NewLabel(this, QStringLiteral("Label19(0)"), 240, 0, 1080, 360);
  Label19[0]->setFont(VbFont(QStringLiteral("MS Sans Serif"), 13.5, true));
  Label19[0]->setText(QStringLiteral("Kestrin"));
  Label19[0]->adjustSize();
  Label19[1] = NewLabel(this, QStringLiteral("Label19(1)"), 240, 360, 780, 240);
  Label19[1]->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  lblPrint[0] = NewLabel(this, QStringLiteral("lblPrint(0)"), 240, 720, 9285, 255);
  lblPrint[0]->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
  lblPrint[1] = NewLabel(this, QStringLiteral("lblPrint(1)"), 240, 960, 9285, 255);
  lblDate = NewLabel(this, QStringLiteral("lblDate"), 240, 1200, 4335, 255);
  Label1 = NewLabel(this, QStringLiteral("Label1"), 240, 1680, 9255, 345);
  Label1->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  struct Place {
    const char* name;
    int left, top;
  };
  static constexpr Place kCharts[] = {
      {"ChartZq(0)", 360, 2280}, {"ChartZq(1)", 5040, 2280}, {"ChartZq(2)", 360, 6480}, {"ChartZq(7)", 5040, 6480}};
  for (std::size_t i = 0; i < ChartZq.size(); ++i) {
    ChartZq[i] = new QChartView(this);
    ChartZq[i]->setObjectName(QLatin1String(kCharts[i].name));
    ChartZq[i]->setRenderHint(QPainter::Antialiasing);
    PlaceTwips(*ChartZq[i], kCharts[i].left, kCharts[i].top, 4335, 4095);
  }

  FormLoad(printDate);
}

void ChartsPrintPage::FormLoad(bool printDate) {
  const SimulationState& s = app_.State;
  Label1->setText(Utf8(s.Sim.CurrentChemName) + QStringLiteral("  in  ") + Utf8(s.Sim.CurrentEnvName));
  Label19[1]->setText(Utf8(s.Texts.VersionText));
  Label19[1]->adjustSize();
  lblPrint[0]->setText(QStringLiteral("Simulation Identifier:  ") + Utf8(s.Sim.SimID));
  lblPrint[1]->setText(s.Sim.SimComments.empty()
                           ? QString()
                           : QStringLiteral("Additional Information:  ") + Utf8(s.Sim.SimComments));
  lblDate->setVisible(printDate);
  if (printDate) {
    const QDateTime now = QDateTime::currentDateTime();
    lblDate->setText(QStringLiteral("Date: ") + DateText(now) + QStringLiteral(",  Time: ") +
                     TimeText(now));
  }
  MakeRoomForLongTexts();
  static constexpr ChartOption kOptions[] = {ChartOption::Fugacity, ChartOption::Concentration,
                                             ChartOption::Amount, ChartOption::Percent};
  for (std::size_t i = 0; i < ChartZq.size(); ++i) {
    QChart* chart = BuildChart(kOptions[i], s);
    UseCompactLabels(*chart);
    ShowChart(*ChartZq[i], chart);
  }
}

// A long identifier or comment wraps within the page's width, up to a few
// lines each, cut with "…" after the last; the lines below move down by the
// room the extra lines take, and the page grows with them.
void ChartsPrintPage::MakeRoomForLongTexts() {
  constexpr int kMaxLines[] = {3, 4};
  // The lines of the header follow one another at this distance.
  const int step = Twips(240);
  int grown = 0;
  for (std::size_t i = 0; i < lblPrint.size(); ++i) {
    QLabel& label = *lblPrint[i];
    label.move(label.x(), label.y() + grown);
    const int lines = ShowWrapped(label, label.text(), kMaxLines[i]);
    const int needed = qCeil(lines * QFontMetricsF(label.font()).lineSpacing());
    label.resize(label.width(), std::max(label.height(), needed));
    grown += std::max(0, needed - step);
  }
  if (grown == 0) return;
  for (QWidget* below : {static_cast<QWidget*>(lblDate), static_cast<QWidget*>(Label1)})
    below->move(below->x(), below->y() + grown);
  for (QChartView* chart : ChartZq) chart->move(chart->x(), chart->y() + grown);
  setFixedSize(width(), height() + grown);
}

}  // namespace kestrin
