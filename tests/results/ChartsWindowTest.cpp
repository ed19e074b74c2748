// The charts window and the chart builder: for each option and case the
// chart shown, its title and fonts, and the four values in compartment order.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <cstdio>

#include "ResultsSupport.h"
#include "output/ChartBuilder.h"
#include "results/ChartsWindow.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// The number a chart gets for a state value: its plain text read back.
double Handed(double value) {
  // Fifteen significant digits can lose the last bits of a double: 1.0 / 3 comes back as
  // 0.333333333333333, a slightly different number. Comparing a chart value with the raw state
  // value could therefore fail, while comparing it with this result can be exact. The longest
  // text, with sign, point and a three-digit exponent, fits well within 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.15G", value);
  return std::strtod(text, nullptr);
}

// Ties a radio button to the title and state values its chart must show. The index serves both as
// the number in the button's object name and as the ChartOption value.
struct OptionCase {
  int index;
  const char* title;
  // A plain function pointer is enough because the lambdas in the table capture nothing. It
  // returns a reference into the state passed in, so that state must outlive the result.
  const ByCompartment<double>& (*values)(const SimulationState&);
};

// The bytes C2 B3 are the UTF-8 form of the superscript three, so titles have to be read with
// fromUtf8. The entry with index 3 is the one drawn as a pie.
const OptionCase kOptions[] = {
    {0, "Fugacity (Pa)",
     [](const SimulationState& s) -> const ByCompartment<double>& { return s.FugConcAmount.Fug; }},
    {1, "Concentration (g/m\xC2\xB3)",
     [](const SimulationState& s) -> const ByCompartment<double>& { return s.FugConcAmount.Conc_g; }},
    {2, "Amount (kg)",
     [](const SimulationState& s) -> const ByCompartment<double>& { return s.FugConcAmount.Amount_kg; }},
    {3, "Relative Amount (%)",
     [](const SimulationState& s) -> const ByCompartment<double>& { return s.FugConcAmount.Amount_pct; }}};

// 14 points are 14 * 96 / 72 = 18.67 pixels, rounded to 19. The size is compared in pixels, so the
// font must have been set that way; a QFont set in points reports a pixelSize of -1.
void ExpectChartFont(const QFont& font, const std::string& where) {
  EXPECT_EQ(font.family().toStdString(), "Liberation Serif") << where;
  EXPECT_EQ(font.pixelSize(), 19) << where;  // 14 point at 96 dots to the inch
}

// context_ comes before window_ because the window is built from context_.App and must be
// destroyed first.
class ChartsCase : public ::testing::TestWithParam<std::string> {
 protected:
  ChartsCase() : context_(GetParam()), window_(context_.App) {}
  OutputContext context_;
  ChartsWindow window_;
};

TEST_P(ChartsCase, EachOptionShowsItsChartWithTheFourValuesInOrder) {
  const SimulationState& s = context_.App.State;
  // isVisible is true only when the parents are shown as well, so without this the visibility
  // checks below would fail.
  window_.show();
  for (const OptionCase& option : kOptions) {
    const std::string where = GetParam() + " option " + std::to_string(option.index);
    // The first round clicks the button that is already checked on opening; its chart must be
    // right after that click too.
    Child<QRadioButton>(window_, QStringLiteral("chartOption%1").arg(option.index))->click();
    const bool pie = option.index == 3;
    EXPECT_EQ(Child<QChartView>(window_, "barChart")->isVisible(), !pie) << where;
    EXPECT_EQ(Child<QChartView>(window_, "pieChart")->isVisible(), pie) << where;
    QChart* chart = Child<QChartView>(window_, pie ? "pieChart" : "barChart")->chart();
    ASSERT_NE(chart, nullptr) << where;
    EXPECT_EQ(chart->title(), QString::fromUtf8(option.title)) << where;
    ExpectChartFont(chart->titleFont(), where + " title");
    // The bars are named by the category axis; the pie has no axis and relies on its legend.
    EXPECT_EQ(chart->legend()->isVisible(), pie) << where;
    ASSERT_EQ(chart->series().size(), 1) << where;
    const auto& values = option.values(s);

    if (!pie) {
      auto* series = qobject_cast<QBarSeries*>(chart->series().first());
      ASSERT_NE(series, nullptr) << where;
      // A bar series counts its sets and a set counts its bars: one set here, with four bars in
      // it.
      ASSERT_EQ(series->count(), 1) << where;
      const QBarSet* bars = series->barSets().first();
      ASSERT_EQ(bars->count(), 4) << where;
      // Bars count from 0 and compartments from 1, so bar 0 is compared with values[1], Air, and
      // bar 3 with values[4], Sediment.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(bars->at(i), Handed(values[i + 1])) << where << " bar " << i;
      auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
      ASSERT_NE(categories, nullptr) << where;
      EXPECT_EQ(categories->categories(), QStringList({"Air", "Water", "Soil", "Sediment"})) << where;
      auto* valueAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
      ASSERT_NE(valueAxis, nullptr) << where;
      EXPECT_TRUE(valueAxis->isTitleVisible()) << where;
      // The axis title is switched on but empty, and its font is still checked on the next line.
      EXPECT_TRUE(valueAxis->titleText().isEmpty()) << where;
      ExpectChartFont(valueAxis->titleFont(), where + " value axis title");
    } else {
      auto* series = qobject_cast<QPieSeries*>(chart->series().first());
      ASSERT_NE(series, nullptr) << where;
      ASSERT_EQ(series->count(), 4) << where;
      const QList<QLegendMarker*> markers = chart->legend()->markers(series);
      ASSERT_EQ(markers.size(), 4) << where;
      const char* names[] = {"Air", "Water", "Soil", "Sediment"};
      for (int i = 0; i < 4; ++i) {
        // The slice holds the full percentage; only the legend text goes through FormatNumber.
        EXPECT_EQ(series->slices()[i]->value(), Handed(values[i + 1])) << where << " slice " << i;
        // The legend names the compartment with its share as the tables show it.
        EXPECT_EQ(markers[i]->label(), QString::fromUtf8(names[i]) + ": " +
                                           QString::fromStdString(FormatNumber(values[i + 1])) + " %")
            << where << " legend " << i;
        EXPECT_FALSE(series->slices()[i]->isLabelVisible()) << where << " slice " << i;
      }
    }
  }
}

