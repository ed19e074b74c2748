// The environment's three outputs, the export file, the printed report and
// the environmental parameters window, each show every row and every column
// of the environment's output tables, with the figures of that row.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "CaseFile.h"
#include "common/WindowContext.h"
#include "model/StateFields.h"
#include "output/EnvironmentOutputRows.h"
#include "platform/Grid.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "report/ExportFile.h"
#include "report/SimulationReport.h"
#include "results/EnvironmentParametersWindow.h"
#include "support/RecordingMainWindow.h"
#include "support/ReportPdf.h"

namespace kestrin::test {
namespace {

// The worked example with every environment value a whole number of its
// own, so that a figure found next to a caption is that row's.
SimulationState DistinctEnvironmentState() {
  SimulationState s;
  // The superscripts are written as UTF-8 bytes, the encoding in which the tests below turn
  // captions and headings into QStrings.
  s.Texts.SuperscriptTwo = "\xC2\xB2";
  s.Texts.SuperscriptThree = "\xC2\xB3";
  std::string error;
  const auto modelCase =
      ReadCaseFile(std::string(KESTRIN_SOURCE_DIR) + "/tests/model/cases/example-hcb.json", error);
  // An EXPECT and not an ASSERT, since gtest's fatal checks need a function that returns void. The
  // test goes on after a failure, so the case is guarded before it is dereferenced.
  EXPECT_TRUE(modelCase.has_value()) << error;
  if (modelCase) {
    EXPECT_TRUE(RunCase(s, *modelCase, error)) << error;
  }
  // The numbering starts after the run, so it replaces the figures RunCase left in the two groups.
  // Whole numbers of this size are exact in a float, so no two fields are rounded to the same
  // figure.
  float next = 100;
  // The lambda takes itself as its first argument because it has no name to call itself by. Arrays
  // of any depth are walked element by element: a first member of two rows of three floats would
  // get 100 to 102, then 103 to 105.
  const auto fill = [&](auto& self, auto& member) -> void {
    using Member = std::remove_cvref_t<decltype(member)>;
    // Integer and bool members match neither branch and keep the values the run gave them; only
    // floating-point members are numbered.
    if constexpr (std::is_floating_point_v<Member>)
      member = static_cast<Member>(next++);
    else if constexpr (!std::is_arithmetic_v<Member>)
      for (auto& element : member) self(self, element);
  };
  ForEachStateField(s, [&](const char* group, const char*, auto& member) {
    if (std::string(group) == "EnvPropData" || std::string(group) == "EnvParaData") fill(fill, member);
  });
  return s;
}

// The export has two number forms, chosen row by row, while the report and the window use the
// displayed form throughout. A row without a function for this figure is written as a dash.
std::string ExportFigure(const SimulationState& s, const EnvironmentOutputRow& row, ElementNumber number) {
  if (number == nullptr) return "-";
  const OutputNumber value = number(s, row.Element);
  return row.Export == ExportForm::Plain ? PlainText(value) : DisplayedText(value);
}

QString ShownFigure(const SimulationState& s, const EnvironmentOutputRow& row, ElementNumber number) {
  return number == nullptr ? QStringLiteral("-")
                           : QString::fromStdString(DisplayedText(number(s, row.Element)));
}

// A labelled row's texts: its caption, its figure and its derived figure.
QStringList ShownTexts(const SimulationState& s, const EnvironmentOutputRow& row, const QString& caption) {
  QStringList texts = {caption, ShownFigure(s, row, row.Value)};
  // The third text is expected when there is a derived figure, and also when there is no value at
  // all. A row with neither thus reads caption, dash, dash, and a row with only a value stops
  // after two texts.
  if (row.Derived != nullptr || row.Value == nullptr) texts << ShownFigure(s, row, row.Derived);
  return texts;
}

// A compartment row's figures as the report and the window write them.
QStringList ShownFigures(const SimulationState& s, const CompartmentRow& row, bool inWindow) {
  QStringList figures;
  for (const DimensionColumn& column : kDimensionColumns) {
    // Both branches yield a function with the same parameters, so only the source of the figure
    // differs between report and window. An empty result becomes a dash, which keeps the later
    // figures in their columns.
    const auto value = (inWindow ? WindowValue(column) : column.Value)(s, row);
    figures << (value ? QString::fromStdString(DisplayedText(*value)) : QStringLiteral("-"));
  }
  return figures;
}

// Whether wanted stands in texts in its order, other texts between; a text
// may go on after two blanks (a unit printed right behind its figure).
bool InOrder(const QStringList& texts, const QStringList& wanted) {
  // Counts the wanted texts found so far, and so is also the index of the next one. For wanted
  // "A", "5" and texts "A", "m", "5  kg" it goes 1, 1, 2 and the match succeeds. An empty wanted
  // list matches any line.
  qsizetype at = 0;
  for (const QString& text : texts) {
    if (at == wanted.size()) break;
    const QString shown = text.trimmed();
    const QString want = wanted[at].trimmed();
    // The two blanks keep a figure from matching a longer one: "10" accepts "10  kg" but neither
    // "100" nor "10 kg".
    if (shown == want || shown.startsWith(want + QStringLiteral("  "))) ++at;
  }
  return at == wanted.size();
}

class EnvironmentOutputs : public testing::Test {
 protected:
  // gtest builds a new fixture for each test, so the worked example is run and numbered afresh
  // every time. It is const, so a test can't change the figures it compares with.
  const SimulationState state_ = DistinctEnvironmentState();
};

TEST_F(EnvironmentOutputs, TheExportWritesEveryRowAndColumn) {
  const std::string text = ExportFileText(state_, QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)));
  const auto hasLine = [&](const std::string& part) { return text.find(part) != std::string::npos; };
  for (const EnvironmentOutputRow& row : kEnvironmentOutputRows) {
    std::string line = std::string(row.Caption) + "," + ExportFigure(state_, row, row.Value);
    if (row.Derived != nullptr || row.Value == nullptr) line += "," + ExportFigure(state_, row, row.Derived);
    EXPECT_TRUE(hasLine(line)) << line;
  }
  // Each heading brings its own comma in front, so the line opens with an empty field above the
  // row captions, as in ",First,Second".
  std::string headings;
  for (const DimensionColumn& column : kDimensionColumns) headings += "," + std::string(column.Heading);
  // The line break before and the CR LF after pin the whole line, so an additional column at
  // either end would fail the test.
  EXPECT_TRUE(hasLine("\n" + headings + "\r\n")) << headings;
  for (const CompartmentRow& row : kCompartmentRows) {
    std::string line = "\n" + RowCaption(row, {"", "  ", "       "});
    for (const DimensionColumn& column : kDimensionColumns) {
      const auto value = column.Value(state_, row);
      line += "," + (value ? PlainText(*value) : std::string("-"));
    }
    EXPECT_TRUE(hasLine(line + "\r\n")) << line;
  }
}

