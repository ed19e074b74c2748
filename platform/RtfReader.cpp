#include "platform/RtfReader.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/RegularFile.h"

namespace kestrin {
namespace {

constexpr int kDefaultFontHalfPoints = 24;  // RTF's default size, 12 points
constexpr int kMaxIndentTwips = 14400;      // ten inches
constexpr double kTwipsPerPixel = 15.0;
constexpr double kPixelsPerHalfPoint = 2.0 / 3.0;
constexpr double kTabStopPixels = 80.0;  // the layout's distance between tab stops
constexpr int kMaxUnicodeSkip = 16;
constexpr std::size_t kMaxControlWord = 32;

enum class Destination { Text, FontTable, ColorTable, Skip };

// Where a block begins and ends: with its paragraph, or inside a paragraph
// too long for one block.
enum class PieceStart { Paragraph, Continued };
enum class PieceEnd { Paragraph, Continued };

constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kZeroWidthSpace = 0x200B;

struct CharacterState {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int HalfPoints = kDefaultFontHalfPoints;
  int Font = -1;  // -1: the document's default font (\deff)
  int Color = 0;  // 0: the automatic colour

  bool operator==(const CharacterState&) const = default;
};

// What decides the format of a run of text: its character state and the
// tables and default font it is looked up in, counted by their changes. A
// run begins where it changes, so a control that changes nothing (\plain
// in plain text, a group around one letter) costs the layout nothing.
struct RunKey {
  CharacterState Char;
  int Tables = 0;

  bool operator==(const RunKey&) const = default;
};

// The key of the plain text past the height estimate: the tables no longer
// tell its runs apart.
constexpr int kPlainTables = -1;

struct ParagraphState {
  Qt::Alignment Alignment = Qt::AlignLeft;
  int LeftTwips = 0;
  int RightTwips = 0;
  int FirstLineTwips = 0;
  int BeforeTwips = 0;
  int AfterTwips = 0;
};

// The estimate of how high the text is laid out kRtfLayoutWidth pixels wide:
// every character as wide as its font's em (ordinary letters are about half
// as wide, which leaves room for the ends of lines that a word does not
// fill), a tab as a tab stop, every line 1.25 em high, and the indents
// narrowing the line down to a character a line.
class HeightEstimate {
 public:
  void AddCharacter(char16_t character, int halfPoints, const ParagraphState& para) {
    const double em = halfPoints * kPixelsPerHalfPoint;
    const double advance = character == u'\t' ? std::max(em, kTabStopPixels) : em;
    const double indents =
        std::max(para.LeftTwips, 0) + std::max(para.RightTwips, 0) + std::max(para.FirstLineTwips, 0);
    const double lineWidth = kRtfLayoutWidth - indents / kTwipsPerPixel;
    pixels_ += LineHeight(halfPoints) * (lineWidth > advance ? advance / lineWidth : 1.0);
  }

  void AddLine(int halfPoints) { pixels_ += LineHeight(halfPoints); }

  void AddParagraph(int halfPoints, const ParagraphState& para) {
    pixels_ += LineHeight(halfPoints) + (para.BeforeTwips + para.AfterTwips) / kTwipsPerPixel;
  }

  bool Spent() const { return pixels_ >= kRtfMaxStyledHeight; }

 private:
  static double LineHeight(int halfPoints) { return 1.25 * halfPoints * kPixelsPerHalfPoint; }

  double pixels_ = 0;
};

struct GroupState {
  Destination Dest = Destination::Text;
  CharacterState Char;
  ParagraphState Para;
  int UnicodeSkip = 1;  // \ucN: fallback characters that follow each \uN
};

// Windows-1252 for the bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t FromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kCp1252High[byte - 0x80];
  return byte;
}

// Characters that QTextDocument gives a structural meaning (block and frame
// separators, object placeholders) or that are controls never belong in text.
bool IsPlainTextUnit(char16_t unit) {
  if (unit == u'\t') return true;
  if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)) return false;
  if (unit == 0x2029 || unit == 0xFFFC || unit == 0xFFFE || unit == 0xFFFF) return false;
  if (unit >= 0xFDD0 && unit <= 0xFDEF) return false;
  return true;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Control words that stand for one character.
