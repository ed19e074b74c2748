/*
 * Parses JSON by recursive descent over one shared position, pos_, which only moves forward.
 * Document asks for the top value; Value looks at the next character and hands over to Object,
 * Array, String or Number, and the first two call Value again for what they contain. The path of
 * the current member is passed down for use in messages. A fault is recorded by Refuse and travels
 * up as nullopt, so that no partial value gets out.
 */
#include "StrictJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <cmath>

namespace kestrin {

namespace {

// Deeper than any case file nests (the tables are three deep).
constexpr int kMaxDepth = 16;

// Holds pointers into the text, which must outlive the reader. Document consumes the text, so a
// reader serves for one call.
class StrictJsonReader {
 public:
  explicit StrictJsonReader(QByteArrayView text) : pos_(text.data()), begin_(text.data()), end_(text.end()) {}

  std::optional<QJsonValue> Document(std::string& error) {
    std::optional<QJsonValue> value = Value("", 0);
    SkipBlanks();
    // Only blanks may follow the top value: {} {} is refused here.
    if (value && pos_ != end_) Refuse("", "text after the end of the JSON value");
    if (!fault_.empty()) {
      error = fault_;
      return std::nullopt;
    }
    return value;
  }

 private:
  void Refuse(const std::string& member, const std::string& what) {
    // The first fault stands; a later one cannot replace it.
    if (!fault_.empty()) return;
    if (member.empty()) {
      int line = 1;
      for (const char* c = begin_; c < pos_ && c < end_; ++c) line += *c == '\n';
      fault_ = "line " + std::to_string(line) + ": " + what;
    } else {
      fault_ = member + ": " + what;
    }
  }

  void SkipBlanks() {
    while (pos_ != end_ && (*pos_ == ' ' || *pos_ == '\t' || *pos_ == '\n' || *pos_ == '\r')) ++pos_;
  }

  // Passes over blanks even when c is not there, so callers can test for one mark after another.
  bool Take(char c) {
    SkipBlanks();
    if (pos_ == end_ || *pos_ != c) return false;
    ++pos_;
    return true;
  }

  bool TakeWord(std::string_view word) {
    // The length is compared first, so that the view stays within the text.
    if (end_ - pos_ < static_cast<std::ptrdiff_t>(word.size()) || std::string_view(pos_, word.size()) != word)
      return false;
    pos_ += word.size();
    return true;
  }

  std::optional<QJsonValue> Value(const std::string& member, int depth) {
    SkipBlanks();
    if (pos_ == end_) {
      Refuse("", "the text ends where a value should be");
      return std::nullopt;
    }
    // The top value has depth 0, so depth 16 is still read and 17 is refused. This bounds the
    // recursion, and with it the stack.
    if (depth > kMaxDepth) {
      Refuse(member, "nested deeper than a case file");
      return std::nullopt;
    }
    switch (*pos_) {
      case '{':
        return Object(member, depth);
      case '[':
        return Array(member, depth);
      case '"':
        if (const std::optional<QString> text = String()) return QJsonValue(*text);
        return std::nullopt;
      default:
        break;
    }
    if (TakeWord("true")) return QJsonValue(true);
    if (TakeWord("false")) return QJsonValue(false);
    if (TakeWord("null")) return QJsonValue(QJsonValue::Null);
    // Whatever is left must be a number. The ] after the comma in [1,] also ends up here and is
    // refused.
    return Number(member);
  }

  std::optional<QJsonValue> Object(const std::string& member, int depth) {
    ++pos_;
    QJsonObject object;
    // Settled before the loop, which demands a member at the start and after each comma.
    if (Take('}')) return object;
    do {
      SkipBlanks();
      if (pos_ == end_ || *pos_ != '"') {
        Refuse("", "a member's name in double quotes expected");
        return std::nullopt;
      }
      const std::optional<QString> name = String();
      if (!name) return std::nullopt;
      const std::string path = (member.empty() ? "" : member + ".") + name->toStdString();
      if (!Take(':')) {
        Refuse("", "':' expected after \"" + name->toStdString() + "\"");
        return std::nullopt;
      }
      // Tested before insert, which would replace the earlier value in silence.
      if (object.contains(*name)) {
        Refuse(path, "given twice");
        return std::nullopt;
      }
      const std::optional<QJsonValue> value = Value(path, depth + 1);
      if (!value) return std::nullopt;
      object.insert(*name, *value);
    } while (Take(','));
    if (!Take('}')) {
      Refuse("", "',' or '}' expected");
      return std::nullopt;
    }
    return object;
  }

