// Every field of an environment through the whole round, each with a value
// of its own: a stored record shown, values typed over it, OK's hand-over to
// the model, the Cancel snapshot and its restore, and the record written by
// Save. A field that reached another field's box, label, model input or
// column at any step would show another field's value.

#include <functional>

#include "EnvironmentFixture.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "model/NumberText.h"

namespace kestrin::testing {
namespace {

struct FieldCase {
  const char* Column;
  const char* Box;
  // What the stored record holds, and what the user types over it.
  const char* Stored;
  const char* Typed;
  // The model's value that OK writes from the field.
  std::function<double(const EnvPropData&)> Model;
};

// The typed values pass every check: the water area below the air's, the
// soil and sediment fractions adding up to 1 also as stored texts.
const FieldCase kFields[] = {
    {"Area_Air", "areaEdit1", "1.01E+11", "9e10", [](const EnvPropData& e) { return e.Area[1]; }},
    {"Area_Wat", "areaEdit2", "1.02E+10", "8e9", [](const EnvPropData& e) { return e.Area[2]; }},
    {"Depth_Air", "depthEdit1", "1030", "1100", [](const EnvPropData& e) { return e.Depth[1]; }},
    {"Depth_Wat", "depthEdit2", "20.4", "21", [](const EnvPropData& e) { return e.Depth[2]; }},
    {"Depth_Soil", "depthEdit3", "0.105", "0.11", [](const EnvPropData& e) { return e.Depth[3]; }},
    {"Depth_Sed", "depthEdit4", "0.0506", "0.051", [](const EnvPropData& e) { return e.Depth[4]; }},
    {"VolFract_A_aer", "volumeFractionEdit1", "2.07E-11", "3e-11",
     [](const EnvPropData& e) { return e.VolFract[1][3]; }},
    {"VolFract_W_susSed", "volumeFractionEdit2", "5.08E-06", "6e-06",
     [](const EnvPropData& e) { return e.VolFract[2][3]; }},
    {"VolFract_W_fish", "volumeFractionEdit3", "1.09E-06", "2e-06",
     [](const EnvPropData& e) { return e.VolFract[2][4]; }},
    {"VolFract_Soi_air", "volumeFractionEdit4", "0.210", "0.125",
     [](const EnvPropData& e) { return e.VolFract[3][1]; }},
    {"VolFract_Soi_wat", "volumeFractionEdit5", "0.311", "0.25",
     [](const EnvPropData& e) { return e.VolFract[3][2]; }},
    {"VolFract_Soi_solid", "volumeFractionEdit6", "0.512", "0.625",
     [](const EnvPropData& e) { return e.VolFract[3][3]; }},
    {"VolFract_Sed_wat", "volumeFractionEdit7", "0.813", "0.3",
     [](const EnvPropData& e) { return e.VolFract[4][2]; }},
    {"VolFract_Sed_solid", "volumeFractionEdit8", "0.214", "0.7",
     [](const EnvPropData& e) { return e.VolFract[4][3]; }},
    {"Density_A_aer", "densityEdit1", "2015", "2100", [](const EnvPropData& e) { return e.Density[1][3]; }},
    {"Density_W_susSed", "densityEdit2", "1516", "1600",
     [](const EnvPropData& e) { return e.Density[2][3]; }},
    {"Density_W_Fish", "densityEdit3", "1017", "1150", [](const EnvPropData& e) { return e.Density[2][4]; }},
    {"Density_Soi_solid", "densityEdit4", "2418", "2500",
     [](const EnvPropData& e) { return e.Density[3][3]; }},
    {"Density_Sed_solid", "densityEdit5", "2419", "2600",
     [](const EnvPropData& e) { return e.Density[4][3]; }},
    {"OrgCarb_Soil", "organicCarbonEdit3", "0.0220", "0.03",
     [](const EnvPropData& e) { return e.OrgCarb[3]; }},
    {"OrgCarb_Sed", "organicCarbonEdit4", "0.0421", "0.05",
     [](const EnvPropData& e) { return e.OrgCarb[4]; }},
    {"OrgCarb_SusSed", "organicCarbonEdit5", "0.222", "0.15",
     [](const EnvPropData& e) { return e.OrgCarb[5]; }},
    {"AdvResTime_Air", "residenceTimeEdit1", "123", "120",
     [](const EnvPropData& e) { return e.AdvResTime[1]; }},
    {"AdvResTime_Wat", "residenceTimeEdit2", "1024", "1200",
     [](const EnvPropData& e) { return e.AdvResTime[2]; }},
    {"AdvResTime_Sed", "residenceTimeEdit4", "5.25E+04", "51000",
     [](const EnvPropData& e) { return e.AdvResTime[4]; }},
    {"Lipid", "lipidEdit", "0.0526", "0.06", [](const EnvPropData& e) { return e.Lipid; }},
    {"TransVel_1", "transportVelocityEdit1", "5.27", "4.5",
     [](const EnvPropData& e) { return e.TransVel[1]; }},
    {"TransVel_2", "transportVelocityEdit2", "0.0528", "0.045",
     [](const EnvPropData& e) { return e.TransVel[2]; }},
    {"TransVel_3", "transportVelocityEdit3", "1.29E-04", "2e-04",
     [](const EnvPropData& e) { return e.TransVel[3]; }},
    {"TransVel_4", "transportVelocityEdit4", "10.3", "10.5",
     [](const EnvPropData& e) { return e.TransVel[4]; }},
    {"TransVel_5", "transportVelocityEdit5", "0.0231", "0.025",
     [](const EnvPropData& e) { return e.TransVel[5]; }},
    {"TransVel_6", "transportVelocityEdit6", "1.32E-05", "2e-05",
     [](const EnvPropData& e) { return e.TransVel[6]; }},
    {"TransVel_7", "transportVelocityEdit7", "5.33", "4.75",
     [](const EnvPropData& e) { return e.TransVel[7]; }},
    {"TransVel_8", "transportVelocityEdit8", "1.34E-04", "3e-04",
     [](const EnvPropData& e) { return e.TransVel[8]; }},
    {"TransVel_9", "transportVelocityEdit9", "5.35E-07", "6e-07",
     [](const EnvPropData& e) { return e.TransVel[9]; }},
    {"TransVel_10", "transportVelocityEdit10", "2.36E-07", "3e-07",
     [](const EnvPropData& e) { return e.TransVel[10]; }},
    {"TransVel_11", "transportVelocityEdit11", "5.37E-05", "6e-05",
     [](const EnvPropData& e) { return e.TransVel[11]; }},
    {"TransVel_12", "transportVelocityEdit12", "1.38E-08", "2e-08",
     [](const EnvPropData& e) { return e.TransVel[12]; }},
    {"Scavenging", "scavengingRatioEdit", "2.39E+05", "190000",
     [](const EnvPropData& e) { return e.Scavenging; }},
};

QString Latin(const char* text) { return QString::fromLatin1(text); }

// The number a typed text hands to the model: a single, but for the
// transport velocities, which keep double precision.
double HandedOver(const FieldCase& field) {
  const double value = LeadingNumberOrZero(field.Typed);
  if (QString::fromLatin1(field.Column).startsWith("TransVel")) return value;
  return NarrowToFloat(value);
}

// The confirmation's label of a box ("areaEdit1" shows as "areaLabel1").
QString LabelOf(const FieldCase& field) { return Latin(field.Box).replace("Edit", "Label"); }

TEST_F(EnvironmentTest, EveryFieldKeepsItsOwnValueThroughTheWholeRound) {
  QStringList columns, values;
  for (const FieldCase& field : kFields) {
    columns << Latin(field.Column);
    values << QStringLiteral("'%1'").arg(Latin(field.Stored));
  }
  Exec(QStringLiteral("INSERT INTO Environment (EnvName, %1) VALUES ('Round Trip', %2)")
           .arg(columns.join(", "), values.join(", ")));
  OpenEditor();

  ASSERT_NO_FATAL_FAILURE(Pick("Round Trip"));
  for (const FieldCase& field : kFields)
    EXPECT_EQ(Text(Latin(field.Box)), Latin(field.Stored)) << field.Column;

  for (const FieldCase& field : kFields) SetText(Latin(field.Box), Latin(field.Typed));
  TypeName("Typed Round");
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 0) << messages_.Last().Text.toStdString();
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Typed Round");
  for (const FieldCase& field : kFields)
    EXPECT_EQ(field.Model(context_.State.EnvProp), HandedOver(field)) << field.Column;

