#pragma once
// Reading printouts back for the printing tests: every text item of every
// page of a PDF, with its place in points and its italic runs, as poppler's
// pdftohtml reports them, and a page's image as pdftoppm draws it.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace kestrin::test {

// One run of text as the PDF places it: Text with its italic parts between
// asterisks ("Simulation ID:  *Example run*"), Plain without them.
struct PdfItem {
  QString Text;
  QString Plain;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int FontSize = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

struct PdfPage {
  double Width = 0, Height = 0;
  std::vector<PdfItem> Items;

  // The page's lines, top to bottom: the items of each line left to right,
  // joined by "|".
  QStringList Lines() const;
  // The items of each line, in the same order.
  std::vector<std::vector<PdfItem>> LineItems() const;
  // The first item whose plain text is exactly text, or nullptr.
  const PdfItem* Find(const QString& text) const;
  // All the page's plain text, items joined by blanks.
  QString PlainText() const;
};

// One word as pdftotext -bbox reports it: text between blanks, or split
// where two texts stand apart; two texts that touch come back as one word.
struct PdfWord {
  QString Text;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  QRectF Box() const { return QRectF(QPointF(Left, Top), QPointF(Right, Bottom)); }
};

// The words of each page of a PDF file, in points from the page's corner.
std::vector<std::vector<PdfWord>> ReadPdfWords(const QString& path);

// The pages of a PDF file; empty when it cannot be read.
std::vector<PdfPage> ReadPdf(const QString& path);
// The pages of a PDF document in memory (one handed to a print system).
std::vector<PdfPage> ReadPdfDocument(const QByteArray& pdf);

// Page number page (1 is the first) drawn at a pixel a point, so that an
// item's box marks its pixels; a null image when it cannot be drawn. The
// text items hold clipped-away text too; the image shows only what is seen.
QImage DrawPdfPage(const QString& path, int page);

}  // namespace kestrin::test
