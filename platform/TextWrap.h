#pragma once
// Breaking a text into lines of a given width, for the printed pages: at
// blanks where it can, inside a word that is wider than a line by itself,
// and at every line feed. A text that needs more lines than its box holds
// ends in "…" on the last line that fits.

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;

namespace kestrin {

// The width of a text in the unit of the line width.
using TextMeasure = std::function<double(const QString&)>;

// The lines of text no wider than width (a single character wider than the
// line still gets a line of its own). maxLines 0 keeps every line; otherwise
// at most maxLines, the last one cut with "…" when text remains.
QStringList WrapText(const QString& text, double width, const TextMeasure& measure, int maxLines = 0);

// Shows text in the label broken into the lines that its width holds, at
// most maxLines (0: as many as its height holds), the last one cut with "…"
// when text remains. Returns the number of lines shown.
int ShowWrapped(QLabel& label, const QString& text, int maxLines = 0);

}  // namespace kestrin
