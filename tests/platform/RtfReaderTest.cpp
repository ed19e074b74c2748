#include "platform/RtfReader.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <optional>
#include <string>

#include "support/LayoutWork.h"
#include "support/RtfTables.h"
#include "support/WriterlessFifo.h"

namespace kestrin {
namespace {

// The document's text, paragraphs joined by line feeds; line breaks inside a
// paragraph stay U+2028.
QString ReadText(const QByteArray& rtf, QTextDocument& document) {
  EXPECT_TRUE(ReadRtf(rtf, document)) << rtf.toStdString();
  QStringList paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) paragraphs << block.text();
  return paragraphs.join(u'\n');
}

QString ReadText(const QByteArray& rtf) {
  QTextDocument document;
  return ReadText(rtf, document);
}

// The character format of the first fragment that contains the word.
std::optional<QTextCharFormat> FormatOf(const QTextDocument& document, const QString& word) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(word)) return it.fragment().charFormat();
  return std::nullopt;
}

QTextBlock BlockWith(const QTextDocument& document, const QString& text) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (block.text().contains(text)) return block;
  return {};
}

const QByteArray kTables =
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman{\\*\\panose 02020603050405020304} Times New "
    "Roman;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

QByteArray Document(const QByteArray& body) { return "{\\rtf1\\ansi\\deff0" + kTables + body + "}"; }

struct CharacterCase {
  const char* Name;
  QByteArray Body;
  QString Word;
  bool Bold, Italic, Underline;
  double Points;
  QString Family;
  QColor Color;  // invalid: the automatic colour
};

TEST(RtfReader, CharacterFormatsFollowTheGroupsAndTables) {
  const CharacterCase cases[] = {
      {"plain text", "\\fs20 plain", "plain", false, false, false, 10, "Arial", {}},
      {"bold group", "{\\b strong} weak", "strong", true, false, false, 12, "Arial", {}},
      {"group ends the bold", "{\\b strong} weak", "weak", false, false, false, 12, "Arial", {}},
      {"bold switched off", "\\b on\\b0 off", "off", false, false, false, 12, "Arial", {}},
      {"italic", "\\i slanted", "slanted", false, true, false, 12, "Arial", {}},
      {"underline", "\\ul under\\ulnone over", "under", false, false, true, 12, "Arial", {}},
      {"underline ended", "\\ul under\\ulnone over", "over", false, false, false, 12, "Arial", {}},
      {"underline zero", "\\ul under\\ul0 over", "over", false, false, false, 12, "Arial", {}},
      {"half points", "\\fs19 small", "small", false, false, false, 9.5, "Arial", {}},
      {"size without number", "\\fs30 a\\fs b", "b", false, false, false, 12, "Arial", {}},
      {"huge size: the range's end", "\\fs99999999 big", "big", false, false, false, 72, "Arial", {}},
      {"largest readable size", "\\fs144 big", "big", false, false, false, 72, "Arial", {}},
      {"tiny size: the range's start", "\\fs1 tiny", "tiny", false, false, false, 6, "Arial", {}},
      {"smallest readable size", "\\fs12 tiny", "tiny", false, false, false, 6, "Arial", {}},
      {"font from the table", "\\f1 serif", "serif", false, false, false, 12, "Times New Roman", {}},
      {"colour from the table", "\\cf2 blue", "blue", false, false, false, 12, "Arial", QColor(0, 0, 255)},
      {"colour zero is automatic", "\\cf1 red\\cf0 auto", "auto", false, false, false, 12, "Arial", {}},
      {"colour beyond the table", "\\cf7 none", "none", false, false, false, 12, "Arial", {}},
      {"plain resets",
       "\\b\\i\\ul\\fs40\\f1\\cf1 x\\plain reset",
       "reset",
       false,
       false,
       false,
       12,
       "Arial",
       {}},
      {"nested groups restore", "{\\b{\\i both} bold} end", "bold", true, false, false, 12, "Arial", {}},
      {"nested inner", "{\\b{\\i both} bold} end", "both", true, true, false, 12, "Arial", {}},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QTextDocument document;
    ReadText(Document(c.Body), document);
    const auto format = FormatOf(document, c.Word);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->fontWeight() == QFont::Bold, c.Bold);
    EXPECT_EQ(format->fontItalic(), c.Italic);
    EXPECT_EQ(format->fontUnderline(), c.Underline);
    EXPECT_DOUBLE_EQ(format->fontPointSize(), c.Points);
    EXPECT_EQ(format->fontFamilies().toStringList().value(0), c.Family);
    if (c.Color.isValid())
      EXPECT_EQ(format->foreground().color(), c.Color);
    else
      EXPECT_FALSE(format->hasProperty(QTextFormat::ForegroundBrush));
  }
}