// No button is clicked, so this sees the state the window sets up by itself.
TEST_P(ChartsCase, OpensOnFugacity) {
  window_.show();
  EXPECT_TRUE(Child<QRadioButton>(window_, "chartOption0")->isChecked());
  EXPECT_TRUE(Child<QChartView>(window_, "barChart")->isVisible());
  EXPECT_FALSE(Child<QChartView>(window_, "pieChart")->isVisible());
  EXPECT_EQ(Child<QChartView>(window_, "barChart")->chart()->title(), "Fugacity (Pa)");
  // Comparing with an empty list makes a failure print the clipped texts.
  EXPECT_EQ(ClippedTexts(window_), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartsCase, ::testing::ValuesIn(OutputCases()), [](const auto& info) {
  std::string name = info.param;
  // GoogleTest accepts only letters, digits and underscores in these names, so "example-hcb"
  // becomes "example_hcb". Two cases that differ only in "-" and "_" would collide.
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

// Switching from the pie back to a bar chart hides the pie and redraws the bars.
TEST(ChartsWindow, ConcentrationAfterPercentRedrawsTheBars) {
  OutputContext context("type3");
  ChartsWindow window(context.App);
  window.show();
  Child<QRadioButton>(window, "chartOption3")->click();
  Child<QRadioButton>(window, "chartOption1")->click();
  EXPECT_FALSE(Child<QChartView>(window, "pieChart")->isVisible());
  QChartView* barChart = Child<QChartView>(window, "barChart");
  EXPECT_EQ(barChart->chart()->title(), "Concentration (g/m" + kCube + ")");
  const QBarSet* bars = qobject_cast<QBarSeries*>(barChart->chart()->series().first())->barSets().first();
  // The last bar is Sediment, so index 3 is matched with Conc_g[4].
  EXPECT_EQ(bars->at(3), Handed(context.App.State.FugConcAmount.Conc_g[4]));
}

TEST(ChartsWindow, OkClosesWithoutMovingTheFocus) {
  OutputContext context("example-hcb");
  ChartsWindow window(context.App);
  window.show();
  QPushButton* ok = Child<QPushButton>(window, "okButton");
  EXPECT_TRUE(ok->isDefault());
  ok->click();
  EXPECT_FALSE(window.isVisible());
  // The list is empty rather than holding one button: closing the charts records no focus move.
  EXPECT_TRUE(context.Steps.focused.empty());
}

// The builder for the printed page gives the same charts as the window.
TEST(ChartBuilder, OptionsGiveTheirTitlesAndValues) {
  const SimulationState s = ComputedState("type2");
  for (const OptionCase& option : kOptions) {
    // The cast needs the ChartOption values to run from 0 to 3 in the order of kOptions.
    const auto chartOption = static_cast<ChartOption>(option.index);
    EXPECT_EQ(ChartTitle(chartOption, s), QString::fromUtf8(option.title));
    const auto values = ChartValues(chartOption, s);
    // ChartValues already counts from 0 and holds rounded numbers, so only the state side needs
    // the shift by one and the call to Handed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(values[i], Handed(option.values(s)[i + 1]));
    // BuildChart hands over a chart that the caller must delete. Here the unique_ptr does it,
    // since no view takes the chart.
    std::unique_ptr<QChart> chart(BuildChart(chartOption, s));
    EXPECT_EQ(chart->title(), QString::fromUtf8(option.title));
  }
}

// A view owns the chart it shows; the one it showed before is deleted.
TEST(ChartBuilder, ShowChartDeletesTheChartShownBefore) {
  const SimulationState s = ComputedState("type2");
  QChartView view;
  // A new QChartView already has an empty chart. QPointer turns null when its object is deleted,
  // which makes the deletion visible. QChartView::setChart alone would leave the old chart to the
  // caller.
  QPointer<QChart> empty = view.chart();
  ShowChart(view, BuildChart(ChartOption::Fugacity, s));
  EXPECT_TRUE(empty.isNull());
  QPointer<QChart> bars = view.chart();
  QChart* pie = BuildChart(ChartOption::Percent, s);
  // From here the view owns the pie and deletes it at the end of the test, so it must not be
  // deleted here.
  ShowChart(view, pie);
  EXPECT_TRUE(bars.isNull());
  EXPECT_EQ(view.chart(), pie);
}

}  // namespace
}  // namespace kestrin::test
