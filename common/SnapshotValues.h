#pragma once
// The store and restore requests that every snapshot procedure serves on its
// own section of CancelSnapshots, and the two conversions between a box's text
// and a stored single.

#include <QString>

#include "model/SimulationState.h"

namespace kestrin {

// A store request (RecordPrev true) runs store and clears the request; else
// a restore request (RestorePrev -1) runs restore and clears that; else
// nothing happens. The caller sets one request and calls this at once.
// A restore puts back what the dialog showed when it was opened, so no field
// is at fault any more: it also clears the check flag, which would otherwise
// keep Save To File refusing.
template <typename Store, typename Restore>
void ServeSnapshotRequest(SimState& sim, Store&& store, Restore&& restore) {
  if (sim.RecordPrev == True) {
    store();
    sim.RecordPrev = False;
  } else if (sim.RestorePrev == True) {
    restore();
    sim.RestorePrev = False;
    sim.ErrFlag = False;
  }
}

// The number a box's text is stored as: its leading number (0 for a text
// that does not begin with one, or one that does not fit a double), as the
// nearest single; beyond the single range it is stored as infinity.
float StoredNumber(const QString& text);

// The text a stored single comes back as: 7 significant digits, trailing
// zeros dropped, exponent form below 1E-4 and from 1E+7 ("1.5", "1E-05",
// "1E+11"); a non-finite single comes back empty, which the next check
// reports as an incomplete field.
QString RestoredText(float value);

}  // namespace kestrin
