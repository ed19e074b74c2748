#pragma once
// What a box that the program fills shows: the start of its text, and for a
// number a form that fits the box. A number cut at the box's edge reads as
// another ("1000000000" for 100000000000), so a number whose text is wider
// than the box is shown in the shortest exact form of the same value that
// fits ("1E+11"). The form reads back as the same number, so whatever reads
// the box (checks, hand-over, the comparison with a stored record) finds the
// value it was given.

#include <QString>

class QComboBox;
class QFontMetrics;
class QLineEdit;

namespace kestrin {

// The width in pixels that a line edit's text has: its contents less the
// frame, the text margins and the line edit's own inner margin, as Qt lays
// the text out when it draws it.
int TextAreaWidth(const QLineEdit& box);

// Whether text, drawn with metrics, shows whole in a text area of width
// pixels, by the test Qt makes before it scrolls a line edit's text.
bool TextFits(const QString& text, const QFontMetrics& metrics, int width);

// The text to show for plainText in a text area of width pixels: plainText
// itself when it fits or is no number; else the narrowest exact form of its
// value in printf's style ("1E+11", "1.5E+12", "123456"), even when that too
// is wider than the area (no form of fewer digits would be exact).
QString FittedNumberText(const QString& plainText, const QFontMetrics& metrics, int width);

// Fills a box with a number's text, fitted to the box, its start shown.
void ShowNumberText(QLineEdit& box, const QString& plainText);
// Fills a box with a text as it stands (a name, or what the user typed
// elsewhere), its start shown.
void ShowStartOfText(QLineEdit& box, const QString& text);
// Fills an editable combo box's text as it stands, its start shown.
void ShowStartOfText(QComboBox& box, const QString& text);

}  // namespace kestrin