char16_t SpecialCharacter(std::string_view word) {
  struct Special {
    std::string_view Word;
    char16_t Unit;
  };
  static constexpr Special kSpecials[] = {{"tab", u'\t'},        {"cell", u'\t'},    {"line", kLineSeparator},
                                          {"emdash", 0x2014},    {"endash", 0x2013}, {"bullet", 0x2022},
                                          {"lquote", 0x2018},    {"rquote", 0x2019}, {"ldblquote", 0x201C},
                                          {"rdblquote", 0x201D}, {"emspace", u' '},  {"enspace", u' '}};
  for (const Special& special : kSpecials)
    if (special.Word == word) return special.Unit;
  return 0;
}

bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {"stylesheet",
                                                  "info",
                                                  "pict",
                                                  "object",
                                                  "objdata",
                                                  "header",
                                                  "headerl",
                                                  "headerr",
                                                  "headerf",
                                                  "footer",
                                                  "footerl",
                                                  "footerr",
                                                  "footerf",
                                                  "footnote",
                                                  "annotation",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "rsidtbl",
                                                  "generator",
                                                  "xmlnstbl",
                                                  "themedata",
                                                  "colorschememapping",
                                                  "latentstyles",
                                                  "datastore",
                                                  "fldinst",
                                                  "filetbl",
                                                  "revtbl",
                                                  "bkmkstart",
                                                  "bkmkend",
                                                  "xe",
                                                  "tc",
                                                  "txe",
                                                  "author",
                                                  "operator",
                                                  "title",
                                                  "subject",
                                                  "keywords",
                                                  "comment",
                                                  "doccomm",
                                                  "company",
                                                  "creatim",
                                                  "revtim",
                                                  "printim",
                                                  "buptim",
                                                  "template",
                                                  "userprops",
                                                  "docvar",
                                                  "nonshppict",
                                                  "shpinst",
                                                  "pgdsctbl",
                                                  "ftnsep",
                                                  "ftnsepc",
                                                  "ftncn",
                                                  "aftnsep",
                                                  "aftnsepc",
                                                  "aftncn"};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

class RtfParser {
 public:
  RtfParser(const QByteArray& data, qsizetype start, QTextDocument& document)
      : Pos(data.constData() + start), End(data.constData() + data.size()), Cursor(&document) {}

  void Run() {
    Stack.emplace_back();  // the state outside every group
    Cursor.beginEditBlock();
    while (Pos < End && !Finished) {
      const char c = *Pos++;
      switch (c) {
        case '{':
          OpenGroup();
          break;
        case '}':
          CloseGroup();
          break;
        case '\\':
          ReadControl();
          break;
        case '\r':
        case '\n':
          break;  // line ends of the file carry no meaning in RTF
        default:
          Character(static_cast<unsigned char>(c));
          break;
      }
    }
    Flush();
    Cursor.endEditBlock();
  }

  qsizetype Insertions() const { return InsertionCount; }

 private:
  GroupState& State() { return Stack.back(); }
  const GroupState& State() const { return Stack.back(); }
  bool Overflowing() const { return OverflowDepth > 0; }
  bool Skipping() const { return Overflowing() || Stack.back().Dest == Destination::Skip; }

  // The format that text added now takes: the group's, the last run's once
  // kRtfMaxRuns runs are in the document, the plain one once the height
  // estimate is spent.
  RunKey TextRun() const {
    if (Plain) return {CharacterState{}, kPlainTables};
    return Runs >= kRtfMaxRuns ? LastRun : RunKey{State().Char, Tables};
  }
  CharacterState TextCharacter() const { return TextRun().Char; }
  ParagraphState TextParagraph(const ParagraphState& para) const { return Plain ? ParagraphState{} : para; }

  // Before the group's state changes, a lone high surrogate is dropped. The
  // text collected goes on collecting: it is written when text of another
  // format follows (Append).
  void StateChanges() { DropLoneSurrogate(); }

  // A font or colour entered into a table, or another default font: text
  // after it is looked up afresh.
  void TablesChange() { ++Tables; }

  // Once the height estimate is spent, the text collected so far is written
  // and what follows is plain.
  void GoPlainWhenSpent() {
    if (Plain || !Estimate.Spent()) return;
    Flush();
    Plain = true;
  }

  void OpenGroup() {
    StateChanges();
    EndUnicodeFallback();
    if (Overflowing() || static_cast<int>(Stack.size()) > kRtfMaxGroupDepth) {
      ++OverflowDepth;
      return;
    }
    Stack.push_back(Stack.back());
  }

  void CloseGroup() {
    StateChanges();
    EndUnicodeFallback();
    if (Overflowing()) {
      --OverflowDepth;
      return;
    }
    if (Stack.size() <= 1) {
      Finished = true;
      return;
    }
    if (State().Dest == Destination::FontTable) CommitFont();
    Stack.pop_back();
    // The document ends with its outermost group; a stray closing brace ends it too.
    if (Stack.size() <= 1) Finished = true;
  }