TEST(RtfReader, DefaultFontComesFromDeff) {
  QTextDocument document;
  ReadText("{\\rtf1\\deff1" + kTables + "text}", document);
  EXPECT_EQ(FormatOf(document, "text")->fontFamilies().toStringList().value(0), "Times New Roman");
}

TEST(RtfReader, CharactersAndEscapes) {
  struct Case {
    QByteArray Body;
    QString Text;
  };
  const Case cases[] = {
      {"caf\\'e9", QStringLiteral("caf\u00e9")},
      {"\\'80 \\'93q\\'94", QStringLiteral("\u20ac \u201cq\u201d")},
      {"\\'81x", "x"},  // no character in the code page
      {"\\u8364? euro", QStringLiteral("\u20ac euro")},
      {"\\uc2\\u8364\\'80\\'80 two", QStringLiteral("\u20ac two")},
      {"\\uc0\\u233 e", QStringLiteral("\u00e9e")},
      {"\\u-10179?\\u-8694?", QStringLiteral("\U0001F60A")},
      {"\\u-10179? lone", QStringLiteral("\ufffd lone")},
      {"\\u-8694? low", QStringLiteral("\ufffd low")},
      {"a\\tab b", "a\tb"},
      {"a\\~b", QStringLiteral("a\u00a0b")},
      {"\\{\\}\\\\", "{}\\"},
      {"a\\line b", QStringLiteral("a\u2028b")},
      {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
       QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201c\u201d")},
      {"line\r\nend", "lineend"},
      {"soft\\-hyphen", "softhyphen"},
      {"\\u0 \\u8233 \\u65532 \\u64976 \\'00\\'1f kept", " kept"},
      {"word\\unknownword1 next", "wordnext"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Body.toStdString());
    EXPECT_EQ(ReadText(Document(c.Body)), c.Text);
  }
}

TEST(RtfReader, ParagraphsKeepTheirAlignmentAndIndents) {
  QTextDocument document;
  const QString text =
      ReadText(Document("left\\par\\qc centred\\par\\qr right\\par\\qj justified\\par"
                        "\\pard after pard\\par\\li720\\ri300\\fi-360\\sb120\\sa240 indented\\par"),
               document);
  EXPECT_EQ(text, "left\ncentred\nright\njustified\nafter pard\nindented\n");
  EXPECT_EQ(BlockWith(document, "left").blockFormat().alignment(), Qt::AlignLeft);
  EXPECT_EQ(BlockWith(document, "centred").blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(BlockWith(document, "right").blockFormat().alignment(), Qt::AlignRight);
  EXPECT_EQ(BlockWith(document, "justified").blockFormat().alignment(), Qt::AlignJustify);
  EXPECT_EQ(BlockWith(document, "after pard").blockFormat().alignment(), Qt::AlignLeft);
  const QTextBlockFormat indented = BlockWith(document, "indented").blockFormat();
  EXPECT_DOUBLE_EQ(indented.leftMargin(), 48);
  EXPECT_DOUBLE_EQ(indented.rightMargin(), 20);
  EXPECT_DOUBLE_EQ(indented.textIndent(), -24);
  EXPECT_DOUBLE_EQ(indented.topMargin(), 8);
  EXPECT_DOUBLE_EQ(indented.bottomMargin(), 16);
}

TEST(RtfReader, CentredGroupCentresItsParagraph) {
  QTextDocument document;
  ReadText(Document("{\\pard\\qc\\b Title\\par}body"), document);
  EXPECT_EQ(BlockWith(document, "Title").blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(BlockWith(document, "body").blockFormat().alignment(), Qt::AlignLeft);
}

TEST(RtfReader, DestinationsThatShowNothingAreSkipped) {
  const QByteArray body =
      "{\\*\\generator Some Writer;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Hidden}{\\author Nobody}}"
      "{\\*\\unknowndest with {nested} groups}{\\pict\\pngblip 89504e47}"
      "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}} text";
  EXPECT_EQ(ReadText(Document(body)), "shown text");
}

TEST(RtfReader, BinaryDataIsSteppedOver) {
  EXPECT_EQ(ReadText("{\\rtf1 a{\\bin4 }}{}b}"), "ab");
  EXPECT_EQ(ReadText("{\\rtf1 a\\bin999999"), "a");
}

TEST(RtfReader, WhatIsNotRtfLoadsNothing) {
  for (const QByteArray& data :
       {QByteArray(), QByteArray("plain text"), QByteArray("{\\rtx1 x}"), QByteArray("\\rtf1 x}")}) {
    QTextDocument document;
    document.setPlainText("old");
    EXPECT_FALSE(ReadRtf(data, document));
    EXPECT_TRUE(document.isEmpty());
  }
  QTextDocument document;
  EXPECT_EQ(ReadRtfFile("/nonexistent/help.rtf", document), RtfFileRead::NotRead);
  EXPECT_TRUE(document.isEmpty());
}

// A file up to the limit is read; a larger one is not, whatever it holds
// (here the same text, then zero bytes that the file system need not store).
TEST(RtfReader, AFileLargerThanTheLimitIsNotRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("help.rtf"));
  for (const qint64 size : {kRtfMaxFileBytes, kRtfMaxFileBytes + 1, qint64{100} << 20}) {
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("{\\rtf1 shown}");
      ASSERT_TRUE(file.resize(size));
    }
    const bool read = size <= kRtfMaxFileBytes;
    QTextDocument document;
    document.setPlainText("old");
    EXPECT_EQ(ReadRtfFile(path, document), read ? RtfFileRead::Read : RtfFileRead::TooLarge) << size;
    EXPECT_EQ(document.toPlainText().toStdString(), read ? "shown" : "") << size;
  }
}

// A file that is RTF but yields no text (nothing but control words, groups,
// blanks and paragraph ends) is told apart from one that holds text.
TEST(RtfReader, AFileThatYieldsNoTextIsSaidToHoldNone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("help.rtf"));
  const struct {
    QByteArray Data;
    RtfFileRead Read;
  } cases[] = {
      {"{\\rtf", RtfFileRead::NoText},
      {"{\\rtf1}", RtfFileRead::NoText},
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 "
       "Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\b\\i\\fs24\\par\\par}",
       RtfFileRead::NoText},
      {"{\\rtf1 {\\*\\generator x}{\\info{\\title t}}   \\line \\tab \\par }", RtfFileRead::NoText},
      {"{\\rtf1 x}", RtfFileRead::Read},
      {"{\\rtf1 \\par \\u946?}", RtfFileRead::Read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Data.toStdString());
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.Data);
    }
    QTextDocument document;
    document.setPlainText("old");
    EXPECT_EQ(ReadRtfFile(path, document), c.Read);
    EXPECT_EQ(document.isEmpty(), c.Read == RtfFileRead::NoText);
  }
}

