#include "platform/TextWrap.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace kestrin {

namespace {

const QChar kEllipsis(0x2026);

// The number of characters of text from start on that fit the width, at
// least one. The search doubles a length that fits until one does not,
// then halves the gap between them, so that it measures no more than about
// twice a line's characters, however long the text.
qsizetype FittingLength(const QString& text, qsizetype start, double width, const TextMeasure& measure) {
  const qsizetype rest = text.size() - start;
  qsizetype low = 1, high = 1;
  while (high < rest) {
    high = std::min(rest, 2 * high);
    if (measure(text.mid(start, high)) > width) {
      --high;
      break;
    }
    low = high;
  }
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (measure(text.mid(start, middle)) <= width)
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

void WrapParagraph(const QString& text, double width, const TextMeasure& measure, QStringList& lines) {
  qsizetype start = 0;
  while (true) {
    // Each line reads the text from its start only, and no further back:
    // a name of a million letters is broken in one pass.
    qsizetype length = FittingLength(text, start, width, measure);
    if (length >= text.size() - start) {
      lines << text.mid(start);
      return;
    }
    // Break at the last blank that the line holds, unless the line would
    // then hold nothing but blanks.
    qsizetype blank = start + length;
    while (blank > start && text[blank] != QLatin1Char(' ')) --blank;
    if (blank > start && !text.mid(start, blank - start).trimmed().isEmpty()) length = blank - start;
    QString line = text.mid(start, length);
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    lines << line;
    start += length;
    while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
    if (start >= text.size()) return;
  }
}

}  // namespace

QStringList WrapText(const QString& text, double width, const TextMeasure& measure, int maxLines) {
  QStringList lines;
  QString plain = text;
  plain.remove(QLatin1Char('\r'));
  for (const QString& paragraph : plain.split(QLatin1Char('\n')))
    WrapParagraph(paragraph, width, measure, lines);
  if (maxLines <= 0 || lines.size() <= maxLines) return lines;
  lines.resize(maxLines);
  QString& last = lines.back();
  while (!last.isEmpty() && measure(last + kEllipsis) > width) last.chop(1);
  while (last.endsWith(QLatin1Char(' '))) last.chop(1);
  last += kEllipsis;
  return lines;
}

int ShowWrapped(QLabel& label, const QString& text, int maxLines) {
  const QFontMetricsF metrics(label.font());
  const QRect area = label.contentsRect();
  if (maxLines <= 0) maxLines = std::max(1, static_cast<int>(area.height() / metrics.lineSpacing()));
  const TextMeasure advance = [&metrics](const QString& part) { return metrics.horizontalAdvance(part); };
  const QStringList lines = text.isEmpty() ? QStringList() : WrapText(text, area.width(), advance, maxLines);
  label.setWordWrap(false);
  label.setText(lines.join(QLatin1Char('\n')));
  return static_cast<int>(lines.size());
}

}  // namespace kestrin