  void ReadControl() {
    if (Pos >= End) return;
    const char c = *Pos;
    // The fallback after \uN is plain characters or \'hh escapes; any other control ends it.
    if (c != '\'') EndUnicodeFallback();
    if (!IsLetter(c)) {
      ++Pos;
      ControlSymbol(c);
      return;
    }
    const char* wordStart = Pos;
    while (Pos < End && IsLetter(*Pos)) ++Pos;
    const std::string_view word(wordStart, std::min<std::size_t>(Pos - wordStart, kMaxControlWord + 1));

    bool hasParameter = false;
    bool negative = false;
    std::int64_t parameter = 0;
    if (Pos < End && *Pos == '-' && Pos + 1 < End && IsDigit(Pos[1])) {
      negative = true;
      ++Pos;
    }
    while (Pos < End && IsDigit(*Pos)) {
      hasParameter = true;
      parameter = std::min<std::int64_t>(parameter * 10 + (*Pos - '0'), 10'000'000'000);
      ++Pos;
    }
    if (Pos < End && *Pos == ' ') ++Pos;  // the space that ends a control word belongs to it
    if (negative) parameter = -parameter;
    parameter = std::clamp<std::int64_t>(parameter, INT32_MIN, INT32_MAX);
    ControlWord(word, hasParameter, static_cast<int>(parameter));
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\'': {
        const int high = Pos < End ? HexValue(*Pos) : -1;
        if (high < 0) return;
        ++Pos;
        const int low = Pos < End ? HexValue(*Pos) : -1;
        if (low < 0) return;  // an escape with one hex digit is dropped
        ++Pos;
        Character(static_cast<unsigned char>(high * 16 + low));
        return;
      }
      case '\\':
      case '{':
      case '}':
        Character(static_cast<unsigned char>(c));
        return;
      case '~':
        Unit(0x00A0);
        return;
      case '_':
        Unit(0x2011);
        return;
      case '*':
        DropLoneSurrogate();
        if (!Overflowing()) State().Dest = Destination::Skip;
        return;
      case '\r':
      case '\n':
        ControlWord("par", false, 0);
        return;
      default:
        return;  // \- (optional hyphen), \| and unknown symbols show nothing
    }
  }

  void ControlWord(std::string_view word, bool hasParameter, int parameter) {
    if (word == "bin") {  // binary data follows: step over it in any destination
      const std::int64_t length = hasParameter ? std::max(parameter, 0) : 0;
      Pos += std::min<std::int64_t>(length, End - Pos);
      return;
    }
    if (Skipping()) return;
    GroupState& state = State();
    if (word == "fonttbl") {
      DropLoneSurrogate();
      state.Dest = Destination::FontTable;
      return;
    }
    if (word == "colortbl") {
      DropLoneSurrogate();
      state.Dest = Destination::ColorTable;
      return;
    }
    if (IsSkippedDestination(word)) {
      DropLoneSurrogate();
      state.Dest = Destination::Skip;
      return;
    }
    if (state.Dest == Destination::FontTable) {
      if (word == "f") {
        CommitFont();
        FontBeingDefined = parameter;
      }
      return;
    }
    if (state.Dest == Destination::ColorTable) {
      const int component = std::clamp(parameter, 0, 255);
      if (word == "red") Red = component;
      if (word == "green") Green = component;
      if (word == "blue") Blue = component;
      return;
    }
    TextControlWord(state, word, hasParameter, parameter);
  }

  // Control words of the document text. Unknown words are ignored.
  void TextControlWord(GroupState& state, std::string_view word, bool hasParameter, int parameter) {
    const bool on = !hasParameter || parameter != 0;
    const auto twips = [parameter] { return std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips); };

    if (word == "u") {
      Unit(static_cast<char16_t>(static_cast<std::uint16_t>(parameter)));
      FallbackToSkip = state.UnicodeSkip;
      return;
    }
    if (word == "par" || word == "sect" || word == "page" || word == "row") {
      EndParagraph(state.Para);
      return;
    }
    if (const char16_t special = SpecialCharacter(word); special != 0) {
      Unit(special);
      return;
    }