TEST(RtfReader, UnbalancedBracesKeepWhatWasRead) {
  EXPECT_EQ(ReadText("  {\\rtf1 unclosed {\\b group"), "unclosed group");
  EXPECT_EQ(ReadText("{\\rtf1 inside} outside"), "inside");
  EXPECT_EQ(ReadText("{\\rtf1 a}}}}b{"), "a");
  EXPECT_EQ(ReadText("{\\rtf1 broken \\'4"), "broken ");
  EXPECT_EQ(ReadText("{\\rtf1 end\\"), "end");
  EXPECT_EQ(ReadText("{\\rtf1 x\\u"), "x");
}

TEST(RtfReader, GroupsBeyondTheDepthLimitAreSkipped) {
  const auto nested = [](int depth, const QByteArray& inner) {
    return QByteArray(depth, '{') + inner + QByteArray(depth, '}');
  };
  // The document's own group is the first level.
  EXPECT_EQ(ReadText("{\\rtf1 before" + nested(kRtfMaxGroupDepth - 1, "deep") + " after}"),
            "beforedeep after");
  EXPECT_EQ(ReadText("{\\rtf1 before" + nested(kRtfMaxGroupDepth, "deep") + " after}"), "before after");
  EXPECT_EQ(ReadText("{\\rtf1 before" + nested(100000, "{\\b deep}") + " after}"), "before after");
  EXPECT_EQ(ReadText("{\\rtf1 a" + QByteArray(100000, '{')), "a");
}

