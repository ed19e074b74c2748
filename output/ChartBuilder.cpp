/*
 * Turns the state's four result arrays into Qt charts. BuildChart makes a pie for Percent and a
 * bar chart for the other options; both start from NewChart and read their numbers through
 * ChartValues, which maps the state's one-based compartments onto a zero-based array. Categories,
 * values, legend entries and slice colours are joined by position alone, so they must all keep the
 * order air, water, soil, sediment. ShowChart hands a finished chart to a view, and
 * UseCompactLabels changes axes and series that already exist, so it has to follow BuildChart.
 */
#include "output/ChartBuilder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "model/Compartments.h"
#include "model/NumberText.h"
#include "output/NumberForms.h"
#include "platform/Fonts.h"

namespace kestrin {

namespace {

// The compartments' colours, as the diagram's picture draws them.
const QColor kCompartmentColours[] = {QColor(0x8e, 0xc5, 0xea), QColor(0x1f, 0x5f, 0xa8),
                                      QColor(0xc8, 0x9a, 0x5a), QColor(0x6b, 0x52, 0x30)};

QFont ChartFont() { return VbFont(QStringLiteral("Times New Roman"), 14); }
QFont AxisLabelFont() { return VbFont(QStringLiteral("Arial"), 9); }
QFont CompactLabelFont() { return VbFont(QStringLiteral("Arial"), 7); }

// Returns a reference into s, so the result must not outlive the state. Percent leaves the switch
// for the last return, which gives every path a value.
const ByCompartment<double>& Source(ChartOption option, const SimulationState& s) {
  switch (option) {
    case ChartOption::Fugacity:
      return s.FugConcAmount.Fug;
    case ChartOption::Concentration:
      return s.FugConcAmount.Conc_g;
    case ChartOption::Amount:
      return s.FugConcAmount.Amount_kg;
    case ChartOption::Percent:
      break;
  }
  return s.FugConcAmount.Amount_pct;
}

QChart* NewChart(ChartOption option, const SimulationState& s) {
  auto* chart = new QChart;
  chart->setTitle(ChartTitle(option, s));
  chart->setTitleFont(ChartFont());
  chart->setBackgroundRoundness(0);
  return chart;
}

QChart* BarChart(ChartOption option, const SimulationState& s) {
  QChart* chart = NewChart(option, s);
  auto* bars = new QBarSet(QString());
  // The append order decides which category a bar stands over.
  for (double value : ChartValues(option, s)) bars->append(value);
  auto* series = new QBarSeries;
  series->append(bars);
  chart->addSeries(series);
  chart->legend()->hide();

  auto* categories = new QBarCategoryAxis;
  categories->append(ChartCompartments());
  categories->setLabelsFont(AxisLabelFont());
  categories->setTruncateLabels(false);
  // The axis must belong to the chart before the series can be attached to it, just as the series
  // was added above.
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);