    // Everything below changes the state: text collected so far keeps its format.
    StateChanges();
    CharacterState& ch = state.Char;
    ParagraphState& para = state.Para;
    if (word == "b")
      ch.Bold = on;
    else if (word == "i")
      ch.Italic = on;
    else if (word == "ul")
      ch.Underline = on;
    else if (word == "ulnone")
      ch.Underline = false;
    else if (word == "fs")
      ch.HalfPoints = parameter > 0 ? std::clamp(parameter, kRtfMinFontHalfPoints, kRtfMaxFontHalfPoints)
                                    : kDefaultFontHalfPoints;
    else if (word == "f")
      ch.Font = parameter;
    else if (word == "cf")
      ch.Color = parameter;
    else if (word == "plain")
      ch = CharacterState{};
    else if (word == "pard")
      para = ParagraphState{};
    else if (word == "ql")
      para.Alignment = Qt::AlignLeft;
    else if (word == "qr")
      para.Alignment = Qt::AlignRight;
    else if (word == "qc")
      para.Alignment = Qt::AlignHCenter;
    else if (word == "qj")
      para.Alignment = Qt::AlignJustify;
    else if (word == "li")
      para.LeftTwips = twips();
    else if (word == "ri")
      para.RightTwips = twips();
    else if (word == "fi")
      para.FirstLineTwips = twips();
    else if (word == "sb")
      para.BeforeTwips = std::max(twips(), 0);
    else if (word == "sa")
      para.AfterTwips = std::max(twips(), 0);
    else if (word == "uc")
      state.UnicodeSkip = std::clamp(parameter, 0, kMaxUnicodeSkip);
    else if (word == "deff" && parameter != DefaultFont) {
      DefaultFont = parameter;
      TablesChange();
    }
  }

  // A byte of text, from the file or from a \'hh escape.
  void Character(unsigned char byte) {
    if (FallbackToSkip > 0) {
      --FallbackToSkip;
      return;
    }
    if (Skipping()) return;
    switch (State().Dest) {
      case Destination::FontTable:
        if (byte == ';')
          CommitFont();
        else if (const char16_t unit = FromCp1252(byte); IsPlainTextUnit(unit))
          FontName.append(QChar(unit));
        return;
      case Destination::ColorTable:
        if (byte == ';') CommitColor();
        return;
      case Destination::Text:
        if (const char16_t unit = FromCp1252(byte); unit != 0) Unit(unit);
        return;
      case Destination::Skip:
        return;
    }
  }

  // A UTF-16 unit of document text; surrogates are kept only in pairs.
  void Unit(char16_t unit) {
    if (Skipping() || State().Dest != Destination::Text) return;
    if (QChar::isLowSurrogate(unit) && PendingHighSurrogate != 0) {
      const char16_t pair[] = {PendingHighSurrogate, unit};
      PendingHighSurrogate = 0;
      AddCharacter(QStringView(pair, 2));
      return;
    }
    DropLoneSurrogate();
    if (QChar::isHighSurrogate(unit)) {
      PendingHighSurrogate = unit;
      return;
    }
    if (QChar::isLowSurrogate(unit)) {
      AddCharacter(QChar::ReplacementCharacter);
      return;
    }
    if (unit == kLineSeparator)
      LineBreak();
    else if (IsPlainTextUnit(unit))
      AddCharacter(unit);
  }

  void DropLoneSurrogate() {
    if (PendingHighSurrogate == 0) return;
    PendingHighSurrogate = 0;
    AddCharacter(QChar::ReplacementCharacter);
  }

  // Adds a character (one unit, or a surrogate pair) to the text being
  // collected. A run of characters without a break opportunity that grows
  // longer than kRtfMaxRun gets one (U+200B) before every
  // kRtfRunBreakStep-th character after, and a block that has grown to
  // kRtfMaxBlockUnits continues in a new block at its next break, so the
  // layout never searches far for a line break nor lays out a huge block at
  // once.
  void AddCharacter(char16_t unit) { AddCharacter(QStringView(&unit, 1)); }

  void AddCharacter(QStringView character) {
    if (ContinueDue) ContinueInNewBlock();
    GoPlainWhenSpent();
    if (Plain && character.front() == u'\t') character = u" ";
    const char16_t first = character.front().unicode();
    Estimate.AddCharacter(first, TextCharacter().HalfPoints, TextParagraph(State().Para));
    const bool breaks = first == u' ' || first == u'\t' || first == kZeroWidthSpace;
    if (breaks) {
      RunLength = 0;
    } else if (RunLength >= kRtfMaxRun && (RunLength - kRtfMaxRun) % kRtfRunBreakStep == 0) {
      if (BlockLength() >= kRtfMaxBlockUnits)
        ContinueInNewBlock();  // the block's end is the break
      else
        Append(kZeroWidthSpace);
    }
    if (!breaks) ++RunLength;
    Append(character);
    if (breaks && BlockLength() >= kRtfMaxBlockUnits) ContinueDue = true;
  }

  // A line break inside the paragraph; in a block that has grown to its
  // limit the next line begins the next block instead. Past kRtfMaxLines
  // paragraphs and line breaks, a blank: the layout's time and the
  // document's height grow with its lines, and the layout stalls once the
  // document is millions of pixels high.
  void LineBreak() {
    if (Lines >= kRtfMaxLines) {
      AddCharacter(u' ');
      return;
    }
    ++Lines;
    if (ContinueDue) ContinueInNewBlock();
    GoPlainWhenSpent();
    Estimate.AddLine(TextCharacter().HalfPoints);
    RunLength = 0;
    if (BlockLength() >= kRtfMaxBlockUnits)
      ContinueDue = true;
    else
      Append(kLineSeparator);
  }

  // Ends the paragraph. Past kRtfMaxBlocks blocks a paragraph ends in a line
  // break, and the block takes the format of the last paragraph in it: each
  // block costs its own layout, and a file of many short paragraphs would
  // take seconds to lay out.
  void EndParagraph(const ParagraphState& para) {
    if (Blocks >= kRtfMaxBlocks) {
      LineBreak();
      return;
    }
    ++Lines;
    GoPlainWhenSpent();
    Estimate.AddParagraph(TextCharacter().HalfPoints, TextParagraph(para));
    Flush();
    Cursor.setBlockFormat(BlockFormat(TextParagraph(para), PieceEnd::Paragraph));
    StartBlock(PieceStart::Paragraph);
  }

  // Ends the block in the middle of its paragraph, which goes on in the next
  // block without space or indent between the two.
  void ContinueInNewBlock() {
    Flush();
    Cursor.setBlockFormat(BlockFormat(TextParagraph(Stack.back().Para), PieceEnd::Continued));
    StartBlock(PieceStart::Continued);
  }

  void StartBlock(PieceStart start) {
    Cursor.insertBlock();
    Start = start;
    ++Blocks;
    FlushedLength = 0;
    RunLength = 0;
    ContinueDue = false;
  }

  qsizetype BlockLength() const { return FlushedLength + Pending.size(); }

  void EndUnicodeFallback() { FallbackToSkip = 0; }

  // Collects text in the format text takes now; the text collected before
  // is written first where its format differs. Each run's format is made
  // once, as the run begins.
  void Append(char16_t unit) { Append(QStringView(&unit, 1)); }
  void Append(QStringView text) {
    if (!Pending.isEmpty() && TextRun() != PendingRun) Flush();
    // Taken after the write, which may have reached the bound on runs.
    const RunKey key = TextRun();
    if (Pending.isEmpty()) {
      PendingRun = key;
      PendingFormat = Runs > 0 && key == LastRun ? LastFormat : CharFormat(key.Char);
    }
    PendingParagraph = TextParagraph(State().Para);
    Pending.append(text);
  }

  // Writes the text collected into the document, in the format it was
  // collected in.
  void Flush() {
    DropLoneSurrogate();
    if (Pending.isEmpty()) return;
    if (Runs == 0 || PendingRun != LastRun) {
      ++Runs;
      LastRun = PendingRun;
      LastFormat = PendingFormat;
    }
    Cursor.setBlockFormat(BlockFormat(PendingParagraph, PieceEnd::Paragraph));
    Cursor.insertText(Pending, PendingFormat);
    FlushedLength += Pending.size();
    ++InsertionCount;
    Pending.clear();
  }

  QTextCharFormat CharFormat(const CharacterState& ch) const {
    QTextCharFormat format;
    format.setFontWeight(ch.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(ch.Italic);
    format.setFontUnderline(ch.Underline);
    format.setFontPointSize(ch.HalfPoints / 2.0);
    const auto font = Fonts.find(ch.Font >= 0 ? ch.Font : DefaultFont);
    if (font != Fonts.end() && !font->second.isEmpty()) format.setFontFamilies({font->second});
    if (ch.Color > 0 && ch.Color < static_cast<int>(Colors.size()) && Colors[ch.Color].isValid())
      format.setForeground(Colors[ch.Color]);
    return format;
  }

  // The format of the current block: a paragraph's space before and first
  // line indent belong to its first block, its space after to its last.
  QTextBlockFormat BlockFormat(const ParagraphState& para, PieceEnd end) const {
    const bool first = Start == PieceStart::Paragraph;
    QTextBlockFormat format;
    format.setAlignment(para.Alignment);
    format.setLeftMargin(std::max(para.LeftTwips, 0) / kTwipsPerPixel);
    format.setRightMargin(std::max(para.RightTwips, 0) / kTwipsPerPixel);
    format.setTextIndent(first ? para.FirstLineTwips / kTwipsPerPixel : 0);
    format.setTopMargin(first ? para.BeforeTwips / kTwipsPerPixel : 0);
    format.setBottomMargin(end == PieceEnd::Paragraph ? para.AfterTwips / kTwipsPerPixel : 0);
    return format;
  }

  void CommitFont() {
    const QString name = FontName.trimmed();
    if (FontBeingDefined >= 0 && !name.isEmpty() && !Fonts.contains(FontBeingDefined) &&
        Fonts.size() < kRtfMaxFonts) {
      Fonts[FontBeingDefined] = name;
      TablesChange();
    }
    FontBeingDefined = -1;
    FontName.clear();
  }

  void CommitColor() {
    // An entry without components is the automatic colour (the table's first entry).
    if (Colors.size() < kRtfMaxColors) {
      Colors.push_back(Red < 0 && Green < 0 && Blue < 0
                           ? QColor()
                           : QColor(std::max(Red, 0), std::max(Green, 0), std::max(Blue, 0)));
      TablesChange();
    }
    Red = Green = Blue = -1;
  }

  const char* Pos;
  const char* const End;
  QTextCursor Cursor;
  std::vector<GroupState> Stack;
  int OverflowDepth = 0;
  bool Finished = false;

  QString Pending;  // text collected, not yet written
  RunKey PendingRun;
  QTextCharFormat PendingFormat;
  ParagraphState PendingParagraph;
  char16_t PendingHighSurrogate = 0;

  int Blocks = 1;
  int Lines = 0;  // paragraphs and line breaks so far
  PieceStart Start = PieceStart::Paragraph;
  qsizetype FlushedLength = 0;  // of the current block, in UTF-16 units
  int RunLength = 0;            // characters since the last break opportunity
  bool ContinueDue = false;     // the next character begins the next block
  int FallbackToSkip = 0;

  qsizetype InsertionCount = 0;  // of text into the document
  int Runs = 0;                  // of text in one format, so far
  RunKey LastRun;
  QTextCharFormat LastFormat;
  int Tables = 0;  // changes of the tables and the default font
  HeightEstimate Estimate;
  bool Plain = false;  // the estimate is spent

  std::map<int, QString> Fonts;
  int DefaultFont = 0;
  int FontBeingDefined = -1;
  QString FontName;

  std::vector<QColor> Colors;
  int Red = -1;
  int Green = -1;
  int Blue = -1;
};

