/*
 * Reads a PDF back as data by running pdftohtml, pdftotext and pdftoppm and taking in what they
 * print. ReadPdf builds pages of placed text items, each filled by ReadItem, and PdfPage then
 * groups, searches or joins them. ReadPdfDocument sends bytes down the same path through a
 * temporary file. When a tool does not finish within 30 seconds or exits with a code other than
 * zero, the result is empty and no error is reported.
 */
#include "support/ReportPdf.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace kestrin::test {

namespace {

// Items whose tops lie this close (in points) are on one line.
constexpr double kLineTolerance = 1.5;

// Expects the reader on the start of a text element and leaves it on that element's end, so that
// ReadPdf's loop goes on with the next one.
PdfItem ReadItem(QXmlStreamReader& xml) {
  const auto attributes = xml.attributes();
  PdfItem item;
  item.Left = attributes.value("left").toDouble();
  item.Top = attributes.value("top").toDouble();
  item.Width = attributes.value("width").toDouble();
  item.Height = attributes.value("height").toDouble();
  // Only the outermost i element adds asterisks: "a" in italics with a nested italic "b" gives
  // *ab* in Text and ab in Plain.
  int italicDepth = 0;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("i")) {
      if (italicDepth++ == 0) item.Text += QLatin1Char('*');
    } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("i")) {
      if (--italicDepth == 0) item.Text += QLatin1Char('*');
    } else if (token == QXmlStreamReader::Characters) {
      item.Text += xml.text();
      item.Plain += xml.text();
    } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("text")) {
      break;
    }
  }
  return item;
}

}  // namespace

std::vector<std::vector<PdfItem>> PdfPage::LineItems() const {
  std::vector<std::vector<PdfItem>> lines;
  for (const PdfItem& item : Items) {
    // Each item is compared with the first item of a line, not the latest, so a line cannot drift
    // downwards: of tops 100, 101 and 102, the second joins the first, but the third is 2 away and
    // starts a new line.
    auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
      return std::fabs(l.front().Top - item.Top) < kLineTolerance;
    });
    if (line == lines.end())
      lines.push_back({item});
    else
      line->push_back(item);
  }
  // Lines are ordered before their items are, while the front of each is still the item it was
  // grouped by; the sort by Left may put another there.
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.front().Top < b.front().Top; });
  for (auto& line : lines)
    std::sort(line.begin(), line.end(), [](const PdfItem& a, const PdfItem& b) { return a.Left < b.Left; });
  return lines;
}

QStringList PdfPage::Lines() const {
  QStringList lines;
  for (const auto& line : LineItems()) {
    QStringList texts;
    for (const PdfItem& item : line) texts << item.Text;
    lines << texts.join(QLatin1Char('|'));
  }
  return lines;
}

// Compares the whole text without italic marks and gives the first match in stored order. The
// pointer leads into Items, so it holds only while the page lives and its items stay unchanged.
const PdfItem* PdfPage::Find(const QString& text) const {
  for (const PdfItem& item : Items)
    if (item.Plain == text) return &item;
  return nullptr;
}

QString PdfPage::PlainText() const {
  QStringList texts;
  for (const PdfItem& item : Items) texts << item.Plain;
  return texts.join(QLatin1Char(' '));
}

std::vector<PdfPage> ReadPdf(const QString& path) {
  QProcess process;
  // Zoom 1 keeps positions in points, the unit of kLineTolerance; -i leaves the images out.
  process.start(QStringLiteral("pdftohtml"),
                {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"), QStringLiteral("1"),
                 QStringLiteral("-stdout"), QStringLiteral("-q"), path});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  std::vector<PdfPage> pages;
  QXmlStreamReader xml(process.readAllStandardOutput());
  // Kept over all pages, so an item can use a font declared on an earlier page. If an id is
  // declared again, the later size wins for the items that follow.
  std::vector<std::pair<QString, int>> fontSizes;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = xml.attributes();
    if (xml.name() == QLatin1String("page")) {
      PdfPage page;
      page.Width = attributes.value("width").toDouble();
      page.Height = attributes.value("height").toDouble();
      pages.push_back(page);
    } else if (xml.name() == QLatin1String("fontspec")) {
      fontSizes.emplace_back(attributes.value("id").toString(), attributes.value("size").toInt());
    } else if (xml.name() == QLatin1String("text") && !pages.empty()) {
      const QString font = attributes.value("font").toString();
      PdfItem item = ReadItem(xml);
      for (const auto& [id, size] : fontSizes)
        if (id == font) item.FontSize = size;
      pages.back().Items.push_back(item);
    }
  }
  return pages;
}

std::vector<PdfPage> ReadPdfDocument(const QByteArray& pdf) {
  QTemporaryFile file;
  // The flush matters because the tool opens the file by name and would not see bytes still in
  // this process's buffer. The file is removed when this function returns, by which time ReadPdf
  // has waited for the tool.
  if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) return {};
  return ReadPdf(file.fileName());
}

std::vector<std::vector<PdfWord>> ReadPdfWords(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  std::vector<std::vector<PdfWord>> pages;
  QXmlStreamReader xml(process.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) {
      pages.emplace_back();
    } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
      const auto attributes = xml.attributes();
      PdfWord word;
      word.Left = attributes.value("xMin").toDouble();
      word.Top = attributes.value("yMin").toDouble();
      word.Right = attributes.value("xMax").toDouble();
      word.Bottom = attributes.value("yMax").toDouble();
      // This moves the reader to the word's end, so the outer loop carries on with the next word.
      word.Text = xml.readElementText();
      pages.back().push_back(word);
    }
  }
  return pages;
}

// Pages count from 1. The same number as first and last page limits the drawing to one, and at 72
// dots per inch a pixel is a point, so positions from ReadPdf can be looked up in the image.
QImage DrawPdfPage(const QString& path, int page) {
  const QString number = QString::number(page);
  QProcess process;
  process.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                 number, QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

}  // namespace kestrin::test
