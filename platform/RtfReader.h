#pragma once
// Reads the rich text of our help files into a QTextDocument: groups,
// paragraphs with their alignment and indents, bold, italic and underline,
// font sizes, fonts and colours from their tables, Windows-1252 and Unicode
// characters, tabs and line breaks. Everything else is skipped. The document is
// filled through a QTextCursor, never through HTML, so no text of a file is
// ever read as markup. The reader keeps its groups on a stack of its own (no
// recursion) and stops tracking groups nested deeper than kRtfMaxGroupDepth,
// so no input can make it crash or hang.

#include <QtGlobal>
#include <optional>

class QByteArray;
class QString;
class QTextDocument;

namespace kestrin {

// Groups nested deeper than this are skipped with everything inside them.
inline constexpr int kRtfMaxGroupDepth = 100;

// Whatever the shape of a file, the document it gives is cheap to lay out: a
// run of characters without a break opportunity (a blank or a tab) longer
// than kRtfMaxRun gets one, an invisible U+200B, before every
// kRtfRunBreakStep-th character after; a paragraph longer than
// kRtfMaxBlockUnits UTF-16 units goes on in further blocks, each begun at a
// break; past kRtfMaxBlocks blocks a paragraph ends in a line break (U+2028)
// within its block instead, and past kRtfMaxLines paragraphs and line breaks
// in all, each further one is a blank. Our help files' words, paragraphs
// and lines are far below these.
inline constexpr int kRtfMaxRun = 64;
inline constexpr int kRtfRunBreakStep = 16;
inline constexpr int kRtfMaxBlockUnits = 4096;
inline constexpr int kRtfMaxBlocks = 5000;
inline constexpr int kRtfMaxLines = 20000;

// A font size outside the readable range, in half-points (6 to 72 points), is
// drawn at the range's end.
inline constexpr int kRtfMinFontHalfPoints = 12;
inline constexpr int kRtfMaxFontHalfPoints = 144;

// Past kRtfMaxRuns runs of text in one format, the text goes on in the last
// run's format. Of the font and colour tables the first kRtfMaxFonts fonts
// and kRtfMaxColors colours are kept; text in a later font is drawn as in a
// font the table does not hold, text in a later colour in the automatic one.
inline constexpr int kRtfMaxRuns = 20000;
inline constexpr int kRtfMaxFonts = 256;
inline constexpr int kRtfMaxColors = 256;

// As it reads, the reader estimates how high the text would be laid out
// kRtfLayoutWidth pixels wide (the text boxes that show it are wider),
// generously for ordinary text; once the estimate passes kRtfMaxStyledHeight
// pixels, the rest of the text is drawn plain: in the document's default font
// at the default size, in paragraphs without indents or spacing, a tab as a
// blank. Laid out kRtfLayoutWidth wide or wider, a document read from a file
// within kRtfMaxFileBytes is then at most kRtfMaxHeight pixels high (a file
// of wide characters alone, drawn plain, comes to some five million): the
// layout stalls on large fonts once a document is some eight million high.
inline constexpr int kRtfLayoutWidth = 360;
inline constexpr int kRtfMaxStyledHeight = 1'000'000;
inline constexpr int kRtfMaxHeight = 6'000'000;

// Replaces the document's contents with the RTF text. Returns false, leaving
// the document empty, when the data is not RTF (it does not begin with
// "{\rtf"). Text after the outermost group's closing brace is ignored; a file
// that ends before its braces close keeps what was read.
bool ReadRtf(const QByteArray& rtf, QTextDocument& document);

// As ReadRtf, and how often the text was written into the document: once
// for each run of one format in each block, so a control that changes
// nothing (\plain in plain text, a group around each letter) costs no
// write. Nothing when the data is not RTF.
std::optional<qsizetype> ReadRtfCountingInsertions(const QByteArray& rtf, QTextDocument& document);

// The largest file ReadRtfFile reads. Our help files are under 16 kB; a
// larger file is no help file, and reading it would keep the program busy
// for minutes.
inline constexpr qint64 kRtfMaxFileBytes = 4 * 1024 * 1024;

// What ReadRtfFile made of a file.
enum class RtfFileRead {
  Read,
  NotRead,   // it is no regular file, it cannot be opened or read, or it is not RTF
  TooLarge,  // it is larger than kRtfMaxFileBytes
  NoText,    // it is RTF, but nothing in it is text (only control words, groups or blanks)
};

// Reads an RTF file into the document; the document is left empty unless the
// file was read and holds text. Only a regular file is read: a FIFO, a device or a folder is
// NotRead at once, without waiting for a writer.
RtfFileRead ReadRtfFile(const QString& path, QTextDocument& document);

}  // namespace kestrin