// Where the outermost group of an RTF text opens (blanks may come first); -1
// when the data is not RTF.
qsizetype RtfStart(const QByteArray& data) {
  qsizetype start = 0;
  while (start < data.size() && std::string_view(" \t\r\n").find(data[start]) != std::string_view::npos)
    ++start;
  return data.sliced(start).startsWith("{\\rtf") ? start : -1;
}

}  // namespace

std::optional<qsizetype> ReadRtfCountingInsertions(const QByteArray& rtf, QTextDocument& document) {
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  const qsizetype start = RtfStart(rtf);
  std::optional<qsizetype> insertions;
  if (start >= 0) {
    RtfParser parser(rtf, start, document);
    parser.Run();
    insertions = parser.Insertions();
  }
  document.setUndoRedoEnabled(undo);
  return insertions;
}

bool ReadRtf(const QByteArray& rtf, QTextDocument& document) {
  return ReadRtfCountingInsertions(rtf, document).has_value();
}

RtfFileRead ReadRtfFile(const QString& path, QTextDocument& document) {
  const RegularFileBytes file = ReadRegularFile(path, kRtfMaxFileBytes);
  if (file.Outcome != RegularFileOutcome::Read) {
    document.clear();
    return file.Outcome == RegularFileOutcome::TooLarge ? RtfFileRead::TooLarge : RtfFileRead::NotRead;
  }
  if (!ReadRtf(file.Bytes, document)) return RtfFileRead::NotRead;
  if (!document.toPlainText().trimmed().isEmpty()) return RtfFileRead::Read;
  document.clear();
  return RtfFileRead::NoText;
}

}  // namespace kestrin
