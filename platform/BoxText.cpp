#include "platform/BoxText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/NumberText.h"

namespace kestrin {

namespace {

// The blank that a line edit keeps on either side of its text, inside its
// text margins.
constexpr int kLineEditInnerMargin = 2;

// The most significant digits any double needs to read back unchanged.
constexpr int kMaxDigits = 17;

template <typename Number>
std::string Printf(const char* format, int precision, Number value) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
  return std::string(buffer, static_cast<std::size_t>(length));
}

// printf's %E with the mantissa's trailing zeros dropped: "1E+11", "1.5E+11".
std::string ShortExponentForm(int digits, double value) {
  std::string text = Printf("%.*E", digits - 1, value);
  const std::size_t exponent = text.find('E');
  std::size_t end = exponent;
  if (text.find('.') < exponent) {
    while (text[end - 1] == '0') --end;
    if (text[end - 1] == '.') --end;
  }
  return text.erase(end, exponent - end);
}

// The narrowest form in printf's style that reads back as value: plainText
// where none is narrower.
QString NarrowestExactForm(const QString& plainText, double value, const QFontMetrics& metrics) {
  QString narrowest = plainText;
  int narrowestWidth = metrics.horizontalAdvance(plainText);
  auto consider = [&](const std::string& form) {
    if (DecimalNumber(form) != value) return;
    const QString text = QString::fromStdString(form);
    const int formWidth = metrics.horizontalAdvance(text);
    if (formWidth < narrowestWidth || (formWidth == narrowestWidth && text.size() < narrowest.size())) {
      narrowest = text;
      narrowestWidth = formWidth;
    }
  };
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    consider(Printf("%.*G", digits, value));
    consider(ShortExponentForm(digits, value));
  }
  return narrowest;
}

// The value with the most significant digits whose %G form fits, which takes
// the exponent form wherever the fixed one would be cut; one digit at the
// least.
QString RoundedForm(long double value, const QFontMetrics& metrics, int width) {
  QString rounded;
  for (int digits = kMaxDigits; digits >= 1; --digits) {
    rounded = QString::fromStdString(Printf("%.*LG", digits, value));
    if (TextFits(rounded, metrics, width)) break;
  }
  return rounded;
}

}  // namespace

QRect TextArea(const QLineEdit& box) {
  // The style option that QLineEdit gives its style when it paints.
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (box.isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  const QRect contents = box.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                             .marginsRemoved(box.textMargins());
  return contents.adjusted(kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
}

int TextAreaWidth(const QLineEdit& box) { return TextArea(box).width(); }

bool TextFits(const QString& text, const QFontMetrics& metrics, int width) {
  // A line edit keeps one pixel beyond the text for the cursor.
  return metrics.horizontalAdvance(text) + 1 <= width;
}

QString FittedNumberText(const QString& plainText, const QFontMetrics& metrics, int width) {
  if (TextFits(plainText, metrics, width)) return plainText;
  const std::string text = plainText.toStdString();
  if (const std::optional<double> value = DecimalNumber(text)) {
    const QString exact = NarrowestExactForm(plainText, *value, metrics);
    return TextFits(exact, metrics, width) ? exact : RoundedForm(*value, metrics, width);
  }
  // A decimal text beyond the double range (another program may have stored
  // one; the checks report it) is rounded as well, but for none that even a
  // long double cannot tell from infinity or 0.
  if (!IsDecimalText(text)) return plainText;
  const long double beyond = std::strtold(text.c_str(), nullptr);
  if (!std::isfinite(beyond) || beyond == 0) return plainText;
  return RoundedForm(beyond, metrics, width);
}

void ShowStartOfText(QLineEdit& box, const QString& text) {
  box.setText(text);
  box.setCursorPosition(0);
}

void ShowStartOfText(QComboBox& box, const QString& text) {
  box.setEditText(text);
  if (box.lineEdit() != nullptr) box.lineEdit()->setCursorPosition(0);
}

}  // namespace kestrin