TEST_F(EnvironmentOutputs, TheReportPrintsEveryRowAndColumn) {
  QTemporaryDir dir;
  // The directory and the report in it are deleted when dir goes out of scope, so the PDF has to
  // be read within this test.
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  {
    // The inner block destroys the report, the surface, the job and the override, in that order,
    // before the PDF is opened for reading.
    PrintTargetOverride target(pdf);
    PrintRun run;
    PrintJob job(run, QStringLiteral("Kestrin Simulation Report"), QStringLiteral("Report"));
    // Fatal, because the drawing below needs a job that has begun.
    ASSERT_TRUE(job.Begin());
    PrinterSurface printer(job);
    SimulationReport report(printer, state_, DateStamp::Printed,
                            QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)));
    EXPECT_TRUE(report.PrintReport());
    EXPECT_TRUE(job.Finish());
  }
  std::vector<QStringList> lines;
  for (const PdfPage& page : ReadPdf(pdf))
    for (const std::vector<PdfItem>& items : page.LineItems()) {
      QStringList texts;
      for (const PdfItem& item : items) texts << item.Plain;
      lines.push_back(texts);
    }
  // Stops here with one message when nothing could be read, where the loops below would report
  // every row as absent.
  ASSERT_FALSE(lines.empty());
  // All wanted texts must stand in one and the same line; a caption in one line and its figure in
  // another don't count.
  const auto printed = [&](const QStringList& wanted) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QStringList& line) { return InOrder(line, wanted); });
  };
  for (const EnvironmentOutputRow& row : kEnvironmentOutputRows) {
    const QStringList wanted = ShownTexts(state_, row, QString::fromUtf8(row.Caption));
    EXPECT_TRUE(printed(wanted)) << wanted.join('|').toStdString();
  }
  QStringList headings;
  for (const DimensionColumn& column : kDimensionColumns) headings << QString::fromUtf8(column.Heading);
  EXPECT_TRUE(printed(headings)) << headings.join('|').toStdString();
  for (const CompartmentRow& row : kCompartmentRows) {
    const QStringList wanted = QStringList{QString::fromStdString(RowCaption(row, {"", "  ", "       "}))} +
                               ShownFigures(state_, row, false);
    EXPECT_TRUE(printed(wanted)) << wanted.join('|').toStdString();
  }
}

TEST_F(EnvironmentOutputs, TheWindowShowsEveryRowAndColumn) {
  // Declared before the context and the window, so it outlives both: the context keeps only its
  // address.
  RecordingMainWindow steps;
  WindowContext context;
  context.State = state_;
  context.Steps = &steps;
  // The window is never shown, so the grid texts read below are those it has once constructed. The
  // state and the steps must therefore be in the context before this line.
  const EnvironmentParametersWindow window(context);
  std::vector<QStringList> lines;
  for (const Grid* grid : window.findChildren<Grid*>())
    for (int r = 0; r < grid->Rows(); ++r) {
      QStringList texts;
      for (int c = 0; c < grid->Cols(); ++c) texts << grid->Text(r, c);
      lines.push_back(texts);
    }
  const auto shown = [&](const QStringList& wanted) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QStringList& line) { return InOrder(line, wanted); });
  };
  for (const EnvironmentOutputRow& row : kEnvironmentOutputRows) {
    // A row may have a wording of its own for the window; without one the window is expected to
    // use the caption shared with the export and the report.
    const QString caption = QString::fromUtf8(row.WindowCaption != nullptr ? row.WindowCaption : row.Caption);
    const QStringList wanted = ShownTexts(state_, row, caption);
    EXPECT_TRUE(shown(wanted)) << wanted.join('|').toStdString();
  }
  QStringList headings;
  for (const DimensionColumn& column : kDimensionColumns) headings << QString::fromUtf8(column.WindowHeading);
  EXPECT_TRUE(shown(headings)) << headings.join('|').toStdString();
  for (const CompartmentRow& row : kCompartmentRows) {
    const QStringList figures = ShownFigures(state_, row, true);
    // The name is compared with the start of the first cell, its indentation trimmed, so the cell
    // may go on after the name. The figures must be in that same row, or another compartment's
    // could satisfy the test.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QStringList& line) {
                              return line[0].trimmed().startsWith(QString::fromUtf8(row.name)) &&
                                     InOrder(line, figures);
                            }))
        << row.name << ": " << figures.join('|').toStdString();
  }
}

}  // namespace
}  // namespace kestrin::test
