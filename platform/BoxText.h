#pragma once
// What a box shows of its text: the start of it, and for a number a form
// that fits the box. A number cut at the box's edge reads as another
// ("1000000000" for 100000000000), so a number whose text is wider than the
// box is shown in the shortest exact form of the same value that fits
// ("1E+11"), or where none fits, rounded to the digits that fit ("1.235E+11"
// for 123456789012). Only the drawing changes (platform/NumberEdit): the box
// keeps the whole text for whatever reads it.

#include <QRect>
#include <QString>

class QComboBox;
class QFontMetrics;
class QLineEdit;

namespace kestrin {

// Where a line edit lays its text out: its contents less the frame, the text
// margins and, at either side, the line edit's own inner margin, as Qt lays
// the text out when it draws it.
QRect TextArea(const QLineEdit& box);
// The width in pixels that a line edit's text has.
int TextAreaWidth(const QLineEdit& box);

// Whether text, drawn with metrics, shows whole in a text area of width
// pixels, by the test Qt makes before it scrolls a line edit's text.
bool TextFits(const QString& text, const QFontMetrics& metrics, int width);

// The text to show for plainText in a text area of width pixels: plainText
// itself when it fits or is no number; else the narrowest exact form of its
// value in printf's style ("1E+11", "1.5E+12", "123456") when that fits; else
// the value rounded, ties to even, to the most significant digits whose
// printf %G form fits, as a spreadsheet's General format shows a number in a
// narrow column ("1.235E+11"; one digit at the least, "2E+308", even when
// that too is wider than the area). A number beyond the double range
// ("1.79769313486232E+308") has no exact form and is rounded alike.
QString FittedNumberText(const QString& plainText, const QFontMetrics& metrics, int width);

// Fills a box with a text as it stands, its start shown.
void ShowStartOfText(QLineEdit& box, const QString& text);
// Fills an editable combo box's text as it stands, its start shown.
void ShowStartOfText(QComboBox& box, const QString& text);

}  // namespace kestrin
