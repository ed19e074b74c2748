#pragma once
// What the layout of a document is given to do, counted: its format runs and
// its height. The height is found block by block and no further than a
// limit, so that a document the layout would stall on gives a height past
// the limit instead of a hang.

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace kestrin::test {

// The runs of text in one format: a run that goes on over blocks is one in
// each.
inline qsizetype FormatRuns(const QTextDocument& document) {
  qsizetype runs = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) ++runs;
  return runs;
}

// How high the document is laid out at its text width; past limit, a height
// past it.
inline qreal LaidOutHeight(const QTextDocument& document, qreal limit) {
  qreal bottom = 0;
  for (QTextBlock block = document.begin(); block.isValid() && bottom <= limit; block = block.next())
    bottom = document.documentLayout()->blockBoundingRect(block).bottom();
  return bottom;
}

}  // namespace kestrin::test
