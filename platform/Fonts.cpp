#include "platform/Fonts.h"

#include <QHash>
#include <cmath>

namespace kestrin {
namespace {

const QHash<QString, QString>& Substitutes() {
  static const QHash<QString, QString> map = {
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
  };
  return map;
}

}  // namespace

void InstallFontSubstitutions() {
  for (auto it = Substitutes().cbegin(); it != Substitutes().cend(); ++it)
    QFont::insertSubstitution(it.key(), it.value());
}

QString FontFamily(const QString& windowsName) {
  for (auto it = Substitutes().cbegin(); it != Substitutes().cend(); ++it)
    if (it.key().compare(windowsName, Qt::CaseInsensitive) == 0) return it.value();
  return windowsName;
}

// The weight, slant and underline are set rather than left to the window's
// font, so that a widget given this font is drawn alike in every window.
QFont VbFont(const QString& windowsName, double points, FontWeight weight) {
  QFont font(FontFamily(windowsName));
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(weight == FontWeight::Bold);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

QFont DialogFont(FontWeight weight) { return VbFont(QStringLiteral("MS Sans Serif"), 8.25, weight); }

}  // namespace kestrin
