#include "common/SnapshotValues.h"

#include <cmath>

#include "model/NumberText.h"

namespace kestrin {

float StoredNumber(const QString& text) { return NarrowToFloat(Val(text.toStdString())); }

QString RestoredText(float value) {
  if (!std::isfinite(value)) return QString();
  return QString::fromStdString(PlainSingle(value));
}

}  // namespace kestrin