// A shape of file: a head after "{\rtf1\ansi", then a unit so many times over
// that the file is exactly Bytes long.
struct Shape {
  QByteArray Head;
  QByteArray Unit;
  qint64 Bytes = kRtfMaxFileBytes;
};

QByteArray HeadOf(const Shape& shape) { return "{\\rtf1\\ansi" + shape.Head + " "; }

qsizetype UnitsOf(const Shape& shape) { return (shape.Bytes - HeadOf(shape).size() - 1) / shape.Unit.size(); }

QByteArray FileOfShape(const Shape& shape) {
  const QByteArray head = HeadOf(shape);
  QByteArray body = shape.Unit.repeated(UnitsOf(shape));
  body.append(shape.Bytes - head.size() - 1 - body.size(), ' ');
  return head + body + "}";
}

using test::EveryColor;
using test::EveryFont;

// The longest run of characters without a place where a line may break.
qsizetype LongestRun(const QString& text) {
  qsizetype longest = 0;
  qsizetype run = 0;
  for (const QChar c : text) {
    if (c.isLowSurrogate()) continue;  // a pair is one character
    run = (c == u' ' || c == u'\t' || c == QChar(0x200B) || c == QChar::LineSeparator) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// The text without blanks, tabs, line ends and break opportunities.
QString Stripped(QString text) {
  return text.remove(u' ').remove(u'\t').remove(u'\n').remove(QChar(0x200B)).remove(QChar::LineSeparator);
}

// The formats the layout is given: the font sizes in points, the families
// (besides the text box's own font) and the colours.
struct Formats {
  double SmallestPoints = 1e9;
  double LargestPoints = 0;
  QSet<QString> Families;
  QSet<QRgb> Colors;
};

Formats FormatsOf(const QTextDocument& document) {
  Formats formats;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      formats.SmallestPoints = std::min(formats.SmallestPoints, format.fontPointSize());
      formats.LargestPoints = std::max(formats.LargestPoints, format.fontPointSize());
      if (format.hasProperty(QTextFormat::FontFamilies))
        formats.Families.insert(format.fontFamilies().toStringList().value(0));
      if (format.hasProperty(QTextFormat::ForegroundBrush))
        formats.Colors.insert(format.foreground().color().rgb());
    }
  return formats;
}

// Whatever the shape of a file within the limit, the layout has little to do:
// no long run to search for a line break, no huge block, not too many blocks,
// lines and format runs, sizes within the readable range, few fonts and
// colours, and a bounded height; and the text reads as the file's.
TEST(RtfReader, EveryShapeWithinTheLimitIsCheapToLayOut) {
  struct Case {
    const char* Name;
    Shape File;
    QString Text;           // what the document holds of one unit, break opportunities dropped
    QString HeadText = {};  // and of the head
  };
  const QString word = "word ";
  const Case cases[] = {
      {"one word", {"", "a"}, "a"},
      {"one paragraph of words", {"", "word "}, "word "},
      {"short paragraphs", {"", "a\\par "}, "a\n"},
      {"short lines", {"", "a\\line "}, "a\n"},
      {"a word of escapes", {"", "\\'e9"}, QStringLiteral("\u00e9")},
      {"a word of pairs", {"", "\\u-10179?\\u-8694?"}, QStringLiteral("\U0001F60A")},
      {"a word of wide characters", {"", "\x89"}, QStringLiteral("\u2030")},
      {"huge words, 64 KiB", {"\\fs3000", "huge text ", qint64{64} << 10}, "huge text "},
      {"huge words, 256 KiB", {"\\fs3000", "huge text ", qint64{256} << 10}, "huge text "},
      {"huge words", {"\\fs3000", "huge text "}, "huge text "},
      {"one word at the largest size", {"\\fs65535", "a"}, "a"},
      {"a size changing at every character", {"", "\\fs8 a\\fs800 b\\fs24 c"}, "abc"},
      {"a format changing at every character", {"", "{\\b x}{\\i y}"}, "xy"},
      {"a font table of 50,000 fonts, each in use",
       {EveryFont(50000), "word "},
       "word ",
       word.repeated(50000)},
      {"a colour table of 50,000 colours, each in use",
       {EveryColor(50000), "word "},
       "word ",
       word.repeated(50000)},
      {"tabs", {"", "a\t"}, "a"},
      {"indents wider than the line", {"\\li14400\\ri14400\\fi14400", "a "}, "a "},
      {"paragraphs spaced far apart", {"", "\\sb14400\\sa14400 a\\par "}, "a\n"},
      {"empty paragraphs at the largest size", {"\\fs800", "\\par "}, ""},
      {"line breaks at the largest size", {"\\fs800", "\\line "}, ""},
      {"zero-width spaces", {"", "\\u8203?"}, QStringLiteral("\u200B")},
      {"zero-width non-joiners", {"", "\\u8204?"}, QStringLiteral("\u200C")},
      {"zero-width joiners", {"", "\\u8205?"}, QStringLiteral("\u200D")},
      {"soft hyphens", {"", "\\u173?"}, QStringLiteral("\u00AD")},
      {"soft hyphens as bytes", {"", "\xAD"}, QStringLiteral("\u00AD")},
      {"combining marks", {"", "\\u769?"}, QStringLiteral("\u0301")},
      {"letters with combining marks", {"", "a\\u769?"}, QStringLiteral("a\u0301")},
      {"a size that changes nothing at every character", {"", "\\fs24 a"}, "a"},
      {"a group around every character", {"", "{a}"}, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QTextDocument document;
    const std::optional<qsizetype> insertions = ReadRtfCountingInsertions(FileOfShape(c.File), document);
    ASSERT_TRUE(insertions);
    // Each run of one format is written once in each block it spans.
    EXPECT_LE(*insertions, kRtfMaxRuns + 1 + document.blockCount());
    qsizetype lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      EXPECT_LE(block.length(), kRtfMaxBlockUnits + kRtfMaxRun + 2) << block.blockNumber();
      EXPECT_LE(LongestRun(block.text()), kRtfMaxRun + kRtfRunBreakStep) << block.blockNumber();
      lines += 1 + block.text().count(QChar::LineSeparator);
    }
    EXPECT_LE(document.blockCount(), kRtfMaxBlocks + kRtfMaxFileBytes / kRtfMaxBlockUnits + 1);
    EXPECT_LE(lines, kRtfMaxLines + kRtfMaxFileBytes / kRtfMaxBlockUnits + 1);
    // A run goes on over blocks, each one fragment; the plain text may be one run more.
    EXPECT_LE(test::FormatRuns(document), kRtfMaxRuns + 1 + document.blockCount());
    const Formats formats = FormatsOf(document);
    EXPECT_GE(formats.SmallestPoints, kRtfMinFontHalfPoints / 2.0);
    EXPECT_LE(formats.LargestPoints, kRtfMaxFontHalfPoints / 2.0);
    EXPECT_LE(formats.Families.size(), kRtfMaxFonts);
    EXPECT_LE(formats.Colors.size(), kRtfMaxColors);
    // Nothing is lost nor added but blanks, tabs, line ends and breaks.
    EXPECT_EQ(Stripped(document.toPlainText()), Stripped(c.HeadText + c.Text.repeated(UnitsOf(c.File))));
    document.setTextWidth(kRtfLayoutWidth);
    EXPECT_LE(test::LaidOutHeight(document, kRtfMaxHeight), kRtfMaxHeight);
  }
}

// A control that changes nothing, at every character, writes nothing more:
// the text is written once in each block, as the same text without the
// controls is, and reads the same.
TEST(RtfReader, AControlThatChangesNothingCostsNoWrite) {
  const struct {
    const char* Name;
    Shape File;
  } cases[] = {
      {"a size", {"", "\\fs24 a"}},
      {"bold, already bold", {"\\b", "\\b a"}},
      {"a group", {"", "{a}"}},
      {"a paragraph reset", {"", "\\pard a"}},
      {"plain in plain text", {"", "\\plain a"}},
      {"the automatic colour", {"", "\\cf0 a"}},
      {"a destination that shows nothing", {"", "{\\*\\unknown x}a"}},
      {"the default font, already the default", {"\\deff0", "\\deff0 a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QTextDocument document;
    const std::optional<qsizetype> insertions = ReadRtfCountingInsertions(FileOfShape(c.File), document);
    ASSERT_TRUE(insertions);
    EXPECT_LE(*insertions, document.blockCount() + 1);  // and once where the text turns plain
    EXPECT_EQ(Stripped(document.toPlainText()), QString(UnitsOf(c.File), u'a'));
    EXPECT_EQ(test::FormatRuns(document), document.blockCount());
  }
}

// Once the height estimate is spent, the rest of the text is drawn plain:
// the default size and font, no indents nor spacing, a tab as a blank; what
// came before keeps its look, and no text is lost.
TEST(RtfReader, PastTheHeightEstimateTheTextIsPlain) {
  QTextDocument document;
  const QByteArray words = QByteArray("huge\ttext ").repeated(10000);
  const QString text =
      ReadText(Document("\\fs3000\\b\\f1\\li600\\sb300 " + words + "\\par " + words), document);
  EXPECT_EQ(Stripped(text), Stripped(QString::fromLatin1(words + words)));

  const QTextBlock first = document.firstBlock();
  const QTextCharFormat styled = first.begin().fragment().charFormat();
  EXPECT_DOUBLE_EQ(styled.fontPointSize(), 72);
  EXPECT_EQ(styled.fontWeight(), QFont::Bold);
  EXPECT_EQ(styled.fontFamilies().toStringList().value(0), "Times New Roman");
  EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 40);
  EXPECT_DOUBLE_EQ(first.blockFormat().topMargin(), 20);
  EXPECT_TRUE(first.text().contains(u'\t'));

  const QTextBlock last = document.lastBlock();
  QTextCharFormat plain;
  for (auto it = last.begin(); !it.atEnd(); ++it) plain = it.fragment().charFormat();
  EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12);
  EXPECT_NE(plain.fontWeight(), QFont::Bold);
  EXPECT_EQ(plain.fontFamilies().toStringList().value(0), "Arial");  // the document's default font
  EXPECT_DOUBLE_EQ(last.blockFormat().leftMargin(), 0);
  EXPECT_DOUBLE_EQ(last.blockFormat().topMargin(), 0);
  EXPECT_FALSE(last.text().contains(u'\t'));
  EXPECT_TRUE(last.text().contains("huge text"));
}

// Up to kRtfMaxRuns runs each keeps its format; past them the text goes on
// in the last run's format, and none of it is lost.
TEST(RtfReader, PastTheRunBoundTheLastRunsFormatGoesOn) {
  QTextDocument document;
  const int pairs = kRtfMaxRuns / 2 + 500;
  const QString text = ReadText(Document(QByteArray("{\\b x}{\\i y}").repeated(pairs)), document);
  EXPECT_EQ(Stripped(text), QString("xy").repeated(pairs));
  int run = 0;
  bool lastRunItalic = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const bool bold = fragment.charFormat().fontWeight() == QFont::Bold;
      const bool italic = fragment.charFormat().fontItalic();
      if (run < kRtfMaxRuns) {
        SCOPED_TRACE(run);
        // the last run holds the rest of the text
        ASSERT_TRUE(Stripped(fragment.text()).startsWith(run % 2 == 0 ? u'x' : u'y'));
        EXPECT_EQ(bold, run % 2 == 0);
        EXPECT_EQ(italic, run % 2 == 1);
        lastRunItalic = italic;
      } else {
        EXPECT_EQ(italic, lastRunItalic);
        EXPECT_FALSE(bold);
      }
      ++run;
    }
  EXPECT_LE(run, kRtfMaxRuns + document.blockCount());
}

