// Every field of a chemical on its whole round: a stored record shown in the
// editor, values typed over it, handed to the model by OK, kept by the Cancel
// snapshot and put back by Cancel, previewed by the confirmation and written
// by a change, then previewed from the table by a deletion. Each field gets a
// value of its own, so a field that reaches another field's place anywhere
// on the way fails.

#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "common/SaveConflictDialog.h"

namespace kestrin::chemtest {
namespace {

// A field as the user and the files know it: its column, the name of its box
// in the editor ("...Edit") and of its value in the confirmation
// ("...Label"), the type that uses it (0: every type) and the model input.
struct RoundTripField {
  const char* Column;
  const char* Box;
  int Index;  // in the row of boxes; -1 for a box of its own
  int Type;
  std::function<float(const ChemPropData&)> Model;
};

const std::vector<RoundTripField>& Fields() {
  static const std::vector<RoundTripField> fields = {
      {"MW", "molarMass", -1, 0, [](const ChemPropData& c) { return c.MW; }},
      {"PropertyTemp", "temperature", -1, 0, [](const ChemPropData& c) { return c.PropertyTemp; }},
      {"S", "typeOne", 0, 1, [](const ChemPropData& c) { return c.S; }},
      {"VP", "typeOne", 1, 1, [](const ChemPropData& c) { return c.VP; }},
      {"LogKow", "typeOne", 2, 1, [](const ChemPropData& c) { return c.LogKow; }},
      {"MP", "typeOne", 3, 1, [](const ChemPropData& c) { return c.MP; }},
      {"Kaw", "typeTwo", 0, 2, [](const ChemPropData& c) { return c.Kaw; }},
      {"Ksoil_wat", "typeTwo", 1, 2, [](const ChemPropData& c) { return c.Ksoil_wat; }},
      {"Ksed_wat", "typeTwo", 2, 2, [](const ChemPropData& c) { return c.Ksed_wat; }},
      {"Kpart_wat", "typeTwo", 3, 2, [](const ChemPropData& c) { return c.Kpart_wat; }},
      {"BCF_Fish", "typeTwo", 4, 2, [](const ChemPropData& c) { return c.BCF_Fish; }},
      {"Kaer_wat", "typeTwo", 5, 2, [](const ChemPropData& c) { return c.Kaer_wat; }},
      {"Kwat_air", "typeThree", 0, 3, [](const ChemPropData& c) { return c.KWat_air; }},
      {"Ksoil_air", "typeThree", 1, 3, [](const ChemPropData& c) { return c.Ksoil_air; }},
      {"Ksed_air", "typeThree", 2, 3, [](const ChemPropData& c) { return c.Ksed_air; }},
      {"Kpart_air", "typeThree", 3, 3, [](const ChemPropData& c) { return c.Kpart_air; }},
      {"KFish_air", "typeThree", 4, 3, [](const ChemPropData& c) { return c.KFish_air; }},
      {"Kaer_air", "typeThree", 5, 3, [](const ChemPropData& c) { return c.Kaer_air; }},
      {"HLAir_h", "halfLife", 1, 0, [](const ChemPropData& c) { return c.HL[1]; }},
      {"HLWater_h", "halfLife", 2, 0, [](const ChemPropData& c) { return c.HL[2]; }},
      {"HLSoil_h", "halfLife", 3, 0, [](const ChemPropData& c) { return c.HL[3]; }},
      {"HLSed_h", "halfLife", 4, 0, [](const ChemPropData& c) { return c.HL[4]; }},
      {"HLSusSed_h", "halfLife", 5, 0, [](const ChemPropData& c) { return c.HL[5]; }},
      {"HLFish_h", "halfLife", 6, 0, [](const ChemPropData& c) { return c.HL[6]; }},
      {"HLAer_h", "halfLife", 7, 0, [](const ChemPropData& c) { return c.HL[7]; }},
  };
  return fields;
}

// Values of their own for each field, exact as singles, that pass every
// check (log Kow included), stored ones and typed ones apart.
double StoredValue(std::size_t n) { return static_cast<double>(n) + 1.25; }
double TypedValue(std::size_t n) { return static_cast<double>(n) * 0.25 + 1.125; }
QString Text(double value) { return QString::number(value); }

const QString kName = QStringLiteral("Round trip");

class RoundTripTest : public ChemicalTest, public ::testing::WithParamInterface<int> {
 public:
  // The fields a chemical of the test's type uses, with their place in Fields().
  std::vector<std::pair<std::size_t, const RoundTripField*>> Used() const {
    std::vector<std::pair<std::size_t, const RoundTripField*>> used;
    for (std::size_t n = 0; n < Fields().size(); ++n) {
      if (Fields()[n].Type == 0 || Fields()[n].Type == GetParam()) used.emplace_back(n, &Fields()[n]);
    }
    return used;
  }
  // The name of a field's widget of a kind: "Edit", "Label".
  static QString NameOf(const RoundTripField& field, const char* kind) {
    QString name = QLatin1String(field.Box) + QLatin1String(kind);
    if (field.Index >= 0) name += QString::number(field.Index);
    return name;
  }
  QLineEdit* Box(const RoundTripField& field) const { return Edit(*editor, NameOf(field, "Edit")); }

