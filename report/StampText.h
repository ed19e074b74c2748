#pragma once
// The date and time texts that the export file, the print dialog and the
// printed pages carry (2026-12-16 and 14:05:09), and whether a printout
// carries them.

#include <QDateTime>
#include <QString>

namespace kestrin {

// Whether a printout carries the date and time it was printed: the print
// dialog's date-and-time tick.
enum class DateStamp { Printed, Omitted };

inline QString DateText(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd")); }

inline QString TimeText(const QDateTime& moment) { return moment.toString(QStringLiteral("HH:mm:ss")); }

}  // namespace kestrin