// Of a font table the first kRtfMaxFonts fonts are kept, of a colour table
// the first kRtfMaxColors colours (the automatic colour first); text in a
// later font is drawn as in a font the table does not hold, in the text box's
// own font, and text in a later colour in the automatic colour.
TEST(RtfReader, OnlyTheFirstFontsAndColoursOfATableAreKept) {
  QByteArray fonts = "{\\fonttbl";
  for (int i = 0; i <= kRtfMaxFonts; ++i)
    fonts += "{\\f" + QByteArray::number(i) + " Family" + QByteArray::number(i) + ";}";
  QByteArray colors = "{\\colortbl ;";
  for (int i = 1; i <= kRtfMaxColors; ++i)
    colors += "\\red" + QByteArray::number(i % 256) + "\\green1\\blue2;";
  const QByteArray lastFont = QByteArray::number(kRtfMaxFonts - 1);
  const QByteArray lastColor = QByteArray::number(kRtfMaxColors - 1);
  QTextDocument document;
  ReadText("{\\rtf1\\deff0" + fonts + "}" + colors + "}" + "{\\f" + lastFont + "\\cf" + lastColor + " kept}" +
               "{\\f" + QByteArray::number(kRtfMaxFonts) + "\\cf" + QByteArray::number(kRtfMaxColors) +
               " later}}",
           document);
  const auto kept = FormatOf(document, "kept");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->fontFamilies().toStringList().value(0), "Family" + lastFont);
  EXPECT_EQ(kept->foreground().color(), QColor((kRtfMaxColors - 1) % 256, 1, 2));
  const auto later = FormatOf(document, "later");
  ASSERT_TRUE(later);
  EXPECT_FALSE(later->hasProperty(QTextFormat::FontFamilies));
  EXPECT_FALSE(later->hasProperty(QTextFormat::ForegroundBrush));
}

