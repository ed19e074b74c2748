#pragma once
// The "Chemicals" table as the chemical dialogs use it: its field names, how a
// stored value becomes a text and a number, the order of the editor's name
// list, and the search of a name.

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <string>

#include "platform/DataConnection.h"

namespace kestrin::chemicals {

inline const QString kTableName = QStringLiteral("Chemicals");
inline const QString kNameField = QStringLiteral("ChemName");

// The partitioning fields of each type in the order of the editor's boxes.
inline const std::array<QString, 4> kType1Fields = {QStringLiteral("S"), QStringLiteral("VP"),
                                                    QStringLiteral("LogKow"), QStringLiteral("MP")};
inline const std::array<QString, 6> kType2Fields = {QStringLiteral("Kaw"),      QStringLiteral("Ksoil_wat"),
                                                    QStringLiteral("Ksed_wat"), QStringLiteral("Kpart_wat"),
                                                    QStringLiteral("BCF_Fish"), QStringLiteral("Kaer_wat")};
inline const std::array<QString, 6> kType3Fields = {QStringLiteral("Kwat_air"),  QStringLiteral("Ksoil_air"),
                                                    QStringLiteral("Ksed_air"),  QStringLiteral("Kpart_air"),
                                                    QStringLiteral("KFish_air"), QStringLiteral("Kaer_air")};
// The half-life fields by medium, 1..7.
inline const std::array<QString, 8> kHalfLifeFields = {QString(),
                                                       QStringLiteral("HLAir_h"),
                                                       QStringLiteral("HLWater_h"),
                                                       QStringLiteral("HLSoil_h"),
                                                       QStringLiteral("HLSed_h"),
                                                       QStringLiteral("HLSusSed_h"),
                                                       QStringLiteral("HLFish_h"),
                                                       QStringLiteral("HLAer_h")};

// The half-life that stands for no degradation, and the text a tick writes.
inline constexpr double kNegligibleHalfLife = 1E+11;
QString NegligibleText();

// The checks accept only data temperatures above absolute zero, where an
// air density exists.
inline constexpr double kAbsoluteZeroCelsius = -273.15;

// The plain text form of a stored value: a number as its shortest plain text
// that reads back to the same 64-bit value ("78.11", "25", "100000000000"),
// a text as it stands; nullopt for a field that holds no value.
std::optional<QString> StoredText(const std::optional<QVariant>& value);
// A stored value as a number (a text by its leading number); nullopt for a
// field that holds no value.
std::optional<double> StoredNumber(const std::optional<QVariant>& value);

// The name of a record; nullopt when it holds none.
std::optional<QString> NameOf(const StoredRecord& record);

// Every request binds the connection first, so that it follows the database
// path as it is at that moment.
void Bind(DataConnection& table, const std::string& databaseFile);
std::optional<QList<StoredName>> ReadNames(DataConnection& table, const std::string& databaseFile);
std::optional<StoredRecord> ReadRecord(DataConnection& table, const std::string& databaseFile, RowId row);

// What a name search of the table found: the record, or nothing when no
// record has the name, or the reason the table could not be read.
struct NameSearch {
  std::optional<StoredRecord> Found;
  QString Failure;  // empty when the table could be read
  bool Failed() const { return !Failure.isEmpty(); }
};
NameSearch SearchName(DataConnection& table, const std::string& databaseFile, const QString& name,
                      std::optional<RowId> recordOnShow);

}  // namespace kestrin::chemicals