  // The next opening keeps its snapshot; Cancel puts every box back as it
  // was typed.
  ShowEditor();
  for (const FieldCase& field : kFields) SetText(Latin(field.Box), "7");
  TypeName("Elsewhere");
  Button("cancelButton")->click();
  EXPECT_EQ(Name(), "Typed Round");
  for (const FieldCase& field : kFields)
    EXPECT_EQ(Text(Latin(field.Box)), Latin(field.Typed)) << field.Column;

  // Save stores each restored value, as the formatter writes it, in its
  // own column, as the confirmation shows it in its own label.
  ShowEditor();
  std::vector<QString> confirmed;
  dialogs_.QueueAs<EnvironmentConfirmDialog>([&](EnvironmentConfirmDialog& confirm) {
    for (const FieldCase& field : kFields) {
      auto* label = confirm.findChild<QLabel*>(LabelOf(field));
      confirmed.push_back(label != nullptr ? label->text() : QStringLiteral("<missing>"));
    }
    Child<QPushButton>(confirm, "okButton")->click();
  });
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 0) << messages_.Last().Text.toStdString();
  ASSERT_EQ(confirmed.size(), std::size(kFields));
  const auto written = db_.Rows(QStringLiteral("SELECT %1 FROM Environment WHERE EnvName = 'Typed Round'")
                                    .arg(columns.join(" || '|' || ")));
  ASSERT_EQ(written.size(), 1);
  const QStringList stored = written.front().split('|');
  ASSERT_EQ(stored.size(), static_cast<int>(std::size(kFields)));
  for (std::size_t n = 0; n < std::size(kFields); ++n) {
    const FieldCase& field = kFields[n];
    const QString expected = QString::fromStdString(FormatNumber(LeadingNumberOrZero(field.Typed)));
    EXPECT_EQ(confirmed[n], expected) << field.Column;
    EXPECT_EQ(stored[static_cast<int>(n)], expected) << field.Column;
  }
}

// A slot that its row does not have names no field: the program stops there
// rather than show, check or store another field's value.
TEST(EnvironmentFieldAt, GivesTheFieldOfASlotAndStopsAtASlotTheRowLacks) {
  static_assert(environments::FieldAtSlot(EnvironmentRow::Depth, 2) == EnvironmentField::WaterDepth);
  static_assert(environments::FieldAtSlot(EnvironmentRow::ScavengingRatio) ==
                EnvironmentField::ScavengingRatio);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(environments::FieldAtSlot(EnvironmentRow::Depth, 0), "No field at slot 0");
  EXPECT_DEATH(environments::FieldAtSlot(EnvironmentRow::ScavengingRatio, 1), "No field at slot 1");
}

}  // namespace
}  // namespace kestrin::testing