// Only a regular file is read: a FIFO (no program writes to it), a device
// that never ends and a folder are not, and nothing waits.
TEST(RtfReader, WhatIsNoRegularFileIsNotRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString fifoPath = folder.filePath(QStringLiteral("fifo.rtf"));
  const test::WriterlessFifo fifo(fifoPath);
  const QString linkPath = folder.filePath(QStringLiteral("link.rtf"));
  ASSERT_TRUE(QFile::link(fifoPath, linkPath));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.rtf")));
  for (const QString& path :
       {fifoPath, linkPath, QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("folder.rtf"))}) {
    SCOPED_TRACE(path.toStdString());
    QTextDocument document;
    document.setPlainText("old");
    EXPECT_EQ(ReadRtfFile(path, document), RtfFileRead::NotRead);
    EXPECT_TRUE(document.isEmpty());
  }
  EXPECT_FALSE(fifo.WaitWasReleased()) << "the read waited for a writer";
}

// Below the bounds nothing changes: a word as long as kRtfMaxRun stays one
// word, a longer one breaks only past it; a paragraph that is too long goes on
// in blocks that keep its look, the space before and the indent at its start,
// the space after at its end.
TEST(RtfReader, LongRunsAndParagraphsAreBrokenOnlyPastTheirBounds) {
  const QString word = QString(kRtfMaxRun, u'x');
  EXPECT_EQ(ReadText(Document(word.toLatin1() + " " + word.toLatin1())), word + " " + word);
  const QString longer = ReadText(Document(QByteArray(kRtfMaxRun + 2 * kRtfRunBreakStep + 1, 'y')));
  EXPECT_EQ(longer, QString(kRtfMaxRun, u'y') + QChar(0x200B) + QString(kRtfRunBreakStep, u'y') +
                        QChar(0x200B) + QString(kRtfRunBreakStep, u'y') + QChar(0x200B) + "y");

  QTextDocument document;
  const QByteArray words = QByteArray("word ").repeated(3 * kRtfMaxBlockUnits / 5);
  ReadText(Document("\\li300\\fi-200\\sb120\\sa240\\qj " + words + "\\par\\pard end\\par"), document);
  ASSERT_GE(document.blockCount(), 5);
  QString joined;
  for (QTextBlock block = document.begin(); block.text() != "end"; block = block.next()) {
    SCOPED_TRACE(block.blockNumber());
    const bool first = block == document.begin();
    const bool last = block.next().text() == "end";
    EXPECT_LE(block.length(), kRtfMaxBlockUnits + 6);  // it ends at the word's blank
    EXPECT_TRUE(block.text().endsWith("word ")) << block.text().right(8).toStdString();
    const QTextBlockFormat format = block.blockFormat();
    EXPECT_EQ(format.alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(format.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(format.textIndent(), first ? -200 / 15.0 : 0);
    EXPECT_DOUBLE_EQ(format.topMargin(), first ? 8 : 0);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), last ? 16 : 0);
    joined += block.text();
  }
  EXPECT_EQ(joined, words);
}

