#include "report/ChartsPrintPage.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "output/ChartBuilder.h"
#include "output/NumberForms.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/TextWrap.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "report/StampText.h"

namespace kestrin {

namespace {

constexpr int kWidthTwips = 9810;
constexpr int kHeightTwips = 10740;

// A label of the page's heading, in the page's font unless given its own.
QLabel* AddHeadingLabel(QWidget& page, const QString& name, int left, int top, int width, int height) {
  return AddLabel(page, name, QString(), left, top, width, {.Font = LabelFont::Inherited, .Height = height});
}

}  // namespace

ChartsPrintPage::ChartsPrintPage(WindowContext& context, DateStamp dateStamp, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("ChartsPrintPage"));
  UseWhitePage(*this);
  setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));

  programNameLabel_ = AddHeadingLabel(*this, QStringLiteral("programNameLabel"), 240, 0, 1080, 360);
  programNameLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 13.5, FontWeight::Bold));
  programNameLabel_->setText(QStringLiteral("Kestrin"));
  programNameLabel_->adjustSize();
  versionLabel_ = AddHeadingLabel(*this, QStringLiteral("versionLabel"), 240, 360, 780, 240);
  versionLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
  simulationIdLabel_ = AddHeadingLabel(*this, QStringLiteral("simulationIdLabel"), 240, 720, 9285, 255);
  simulationIdLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
  commentsLabel_ = AddHeadingLabel(*this, QStringLiteral("commentsLabel"), 240, 960, 9285, 255);
  dateLabel_ = AddHeadingLabel(*this, QStringLiteral("dateLabel"), 240, 1200, 4335, 255);
  chemicalInEnvironmentLabel_ =
      AddHeadingLabel(*this, QStringLiteral("chemicalInEnvironmentLabel"), 240, 1680, 9255, 345);
  chemicalInEnvironmentLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
  chemicalInEnvironmentLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  const auto newChart = [this](const QString& name, int left, int top) {
    auto* chart = new QChartView(this);
    chart->setObjectName(name);
    chart->setRenderHint(QPainter::Antialiasing);
    PlaceTwips(*chart, left, top, 4335, 4095);
    return chart;
  };
  fugacityChart_ = newChart(QStringLiteral("fugacityChart"), 360, 2280);
  concentrationChart_ = newChart(QStringLiteral("concentrationChart"), 5040, 2280);
  amountChart_ = newChart(QStringLiteral("amountChart"), 360, 6480);
  relativeAmountChart_ = newChart(QStringLiteral("relativeAmountChart"), 5040, 6480);

  ShowSimulation(dateStamp);
}

std::array<QChartView*, 4> ChartsPrintPage::Charts() const {
  return {fugacityChart_, concentrationChart_, amountChart_, relativeAmountChart_};
}

void ChartsPrintPage::ShowSimulation(DateStamp dateStamp) {
  const SimulationState& s = context_.State;
  const QString names = Utf8(s.Sim.CurrentChemName) + QStringLiteral("  in  ") + Utf8(s.Sim.CurrentEnvName);
  versionLabel_->setText(Utf8(s.Texts.VersionText));
  versionLabel_->adjustSize();
  simulationIdLabel_->setText(SimulationIdLine(s.Sim.SimID));
  commentsLabel_->setText(CommentsLine(s.Sim.SimComments));
  dateLabel_->setVisible(dateStamp == DateStamp::Printed);
  if (dateStamp == DateStamp::Printed) {
    dateLabel_->setText(PrintedDateLine(QDateTime::currentDateTime()));
  }
  ShowNamesWhole(names);
  MakeRoomForLongTexts();
  static constexpr ChartOption kOptions[] = {ChartOption::Fugacity, ChartOption::Concentration,
                                             ChartOption::Amount, ChartOption::Percent};
  const std::array<QChartView*, 4> charts = Charts();
  for (std::size_t i = 0; i < charts.size(); ++i) {
    QChart* chart = BuildChart(kOptions[i], s);
    UseCompactLabels(*chart);
    ShowChart(*charts[i], chart);
  }
}

// The names take the lines they need, broken at blanks, and the charts move
// down by as much: the page is printed, never shown, so no screen bounds it.
void ChartsPrintPage::ShowNamesWhole(const QString& names) {
  QLabel& label = *chemicalInEnvironmentLabel_;
  const int lines = ShowWrapped(label, names, std::numeric_limits<int>::max());
  const int needed = qCeil(lines * QFontMetricsF(label.font()).lineSpacing());
  GrowDownward(label, std::max(0, needed - label.height()));
}

// A long identifier or comment wraps within the page's width: whole while
// the page stays within the printable height of Letter and A4 paper, else
// (and at least) on a few lines each, cut with "…" after the last; the
// lines below move down by the room the extra lines take, and the page
// grows with them.
void ChartsPrintPage::MakeRoomForLongTexts() {
  constexpr int kMaxLines[] = {3, 4};
  // Letter's height less a quarter of an inch at the top and the bottom.
  constexpr int kPrintableHeightTwips = 15120;
  // The lines of the header follow one another at this distance.
  const int step = Twips(240);
  QLabel* const wrapped[] = {simulationIdLabel_, commentsLabel_};
  const auto extra = [&](const QLabel& label, int lines) {
    return std::max(0, qCeil(lines * QFontMetricsF(label.font()).lineSpacing()) - step);
  };
  // Each text's lines when whole, and the room the page has beyond the
  // fewest lines each text is given.
  QString texts[std::size(wrapped)];
  int wholeLines[std::size(wrapped)];
  int room = Twips(kPrintableHeightTwips) - height();
  for (std::size_t i = 0; i < std::size(wrapped); ++i) {
    texts[i] = wrapped[i]->text();
    wholeLines[i] = ShowWrapped(*wrapped[i], texts[i], std::numeric_limits<int>::max());
    room -= extra(*wrapped[i], std::min(wholeLines[i], kMaxLines[i]));
  }
  int grown = 0;
  for (std::size_t i = 0; i < std::size(wrapped); ++i) {
    QLabel& label = *wrapped[i];
    label.move(label.x(), label.y() + grown);
    const int fewest = std::min(wholeLines[i], kMaxLines[i]);
    int lines = wholeLines[i];
    while (lines > fewest && extra(label, lines) - extra(label, fewest) > room) --lines;
    room -= extra(label, lines) - extra(label, fewest);
    lines = ShowWrapped(label, texts[i], lines);
    const int needed = qCeil(lines * QFontMetricsF(label.font()).lineSpacing());
    label.resize(label.width(), std::max(label.height(), needed));
    grown += extra(label, lines);
  }
  if (grown == 0) return;
  for (QWidget* below :
       {static_cast<QWidget*>(dateLabel_), static_cast<QWidget*>(chemicalInEnvironmentLabel_)})
    below->move(below->x(), below->y() + grown);
  for (QChartView* chart : Charts()) chart->move(chart->x(), chart->y() + grown);
  setFixedSize(width(), height() + grown);
}

}  // namespace kestrin
