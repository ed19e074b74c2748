/*
 * Turns box text into a single and back, passing through standard strings because the model's
 * number functions use them.
 */
#include "common/SnapshotValues.h"

#include <cmath>

#include "model/NumberText.h"

namespace kestrin {

float SnapshotSingle(const QString& text) { return NarrowToFloat(LeadingNumberOrZero(text.toStdString())); }

QString SnapshotText(float value) {
  if (!std::isfinite(value)) return QString();
  return QString::fromStdString(PlainSingle(value));
}

}  // namespace kestrin