// Every file of the corpus (seeds and the inputs the fuzzer found) is read and
// laid out without a crash or a hang.
TEST(RtfReader, CorpusReplays) {
  const QDir corpus(QStringLiteral(KESTRIN_SOURCE_DIR "/tests/platform/rtf-corpus"));
  const QStringList files = corpus.entryList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    ReadRtf(file.readAll(), document);
    document.setTextWidth(600);
    EXPECT_GE(document.documentLayout()->documentSize().height(), 0);
  }
}

}  // namespace
}  // namespace kestrin

namespace kestrin {
namespace {

// A file as a word processor saves it: code page, generator, paragraph
// spacing, fonts switched and sizes in half-points, characters as \'hh.
TEST(RtfReader, ReadsAFileSavedByAWordProcessor) {
  QTextDocument document;
  ASSERT_EQ(ReadRtfFile(QStringLiteral(KESTRIN_SOURCE_DIR "/tests/platform/rtf-samples/wordpad-units.rtf"),
                        document),
            RtfFileRead::Read);
  const QString text = document.toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("in \u00b0C, areas in m\u00b2 and volumes in m\u00b3")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\u00b5g/g"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Riched20")));

  const auto title = FormatOf(document, QStringLiteral("Units of the results"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(title->fontPointSize(), 16.0);
  EXPECT_EQ(
      BlockWith(document, QStringLiteral("Units of")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
      Qt::AlignHCenter);

  const auto body = FormatOf(document, QStringLiteral("Temperatures"));
  ASSERT_TRUE(body);
  EXPECT_NE(body->fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(body->fontPointSize(), 11.0);
  const auto unit = FormatOf(document, QStringLiteral("\u00b5g/g"));
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->fontItalic());
  EXPECT_EQ(unit->foreground().color(), QColor(0, 0, 255));
  const auto small = FormatOf(document, QStringLiteral("Small print"));
  ASSERT_TRUE(small);
  EXPECT_DOUBLE_EQ(small->fontPointSize(), 9.0);
}

}  // namespace
}  // namespace kestrin
