#pragma once
// Whether a label shows the whole of a name or a value, and what a dialog's
// layout keeps when a name takes more lines.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cmath>

#include <stdexcept>

#include "platform/WholeTextLabel.h"

namespace kestrin::test {

// A name of the given length: words of a chemist's name, with one word too
// long for any line among them.
inline QString LongName(int length) {
  const QString words = QStringLiteral(
      "Octamethylcyclotetrasiloxane, technical grade, with Hexachlorocyclohexane isomers "
      "Dichlorodiphenyltrichloroethanemethoxychlorheptachlorepoxidechlordane residues and "
      "polychlorinated biphenyls from transformer oil, sampled at the lower weir in spring");
  QString name;
  while (name.size() < length) name += words;
  return name.left(length).trimmed();
}

// A chemical's name and an environment's of the length users give: a
// chemist's name of a technical product, a scenario's long description.
inline const QString kLongChemicalName = QStringLiteral(
    "AAA 1,1'-(2,2,2-Trichloroethane-1,1-diyl)bis(4-chlorobenzene), technical grade, lot 2026-12 from the "
    "field survey of the upper basin");
inline const QString kLongEnvironmentName = QStringLiteral(
    "AAA Upper basin, wetlands and lakes, scenario 3b (revised after the 2026 survey; soils as measured in "
    "spring)");

// The label of the given object name inside the window that shows a text
// whole. When there is none the test ends there, failed, naming it.
inline const WholeTextLabel& WholeTextChild(const QWidget& window, const QString& objectName) {
  for (const QLabel* label : window.findChildren<QLabel*>(objectName))
    if (const auto* whole = dynamic_cast<const WholeTextLabel*>(label)) return *whole;
  throw std::runtime_error("no label showing a text whole named " + objectName.toStdString());
}

// The label's lines give the text back, but for the blanks at the breaks;
// each line fits the width the label breaks its lines to (its contents, less
// the scroll bar where the lines scroll), and all of them its height, or
// the scroll bar reaches the last of them.
inline ::testing::AssertionResult ShowsWholeText(const WholeTextLabel& label, const QString& text) {
  const QStringList lines = label.Lines();
  QString joined = lines.join(QString());
  QString plain = text;
  joined.remove(QLatin1Char(' '));
  plain.remove(QLatin1Char(' '));
  if (label.text() != text) return ::testing::AssertionFailure() << "text() is not the whole text";
  if (joined != plain) return ::testing::AssertionFailure() << "the lines do not give the text back";
  const QScrollBar* scrollBar = label.findChild<QScrollBar*>();
  const bool scrolls = scrollBar != nullptr && !scrollBar->isHidden();
  const int lineWidth = label.contentsRect().width() - (scrolls ? scrollBar->width() : 0);
  const QFontMetricsF metrics(label.font());
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) > lineWidth)
      return ::testing::AssertionFailure() << "a line is wider than the label: " << line.toStdString();
  }
  const int height = label.contentsRect().height();
  if (!scrolls) {
    if (lines.size() * metrics.lineSpacing() > height + 1)
      return ::testing::AssertionFailure()
             << lines.size() << " lines do not fit " << label.height() << " pixels";
    return ::testing::AssertionSuccess();
  }
  // Lines that scroll: the box holds a whole number of them, and the scroll
  // bar, which steps a line at a time, reaches the last.
  const int shown = static_cast<int>(std::floor(height / metrics.lineSpacing()));
  if (height != static_cast<int>(std::ceil(shown * metrics.lineSpacing())))
    return ::testing::AssertionFailure()
           << "a box of " << height << " pixels holds no whole number of lines of " << metrics.lineSpacing();
  if (shown + scrollBar->maximum() < lines.size())
    return ::testing::AssertionFailure() << lines.size() << " lines do not fit " << shown
                                         << " lines and the scroll range " << scrollBar->maximum();
  return ::testing::AssertionSuccess();
}

// The label shows its text on one line, whole: the font's advance of the
// text fits the label's contents.
inline ::testing::AssertionResult ShowsOnOneLine(const WholeTextLabel& label) {
  const QString text = label.text();
  if (label.Lines() != (text.isEmpty() ? QStringList() : QStringList{text}))
    return ::testing::AssertionFailure()
           << "\"" << text.toStdString() << "\" is shown on " << label.Lines().size() << " lines";
  const double advance = QFontMetricsF(label.font()).horizontalAdvance(text);
  if (advance > label.contentsRect().width())
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is " << advance
                                         << " pixels wide in a label of " << label.contentsRect().width();
  return ::testing::AssertionSuccess();
}

// What a dialog keeps of its layout, whatever the name: the height it has
// besides the name's, the gap under its lowest button, and the gap between
// the name and what stands below it.
struct NameLayout {
  int HeightBesidesName = 0;
  int GapUnderButton = 0;
  int GapUnderName = 0;
  bool operator==(const NameLayout&) const = default;
};

inline NameLayout LayoutAround(const QWidget& dialog, const QWidget& name, const QWidget& below,
                               const QWidget& button) {
  const int nameBottom = name.mapTo(&dialog, QPoint(0, name.height())).y();
  const int belowTop = below.mapTo(&dialog, QPoint(0, 0)).y();
  const int buttonBottom = button.mapTo(&dialog, QPoint(0, button.height())).y();
  return {dialog.height() - name.height(), dialog.height() - buttonBottom, belowTop - nameBottom};
}

inline std::ostream& operator<<(std::ostream& os, const NameLayout& layout) {
  return os << "{height besides the name " << layout.HeightBesidesName << ", gap under the button "
            << layout.GapUnderButton << ", gap under the name " << layout.GapUnderName << "}";
}

}  // namespace kestrin::test