  std::optional<QJsonValue> Array(const std::string& member, int depth) {
    ++pos_;
    QJsonArray array;
    if (Take(']')) return array;
    do {
      // The size before the append is this element's index, so the first one is [0].
      const std::optional<QJsonValue> value =
          Value(member + "[" + std::to_string(array.size()) + "]", depth + 1);
      if (!value) return std::nullopt;
      array.append(*value);
    } while (Take(','));
    if (!Take(']')) {
      Refuse("", "',' or ']' expected");
      return std::nullopt;
    }
    return array;
  }

  // A number as JSON writes one: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  std::optional<QJsonValue> Number(const std::string& member) {
    const char* start = pos_;
    const auto digits = [this] {
      const char* first = pos_;
      while (pos_ != end_ && *pos_ >= '0' && *pos_ <= '9') ++pos_;
      return pos_ != first;
    };
    if (pos_ != end_ && *pos_ == '-') ++pos_;
    const bool leadingZero = pos_ != end_ && *pos_ == '0';
    // A leading zero must stand alone: 01 has length 2 > 1 and -01 has 3 > 2, both refused, while
    // -0 and 0.5 pass.
    bool valid = digits() && !(leadingZero && pos_ - start > (*start == '-' ? 2 : 1));
    if (valid && pos_ != end_ && *pos_ == '.') {
      ++pos_;
      valid = digits();
    }
    if (valid && pos_ != end_ && (*pos_ == 'e' || *pos_ == 'E')) {
      ++pos_;
      if (pos_ != end_ && (*pos_ == '+' || *pos_ == '-')) ++pos_;
      valid = digits();
    }
    if (!valid) {
      Refuse(member, "not a JSON value");
      return std::nullopt;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(start, pos_, number);
    // Refuses both 1e400, too large for a double, and 1e-400, too small for one.
    if (error != std::errc() || end != pos_ || !std::isfinite(number)) {
      Refuse(member, std::string(start, pos_) + " is beyond the range of a number");
      return std::nullopt;
    }
    return QJsonValue(number);
  }

  // A string, its escapes decoded; pos_ at its opening quote.
  std::optional<QString> String() {
    ++pos_;
    QByteArray bytes;
    QString text;
    // Plain bytes are gathered and decoded together, because one UTF-8 character can span several.
    // They must be flushed before an escape is added, to keep the order of the text.
    const auto flushBytes = [&] {
      text += QString::fromUtf8(bytes);
      bytes.clear();
    };
    while (pos_ != end_ && *pos_ != '"') {
      const char c = *pos_++;
      if (static_cast<unsigned char>(c) < 0x20) {
        Refuse("", "a control character inside a string");
        return std::nullopt;
      }
      if (c != '\\') {
        bytes += c;
        continue;
      }
      // A backslash as the last byte leaves the loop and is reported as a missing closing quote.
      if (pos_ == end_) break;
      const char escape = *pos_++;
      flushBytes();
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          text += QLatin1Char(escape);
          break;
        case 'b':
          text += u'\b';
          break;
        case 'f':
          text += u'\f';
          break;
        case 'n':
          text += u'\n';
          break;
        case 'r':
          text += u'\r';
          break;
        case 't':
          text += u'\t';
          break;
        case 'u': {
          unsigned unit = 0;
          // Comparing ptr with the end demands that all four are hex digits: 12G4 stops after two.
          if (end_ - pos_ < 4 || std::from_chars(pos_, pos_ + 4, unit, 16).ptr != pos_ + 4) {
            Refuse("", "\\u without four hex digits");
            return std::nullopt;
          }
          pos_ += 4;
          text += QChar(static_cast<char16_t>(unit));
          break;
        }
        default:
          Refuse("", std::string("an unknown escape \\") + escape);
          return std::nullopt;
      }
    }
    if (pos_ == end_) {
      Refuse("", "a string without its closing quote");
      return std::nullopt;
    }
    ++pos_;
    flushBytes();
    return text;
  }

  const char* pos_;
  const char* const begin_;
  const char* const end_;
  // Empty until the first fault; Document decides by it whether the read failed.
  std::string fault_;
};

}  // namespace

std::optional<QJsonValue> ReadStrictJson(QByteArrayView text, std::string& error) {
  return StrictJsonReader(text).Document(error);
}

}  // namespace kestrin
