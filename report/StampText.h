#pragma once
// The date and time texts that the export file, the print dialog and the
// printed pages carry (2026-12-16 and 14:05:09), whether a printout
// carries them, and the lines of the simulation and the moment that the
// diagram and chart pages print.

#include <QDateTime>
#include <QString>

#include <string>

namespace kestrin {

// Whether a printout carries the date and time it was printed: the print
// dialog's date-and-time tick.
enum class DateStamp { Printed, Omitted };

inline QString DateText(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd")); }

inline QString TimeText(const QDateTime& moment) { return moment.toString(QStringLiteral("HH:mm:ss")); }

inline QString PrintedDateLine(const QDateTime& moment) {
  return QStringLiteral("Date: ") + DateText(moment) + QStringLiteral(",  Time: ") + TimeText(moment);
}

inline QString SimulationIdLine(const std::string& simulationId) {
  return QStringLiteral("Simulation Identifier:  ") + QString::fromStdString(simulationId);
}

// Empty for a simulation without comments.
inline QString CommentsLine(const std::string& comments) {
  return comments.empty() ? QString()
                          : QStringLiteral("Additional Information:  ") + QString::fromStdString(comments);
}

}  // namespace kestrin
