#pragma once
// Help texts with large font and colour tables, for the tests and the
// benchmark of what such a table costs the help viewer.

#include <QByteArray>

namespace kestrin::test {

// A font table of count fonts, each its own family, and a word in each.
inline QByteArray EveryFont(int count) {
  QByteArray table = "{\\fonttbl";
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    const QByteArray number = QByteArray::number(i);
    table += "{\\f" + number + " Family" + number + ";}";
    text += "\\f" + number + " word ";
  }
  return table + "}" + text;
}

// A colour table of count colours, and a word in each colour.
inline QByteArray EveryColor(int count) {
  QByteArray table = "{\\colortbl ;";
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    table +=
        "\\red" + QByteArray::number(i % 256) + "\\green" + QByteArray::number(i / 256 % 256) + "\\blue0;";
    text += "\\cf" + QByteArray::number(i + 1) + " word ";
  }
  return table + "}" + text;
}

}  // namespace kestrin::test