  // The value axis: its title shown in the chart font, with no text.
  auto* values = new QValueAxis;
  const auto v = ChartValues(option, s);
  // Zero is kept inside the range, as bars grow from it: values 2, 5, 3 and 8 give 0 to 8, not 2
  // to 8.
  const double low = std::min(0.0, *std::min_element(v.begin(), v.end()));
  const double high = std::max(0.0, *std::max_element(v.begin(), v.end()));
  // When all values are 0, low and high are both 0, and the range becomes 0 to 1 instead of having
  // no height.
  values->setRange(low, high > low ? high : low + 1);
  // This can widen the range to round limits, so the magnitude below is read back from the axis
  // and not taken from low and high.
  values->applyNiceNumbers();
  // Plain numbers where they read well, the exponent form for the very small and large.
  const double magnitude = std::max(std::abs(values->min()), std::abs(values->max()));
  // An axis up to 250 is labelled with "%g"; one up to 2.5e-6 gets labels such as 2.5E-06. A limit
  // of exactly 100000 already takes the exponent form.
  const bool plain = magnitude >= 1e-3 && magnitude < 1e5;
  values->setLabelFormat(plain ? QStringLiteral("%g") : QStringLiteral("%.1E"));
  values->setLabelsFont(AxisLabelFont());
  values->setTitleFont(ChartFont());
  values->setTitleText(QString());
  values->setTitleVisible(true);
  chart->addAxis(values, Qt::AlignLeft);
  series->attachAxis(values);
  return chart;
}

// The chart's layout gives the legend a little less than the width its
// entries ask for and cuts the longest one short; a minimum width that holds
// the longest entry, its marker and the margins keeps every entry whole.
void KeepLegendEntriesWhole(QChart& chart, const QPieSeries& pie) {
  // Measures in the legend's current font, so callers set that font first and call again after
  // changing it.
  const QFontMetricsF metrics(chart.legend()->font());
  qreal widest = 0;
  for (const QPieSlice* slice : pie.slices())
    widest = std::max(widest, metrics.horizontalAdvance(slice->label()));
  // The allowance scales with the font: a widest entry of 90 and a font height of 15 give 90 + 60
  // = 150.
  chart.legend()->setMinimumWidth(widest + 4 * metrics.height());
}

QChart* PieChart(const SimulationState& s) {
  QChart* chart = NewChart(ChartOption::Percent, s);
  auto* series = new QPieSeries;
  const QStringList entries = PieLegendEntries(s);
  const auto values = ChartValues(ChartOption::Percent, s);
  for (int i = 0; i < 4; ++i) {
    QPieSlice* slice = series->append(entries[i], values[i]);
    // The text stays out of the pie, but the legend still takes its entry from the slice's label.
    slice->setLabelVisible(false);
    slice->setBrush(kCompartmentColours[i]);
  }
  series->setPieSize(0.7);
  chart->addSeries(series);
  chart->legend()->show();
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->legend()->setFont(AxisLabelFont());
  KeepLegendEntriesWhole(*chart, *series);
  return chart;
}

}  // namespace

QString ChartTitle(ChartOption option, const SimulationState& s) {
  switch (option) {
    case ChartOption::Fugacity:
      return QStringLiteral("Fugacity (Pa)");
    case ChartOption::Concentration:
      return "Concentration (g/m" + Utf8(s.Texts.SuperscriptThree) + ")";
    case ChartOption::Amount:
      return QStringLiteral("Amount (kg)");
    case ChartOption::Percent:
      break;
  }
  return QStringLiteral("Relative Amount (%)");
}

// Entry i - 1 belongs to compartment i: "Soil" at index 2 gets the share of compartment 3.
QStringList PieLegendEntries(const SimulationState& s) {
  QStringList entries = ChartCompartments();
  for (int i = Compartment::Air; i <= Compartment::Sediment; ++i)
    entries[i - 1] += QStringLiteral(": ") + Formatted(s.FugConcAmount.Amount_pct[i]) + QStringLiteral(" %");
  return entries;
}

QStringList ChartCompartments() {
  QStringList names;
  for (int c = Compartment::Air; c <= Compartment::Sediment; ++c)
    names << QLatin1String(kCompartmentNames[c]);
  return names;
}

// The result is shifted by one against the state: source[1], air, lands in values[0].
std::array<double, 4> ChartValues(ChartOption option, const SimulationState& s) {
  const auto& source = Source(option, s);
  std::array<double, 4> values{};
  for (int i = 1; i <= 4; ++i) values[i - 1] = LeadingNumberOrZero(PlainDouble(source[i]));
  return values;
}

QChart* BuildChart(ChartOption option, const SimulationState& s) {
  return option == ChartOption::Percent ? PieChart(s) : BarChart(option, s);
}

void ShowChart(QChartView& view, QChart* chart) {
  // Fetched before setChart, after which the view would return the new chart. The chart passed in
  // must not be the one already on view, since that one is deleted.
  QChart* previous = view.chart();
  view.setChart(chart);
  delete previous;
}

void UseCompactLabels(QChart& chart) {
  chart.setMargins(QMargins(2, 2, 2, 2));
  for (QAbstractAxis* axis : chart.axes()) axis->setLabelsFont(CompactLabelFont());
  // Set before the loop, because KeepLegendEntriesWhole measures with this font and replaces the
  // minimum width worked out for the larger one.
  chart.legend()->setFont(CompactLabelFont());
  for (QAbstractSeries* series : chart.series()) {
    auto* pie = qobject_cast<QPieSeries*>(series);
    // A bar series has no pie size or legend entries to fit.
    if (!pie) continue;
    pie->setPieSize(0.75);
    KeepLegendEntriesWhole(chart, *pie);
  }
}

}  // namespace kestrin
