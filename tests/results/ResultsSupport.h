#pragma once
// What the output window tests share: the cases run through a real Compute,
// a recording main window, and the comparison of a whole grid with the cells
// a test expects (every other cell must stay empty).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CaseFile.h"
#include "common/WindowContext.h"
#include "model/NumberText.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "results/TabControl.h"
#include "support/RecordingMainWindow.h"

namespace kestrin::test {

// The cases of the output tests: one of each chemical type and one without
// water ("example-hcb" is the model's own worked example, type 1).
inline const std::vector<std::string>& OutputCases() {
  static const std::vector<std::string> cases = {"example-hcb", "type2", "type3", "no-water"};
  return cases;
}

inline std::string CasePath(const std::string& name) {
  if (name == "example-hcb") return std::string(KESTRIN_SOURCE_DIR) + "/tests/model/cases/example-hcb.json";
  return std::string(KESTRIN_SOURCE_DIR) + "/tests/results/cases/" + name + ".json";
}

// The program texts that start-up sets.
inline void SetProgramTexts(SimulationState& s) {
  s.Texts.DegreeSign = "\xC2\xB0";
  s.Texts.SuperscriptTwo = "\xC2\xB2";
  s.Texts.SuperscriptThree = "\xC2\xB3";
  s.Texts.MicroSign = "\xC2\xB5";
  s.Texts.VersionText = "Version 2.80.1";
  s.Texts.ReleaseText = "Released July 2004.";
}

inline SimulationState ComputedState(const std::string& caseName) {
  SimulationState s;
  SetProgramTexts(s);
  std::string error;
  const auto c = ReadCaseFile(CasePath(caseName), error);
  EXPECT_TRUE(c.has_value()) << error;
  if (c) {
    EXPECT_TRUE(RunCase(s, *c, error)) << error;
  }
  return s;
}

// An application context over a computed case, with a recording main window.
struct OutputContext {
  explicit OutputContext(const std::string& caseName) {
    App.State = ComputedState(caseName);
    App.Steps = &Steps;
  }
  RecordingMainWindow Steps;
  WindowContext App;
};

// The cells a grid should hold, by (row, column).
class Cells {
 public:
  void Set(int row, int col, const QString& text) { cells_[{row, col}] = text; }
  void Set(int row, int col, const char* text) { Set(row, col, QString::fromUtf8(text)); }
  // A whole row from column 0 on.
  void Row(int row, const std::vector<QString>& texts) {
    for (std::size_t col = 0; col < texts.size(); ++col) Set(row, static_cast<int>(col), texts[col]);
  }
  const std::map<std::pair<int, int>, QString>& All() const { return cells_; }

 private:
  std::map<std::pair<int, int>, QString> cells_;
};

// Every cell of the grid against the expectation; cells not expected are empty.
inline void ExpectGrid(const Grid& grid, int rows, int cols, const Cells& expected,
                       const std::string& where) {
  ASSERT_EQ(grid.Rows(), rows) << where;
  ASSERT_EQ(grid.Cols(), cols) << where;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const auto it = expected.All().find({r, c});
      const QString want = it == expected.All().end() ? QString() : it->second;
      EXPECT_EQ(grid.Text(r, c).toStdString(), want.toStdString())
          << where << " cell (" << r << ", " << c << ")";
    }
  for (const auto& [cell, text] : expected.All())
    EXPECT_TRUE(cell.first < rows && cell.second < cols) << where << " expects a cell beyond the grid";
}

// The texts of a window that do not fit the control that shows them: grid
// cells wider than their column (within the grid's visible width), labels
// whose text needs more room than the label has, tab and button captions
// wider than their tab or button.
inline std::vector<std::string> ClippedTexts(const QWidget& window) {
  std::vector<std::string> clipped;
  for (const Grid* grid : window.findChildren<Grid*>()) {
    const QFontMetrics metrics(grid->font());
    const int visibleWidth = Twips(grid->Width());
    int left = 0;
    for (int col = 0; col < grid->Cols() && left < visibleWidth; ++col) {
      const int width = std::min(grid->columnWidth(col), visibleWidth - left);
      for (int row = 0; row < grid->Rows(); ++row) {
        const QString text = grid->Text(row, col);
        if (!text.isEmpty() && metrics.horizontalAdvance(text) + 4 > width)
          clipped.push_back(grid->objectName().toStdString() + " (" + std::to_string(row) + ", " +
                            std::to_string(col) + ") \"" + text.toStdString() + "\"");
      }
      left += grid->columnWidth(col);
    }
    if (grid->Rows() > 0 && grid->rowHeight(0) < metrics.height())
      clipped.push_back(grid->objectName().toStdString() + " rows lower than the font");
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
    const QRect area = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(area, flags, label->text());
    if (needed.width() > area.width() || needed.height() > area.height())
      clipped.push_back(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
  }
  for (const TabControl* tabs : window.findChildren<TabControl*>())
    for (int tab = 0; tab < tabs->TabCount(); ++tab) {
      const QRect area = tabs->CaptionRect(tab);
      const QRect needed = QFontMetrics(tabs->font())
                               .boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                             tabs->Caption(tab));
      if (!area.contains(needed))
        clipped.push_back(tabs->objectName().toStdString() + " tab \"" + tabs->Caption(tab).toStdString() +
                          "\"");
    }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    if (caption.isEmpty()) continue;
    if (button->fontMetrics().horizontalAdvance(caption) + 8 > button->width())
      clipped.push_back(button->objectName().toStdString() + " \"" + caption.toStdString() + "\"");
  }
  return clipped;
}

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// A number as the windows show it.
template <typename T>
QString F(const T& value) {
  return QString::fromStdString(FormatNumber(value));
}

// The signs of the program texts.
inline const QString kSquare = QString::fromUtf8("\xC2\xB2");
inline const QString kCube = QString::fromUtf8("\xC2\xB3");
inline const QString kDegree = QString::fromUtf8("\xC2\xB0");
inline const QString kMicro = QString::fromUtf8("\xC2\xB5");

}  // namespace kestrin::test