  void ExpectBoxes(const char* step, double (*value)(std::size_t)) const {
    for (const auto& [n, field] : Used())
      EXPECT_EQ(Box(*field)->text(), Text(value(n))) << step << ": " << field->Column;
  }
  void ExpectConfirmation(ChemicalConfirmDialog& d, const char* step) const {
    EXPECT_EQ(Label(d, "chemicalTypeLabel")->text(), QString::number(GetParam())) << step;
    for (const auto& [n, field] : Used()) {
      EXPECT_EQ(Label(d, NameOf(*field, "Label"))->text(), Text(TypedValue(n)))
          << step << ": " << field->Column;
    }
  }
};

TEST_P(RoundTripTest, EveryFieldKeepsItsValueFromTheTableToTheModelAndBack) {
  const int type = GetParam();
  QStringList columns = {QStringLiteral("ChemName"), QStringLiteral("Type")};
  QVariantList values = {kName, type};
  for (const auto& [n, field] : Used()) {
    columns << QLatin1String(field->Column);
    values << StoredValue(n);
  }
  db.Rows(QStringLiteral("INSERT INTO Chemicals (%1) VALUES (%2)")
              .arg(columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
          values);

  // Shown, then typed over.
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(kName));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QString::number(type));
  ExpectBoxes("shown", StoredValue);
  for (const auto& [n, field] : Used()) Type(Box(*field), Text(TypedValue(n)));

  // Handed over.
  Button(*editor, "okButton")->click();
  ASSERT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  EXPECT_EQ(context.State.ChemProp.ChemType, static_cast<float>(type));
  for (const auto& [n, field] : Used())
    EXPECT_EQ(field->Model(context.State.ChemProp), static_cast<float>(TypedValue(n))) << field->Column;

  // Kept by the snapshot of the next opening and put back by Cancel.
  ReopenEditor();
  for (const auto& [n, field] : Used()) Type(Box(*field), QStringLiteral("999"));
  Button(*editor, "cancelButton")->click();
  ExpectBoxes("restored", TypedValue);

  // Previewed and written by a change, and shown again from the table.
  ReopenEditor();
  ChooseChange();
  modals.QueueAs<ChemicalConfirmDialog>([this](ChemicalConfirmDialog& d) {
    ExpectConfirmation(d, "change");
    Button(d, "okButton")->click();
  });
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(modals.Shown().size(), 2u);
  for (const auto& [n, field] : Used()) {
    EXPECT_EQ(
        db.Rows(QStringLiteral("SELECT %1 FROM Chemicals WHERE ChemName = ?").arg(field->Column), {kName}),
        QStringList{Text(TypedValue(n))})
        << field->Column;
  }
  ExpectBoxes("reloaded", TypedValue);

  // The stored record as a deletion previews it.
  modals.QueueAs<ChemicalConfirmDialog>([this](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Chemical Database Deletion"));
    ExpectConfirmation(d, "deletion");
    Button(d, "cancelButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(modals.Shown().size(), 3u);
  EXPECT_EQ(messages.Count(), 0);
}

// A medium without a half-life names no field: the program stops there
// rather than show, tick or store the air's half-life.
TEST(ChemicalHalfLifeField, GivesTheFieldOfAMediumAndStopsAtAMediumWithout) {
  static_assert(chemicals::HalfLifeField(1) == ChemicalField::HalfLifeAir);
  static_assert(chemicals::HalfLifeField(kHalfLifeCount) == ChemicalField::HalfLifeAerosol);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(chemicals::HalfLifeField(0), "No field at slot 0");
  EXPECT_DEATH(chemicals::HalfLifeField(kHalfLifeCount + 1), "No field at slot");
}

INSTANTIATE_TEST_SUITE_P(Types, RoundTripTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace
}  // namespace kestrin::chemtest
