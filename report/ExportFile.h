#pragma once
// The simulation export file: the identification, the inputs with their
// derived parameters and every result of the last Compute, as comma-separated
// text in ten blocks for a spreadsheet. The program never reads it back.
//
// The text is made from the state by a pure function, so that it can be
// checked without a file; SaveFile writes it safely.

#include <QDateTime>
#include <QString>

#include <string>

#include "model/SimulationState.h"

namespace kestrin {

// The whole export file for the state, stamped with the given moment: UTF-8
// without a byte-order mark, every line ended by CR LF.
std::string ExportFileText(const SimulationState& s, const QDateTime& stamp);

// Writes the export file of the state, stamped with the current moment, to
// fileName. The text goes to a temporary file beside the target, which
// replaces the target only once it is complete, so a failure never leaves a
// half-written or emptied file. On failure returns false and sets reason
// (the system's explanation, without the file name).
bool SaveFile(const SimulationState& s, const QString& fileName, QString& reason);

}  // namespace kestrin
