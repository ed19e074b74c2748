#include "output/NumberForms.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace kestrin {

QString TwoDecimals(float value) {
  if (!std::isfinite(value)) return QString();
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  // A value that rounds to zero shows without a sign.
  if (std::string_view(text) == "-0.00") return QStringLiteral("0.00");
  return QString::fromLatin1(text);
}

}  // namespace kestrin
