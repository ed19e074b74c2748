#pragma once
// The result charts of the four compartments, shared by the charts window and
// the printed chart page: bar charts of the fugacities, concentrations and
// amounts, and a pie chart of the shares of the total amount.

#include <QString>
#include <QStringList>
#include <array>

#include "model/SimulationState.h"

class QChart;
class QChartView;

namespace kestrin {

enum class ChartOption { Fugacity = 0, Concentration = 1, Amount = 2, Percent = 3 };

// "Fugacity (Pa)", "Concentration (g/m3)" with the superscript three,
// "Amount (kg)", "Relative Amount (%)".
QString ChartTitle(ChartOption option, const SimulationState& s);

// "Air", "Water", "Soil", "Sediment": the bars' categories, the slices' legend.
QStringList ChartCompartments();

// The pie's legend: each compartment with its share of the total amount in
// the results tables' digits ("Soil: 92.0 %"). The shares stand there rather
// than beside the slices, where those of small neighbouring slices would
// print over one another.
QStringList PieLegendEntries(const SimulationState& s);

// The values of compartments 1 to 4 as the chart holds them: each state value
// handed over as its plain text and read back as a number.
std::array<double, 4> ChartValues(ChartOption option, const SimulationState& s);

// A new chart for the option, owned by the caller (a QChartView takes it
// over): a bar chart without legend for the first three options, a pie with
// its legend of shares for Percent; title and value-axis title in Times New Roman
// 14 point, the value-axis title shown but empty.
QChart* BuildChart(ChartOption option, const SimulationState& s);

// Shows the chart in the view, which owns it from then on, and deletes the
// chart shown before: QChartView::setChart leaves that one (also the empty
// chart every new view starts with) to its caller.
void ShowChart(QChartView& view, QChart* chart);

// Fits a chart into a quarter of a printed page: smaller axis, slice and
// legend labels and thin margins, so that every category and legend entry
// stays whole. The titles keep their font.
void UseCompactLabels(QChart& chart);

}  // namespace kestrin
