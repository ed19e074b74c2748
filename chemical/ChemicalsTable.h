#pragma once
// The "Chemicals" table as the chemical dialogs use it: its field names, how a
// stored value becomes a text and a number, and the lookups by name.

#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <string>

namespace kestrin {

class DataConnection;

namespace chemicals {

inline const QString kTableName = QStringLiteral("Chemicals");

// The partitioning fields of each type in the order of the editor's boxes.
inline const std::array<QString, 4> kType1Fields = {QStringLiteral("S"), QStringLiteral("VP"),
                                                    QStringLiteral("LogKow"), QStringLiteral("MP")};
inline const std::array<QString, 6> kType2Fields = {
    QStringLiteral("Kaw"),       QStringLiteral("Ksoil_wat"), QStringLiteral("Ksed_wat"),
    QStringLiteral("Kpart_wat"), QStringLiteral("BCF_Fish"),  QStringLiteral("Kaer_wat")};
inline const std::array<QString, 6> kType3Fields = {
    QStringLiteral("Kwat_air"),  QStringLiteral("Ksoil_air"), QStringLiteral("Ksed_air"),
    QStringLiteral("Kpart_air"), QStringLiteral("KFish_air"), QStringLiteral("Kaer_air")};
// The half-life fields by medium, 1..7.
inline const std::array<QString, 8> kHalfLifeFields = {
    QString(),                  QStringLiteral("HLAir_h"),  QStringLiteral("HLWater_h"),
    QStringLiteral("HLSoil_h"), QStringLiteral("HLSed_h"),  QStringLiteral("HLSusSed_h"),
    QStringLiteral("HLFish_h"), QStringLiteral("HLAer_h")};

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

// The name of the current record; nullopt when there is none or it holds none.
std::optional<QString> CurrentName(const DataConnection& table);

// From the first record on, stops at the first whose name equals name,
// letter case ignored (or exactly); without a match the connection stands
// past the last record. Whether a record was found.
bool FindIgnoringCase(DataConnection& table, const QString& name);
bool FindExactly(DataConnection& table, const QString& name);

// Binds the connection to the database file and the "Chemicals" table and
// re-queries it; false (with the connection's error) when it cannot be read.
bool BindAndRequery(DataConnection& table, const std::string& databaseFile);

}  // namespace chemicals
}  // namespace kestrin
