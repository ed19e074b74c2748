#pragma once
// The two conversions between a box's text and the single it is kept as in
// the Cancel snapshot.

#include <QString>

namespace kestrin {

// The single a box's text is kept as: its leading number (0 for a text that
// does not begin with one, or one that does not fit a double), as the
// nearest single; beyond the single range it is kept as infinity.
float SnapshotSingle(const QString& text);

// The text a kept single comes back as: 7 significant digits, trailing
// zeros dropped, exponent form below 1E-4 and from 1E+7 ("1.5", "1E-05",
// "1E+11"); a non-finite single comes back empty, which the next check
// reports as an incomplete field.
QString SnapshotText(float value);

}  // namespace kestrin
