#pragma once
// The printer as the report pages are written for it: a current position in
// twips from the top-left corner of the printable area, a font chosen by its
// Windows name, size, italic and underline, text items printed one after the
// other, Tab(n) columns of the current font, line ends and new pages. It
// draws on the painter of a print job.
//
//   PrinterSurface printer(job);
//   printer.SetFontSize(10);
//   printer.SetCurrentX(500);
//   printer.Print("Molar Mass");   // as Print "Molar Mass";
//   printer.Tab(39);
//   printer.Print("78.11 g/mol");
//   printer.EndLine();              // the statement ends without ";"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QWidget;

namespace kestrin {

class PrintJob;

class PrinterSurface {
 public:
  // Whether the items reach the page, or are only placed, so that a
  // printout can count its pages before it prints them.
  enum class Pass { Draw, Measure };

  // Starts with "Arial" 10 point, upright, at the top-left corner.
  explicit PrinterSurface(PrintJob& job);

  void SetPass(Pass pass) { pass_ = pass; }

  void SetFontName(const QString& windowsName);
  void SetFontSize(double points);
  void SetFontItalic(bool italic);
  void SetFontUnderline(bool underline);
  double FontSize() const { return points_; }
  bool FontItalic() const { return italic_; }
  bool FontUnderline() const { return underline_; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double twips) { x_ = twips; }
  void SetCurrentY(double twips) { y_ = twips; }

  // One item: the text with its top at the current position, which then
  // moves behind it.
  void Print(const QString& text);
  // Moves to column n (1 is the left edge) of the current font; from a
  // position already behind that column, to column n of the next line.
  void Tab(int column);
  // Ends the line: back to the left edge, one line height lower.
  void EndLine();
  // Starts the next page at its top-left corner; false when the printer
  // fails. While measuring, only the position moves.
  bool NewPage();

  // Draws a window's image with its top-left corner at the position given in
  // twips, at the size it has on the screen (15 twips a pixel), or smaller
  // as far as it must be to lie within the printable area.
  void PrintWidget(QWidget& window, double leftTwips, double topTwips);

  // Measures in twips for the current font.
  double TabColumnWidth() const;
  double LineHeight() const;
  double TextWidth(const QString& text) const;
  // The width in the current font, upright or in italics.
  double TextWidth(const QString& text, bool italic) const;
  // The width and height of the printable area of the page.
  double PrintableWidth() const;
  double PrintableHeight() const;

 private:
  QFont DeviceFont() const;
  double DeviceUnitsPerTwip() const;
  // The current font's metrics at the measuring size, and a measure of
  // them in twips at the current size.
  QFontMetricsF Metrics() const;
  double ToTwips(double measured) const;

  PrintJob& job_;
  Pass pass_ = Pass::Draw;
  QString family_;
  double points_ = 10;
  bool italic_ = false;
  bool underline_ = false;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace kestrin
