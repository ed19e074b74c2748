#include "chemical/ChemicalFields.h"

#include "platform/BoxText.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/NegligibleCheckBox.h"
#include "model/NumberText.h"
#include "model/SimulationState.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

// Where the two dialogs place their fields apart.
struct Layout {
  int PropertyLabelLeft;
  int MolarMassLabelTop;
  int TemperatureLabelTop;
  int TemperatureLabelWidth;  // 0: sized to its caption
  int PropertyEditLeft;
  int MolarMassEditTop;
  int TemperatureEditTop;
  std::array<int, 4> TypeOneEditTops;
  const char* WaterHalfLifeCaption;
};

constexpr Layout kEditorLayout = {.PropertyLabelLeft = 360,
                                  .MolarMassLabelTop = 750,
                                  .TemperatureLabelTop = 1125,
                                  .TemperatureLabelWidth = 2100,
                                  .PropertyEditLeft = 2505,
                                  .MolarMassEditTop = 720,
                                  .TemperatureEditTop = 1095,
                                  .TypeOneEditTops = {800, 1280, 1760, 2240},
                                  .WaterHalfLifeCaption = "Water (no sus. part.)"};

constexpr Layout kNewChemicalLayout = {.PropertyLabelLeft = 240,
                                       .MolarMassLabelTop = 720,
                                       .TemperatureLabelTop = 1110,
                                       .TemperatureLabelWidth = 0,
                                       .PropertyEditLeft = 2880,
                                       .MolarMassEditTop = 600,
                                       .TemperatureEditTop = 1080,
                                       .TypeOneEditTops = {630, 1200, 1800, 2400},
                                       .WaterHalfLifeCaption = "Water (no susp. part.)"};

const Layout& LayoutOf(ChemicalFields::Variant variant) {
  return variant == ChemicalFields::Variant::Editor ? kEditorLayout : kNewChemicalLayout;
}

QString DegreeCelsius(const ProgTexts& texts) {
  return QString::fromStdString(texts.DegreeSign) + QStringLiteral("C)");
}

}  // namespace

ChemicalFields::ChemicalFields(Variant variant, const ProgTexts& texts, ChemicalDraft& draft)
    : variant_(variant), texts_(texts), draft_(draft) {}

void ChemicalFields::BuildPropertyRows(QGroupBox& group) {
  const Layout& at = LayoutOf(variant_);
  // The editor writes its temperature caption when it shows a record.
  const QString temperatureCaption = variant_ == Variant::Editor
                                         ? QStringLiteral("label7")
                                         : QStringLiteral("Data Temperature (") + DegreeCelsius(texts_);
  molarMassLabel_ =
      MakeLabel(QStringLiteral("Molar Mass (g/mol)"), &group, at.PropertyLabelLeft, at.MolarMassLabelTop);
  molarMassLabel_->setObjectName(QStringLiteral("molarMassLabel"));
  molarMassEdit_ =
      MakeEdit(QStringLiteral("molarMassEdit"), &group, at.PropertyEditLeft, at.MolarMassEditTop);
  temperatureLabel_ = MakeLabel(temperatureCaption, &group, at.PropertyLabelLeft, at.TemperatureLabelTop,
                                at.TemperatureLabelWidth);
  temperatureLabel_->setObjectName(QStringLiteral("temperatureLabel"));
  temperatureEdit_ =
      MakeEdit(QStringLiteral("temperatureEdit"), &group, at.PropertyEditLeft, at.TemperatureEditTop);
}

void ChemicalFields::BuildGroups(QDialog& dialog) {
  BuildTypeGroups(dialog);
  BuildHalfLives(dialog);
  FollowEdits(dialog);
}

// Every box's text is its field's text in the draft, from the first change on.
void ChemicalFields::FollowEdits(QDialog& dialog) {
  for (const chemicals::ChemicalColumn& column : chemicals::kColumns) {
    const ChemicalField field = column.Field;
    QLineEdit* edit = Edit(field);
    QObject::connect(&EntryOf(edit), &EntryField::Changed, &dialog,
                     [this, field, edit] { draft_.Text(field) = edit->text(); });
  }
}

QLineEdit* ChemicalFields::Edit(ChemicalField field) const {
  const chemicals::ChemicalColumn& column = chemicals::ColumnOf(field);
  switch (column.Group) {
    case chemicals::BoxGroup::Properties:
      return column.Box == 0 ? molarMassEdit_ : temperatureEdit_;
    case chemicals::BoxGroup::TypeOne:
      return typeOneEdits_[column.Box];
    case chemicals::BoxGroup::TypeTwo:
      return typeTwoEdits_[column.Box];
    case chemicals::BoxGroup::TypeThree:
      return typeThreeEdits_[column.Box];
    case chemicals::BoxGroup::HalfLives:
      return halfLifeEdits_[column.Box];
  }
  return nullptr;
}

void ChemicalFields::ShowText(ChemicalField field, const QString& text) {
  draft_.Text(field) = text;
  ShowStartOfText(*Edit(field), text);
}

void ChemicalFields::ShowNumber(ChemicalField field, const QString& plainText) {
  draft_.Text(field) = plainText;
  ShowNumberText(*Edit(field), plainText);
}

void ChemicalFields::ShowTick(int medium, bool ticked) {
  draft_.Negligible[medium] = ticked;
  negligibleChecks_[medium]->setChecked(ticked);
}

// A half-life of 1E+11 or more ticks its box; below that the box is unticked
// and the text is kept as the one an untick writes back.
void ChemicalFields::OnHalfLifeChanged(int medium) {
  const QString text = halfLifeEdits_[medium]->text();
  if (LeadingNumberOrZero(text.toStdString()) >= chemicals::kNegligibleHalfLife) {
    ShowTick(medium, true);
  } else {
    ShowTick(medium, false);
    untickTexts_[medium] = text;
  }
}

void ChemicalFields::BuildTypeGroups(QDialog& dialog) {
  const Layout& at = LayoutOf(variant_);
  const std::array<const char*, 4> groupCaptions = {nullptr, "Partitioning Data for Type 1",
                                                    "Partition Coefficients for Type 2",
                                                    "Partition Coefficients for Type 3"};
  for (int type = 1; type <= 3; ++type) {
    typeGroups_[type] = AddFrame(dialog, RowName("typeGroup", type), QLatin1String(groupCaptions[type]), 240,
                                 2640, 4215, type == 1 ? 3255 : 3735);
  }

  // The editor writes its solubility and melting point captions when it
  // shows a record of type 1.
  const std::array<QString, 4> typeOneCaptions =
      variant_ == Variant::Editor
          ? std::array<QString, 4>{QStringLiteral("water solubility g/m3"),
                                   QStringLiteral("Vapour Pressure (Pa)"), QStringLiteral("Log Kow"),
                                   QStringLiteral("melt point (C)")}
          : std::array<QString, 4>{QStringLiteral("Water Solubility (g/m") +
                                       QString::fromStdString(texts_.SuperscriptThree) + QStringLiteral(")"),
                                   QStringLiteral("Vapour Pressure (Pa)"), QStringLiteral("log Kow"),
                                   QStringLiteral("Melting Point  (") + DegreeCelsius(texts_)};
  for (int k = 0; k < 4; ++k) {
    typeOneLabels_[k] = MakeLabel(typeOneCaptions[k], typeGroups_[1], 240, at.TypeOneEditTops[k] + 30, 2600);
    typeOneLabels_[k]->setObjectName(RowName("typeOneLabel", k));
    typeOneEdits_[k] = MakeEdit(RowName("typeOneEdit", k), typeGroups_[1], 2880, at.TypeOneEditTops[k]);
  }
  const std::array<const char*, 6> typeTwoCaptions = {"Air-Water (dimensionless ratio)",
                                                      "Soil Solids-Water  (L/kg)",
                                                      "Sediment Solids-Water  (L/kg)",
                                                      "Suspended Particles-Water  (L/kg)",
                                                      "Fish-Water  (L/kg)",
                                                      "Aerosol-Water (dimensionless ratio)"};
  const std::array<const char*, 6> typeThreeCaptions = {
      "Water-Air", "Soil Solids-Air", "Sediment Solids-Air", "Suspended Particles-Air",
      "Fish-Air",  "Aerosol-Air"};
  for (int k = 0; k < 6; ++k) {
    typeTwoLabels_[k] =
        MakeLabel(QString::fromLatin1(typeTwoCaptions[k]), typeGroups_[2], 240, 510 + 480 * k, 2600);
    typeTwoLabels_[k]->setObjectName(RowName("typeTwoLabel", k));
    typeTwoEdits_[k] = MakeEdit(RowName("typeTwoEdit", k), typeGroups_[2], 2880, 480 + 480 * k);
    typeThreeLabels_[k] =
        MakeLabel(QString::fromLatin1(typeThreeCaptions[k]), typeGroups_[3], 240, 510 + 480 * k, 2600);
    typeThreeLabels_[k]->setObjectName(RowName("typeThreeLabel", k));
    typeThreeEdits_[k] = MakeEdit(RowName("typeThreeEdit", k), typeGroups_[3], 2880, 480 + 480 * k);
  }
  typeThreeNoteLabel_ =
      MakeLabel(QStringLiteral("Note that all values are dimensionless"), typeGroups_[3], 120, 3360, 3975);
  typeThreeNoteLabel_->setObjectName(QStringLiteral("typeThreeNoteLabel"));
  typeThreeNoteLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (int type = 1; type <= 3; ++type) {
    for (QWidget* child : typeGroups_[type]->findChildren<QWidget*>()) child->setFont(DialogFont());
    typeGroups_[type]->hide();
  }
}

void ChemicalFields::BuildHalfLives(QDialog& dialog) {
  const Layout& at = LayoutOf(variant_);
  halfLifeGroup_ = AddFrame(dialog, QStringLiteral("halfLifeGroup"),
                            QStringLiteral("Reaction Half-lives (h)"), 4680, 840, 4080, 3840);
  const std::array<const char*, 8> captions = {"",     "Air (gaseous)", at.WaterHalfLifeCaption,
                                               "Soil", "Sediment",      "Suspended Particles",
                                               "Fish", "Aerosol"};
  for (int i = 1; i <= 7; ++i) {
    const int top = 360 + 480 * (i - 1);
    halfLifeLabels_[i] = MakeLabel(QString::fromLatin1(captions[i]), halfLifeGroup_, 120, top + 30, 1650);
    halfLifeLabels_[i]->setObjectName(RowName("halfLifeLabel", i));
    halfLifeEdits_[i] = MakeEdit(RowName("halfLifeEdit", i), halfLifeGroup_, 1800, top, 960);
    negligibleChecks_[i] = new NegligibleCheckBox(halfLifeGroup_);
    negligibleChecks_[i]->setObjectName(RowName("negligibleCheck", i));
    PlaceTwips(*negligibleChecks_[i], 2880, top + 15, 255, 255);
    negligibleLabels_[i] = MakeLabel(QStringLiteral("Negligible"), halfLifeGroup_, 3120, top + 30, 900);
    negligibleLabels_[i]->setObjectName(RowName("negligibleLabel", i));
    QObject::connect(&EntryOf(halfLifeEdits_[i]), &EntryField::Changed, &dialog,
                     [this, i] { OnHalfLifeChanged(i); });
    // A click toggles the box; the draft follows before the dialog hears of it.
    QObject::connect(negligibleChecks_[i], &NegligibleCheckBox::clicked, &dialog,
                     [this, i] { draft_.Negligible[i] = negligibleChecks_[i]->isChecked(); });
  }
  for (QWidget* child : halfLifeGroup_->findChildren<QWidget*>()) child->setFont(DialogFont());
}

void ChemicalFields::ShowTypeGroup(ChemicalType type) {
  if (type == ChemicalType::None) return;
  for (int n = 1; n <= 3; ++n) typeGroups_[n]->setVisible(n == static_cast<int>(type));
}

void ChemicalFields::HideTypeGroups() {
  for (int n = 1; n <= 3; ++n) typeGroups_[n]->hide();
}

QLineEdit* ChemicalFields::FirstEditOfType(ChemicalType type) const {
  switch (type) {
    case ChemicalType::One:
      return typeOneEdits_.front();
    case ChemicalType::Two:
      return typeTwoEdits_.front();
    case ChemicalType::Three:
      return typeThreeEdits_.front();
    case ChemicalType::None:
      break;
  }
  return nullptr;
}

QLineEdit* ChemicalFields::LastEditOfType(ChemicalType type) const {
  switch (type) {
    case ChemicalType::One:
      return typeOneEdits_.back();
    case ChemicalType::Two:
      return typeTwoEdits_.back();
    case ChemicalType::Three:
      return typeThreeEdits_.back();
    case ChemicalType::None:
      break;
  }
  return nullptr;
}

bool ChemicalFields::MoveFocusByKey(const QObject* field, int key, ChemicalType type, QWidget& above,
                                    QWidget& below, const QWidget& dialog) const {
  const bool up = key == Qt::Key_Up;
  QWidget* target = nullptr;
  bool known = false;
  if (field == molarMassEdit_) {
    known = true;
    target = up ? &above : temperatureEdit_;
  } else if (field == temperatureEdit_) {
    known = true;
    target = up ? molarMassEdit_ : FirstEditOfType(type);
  }
  auto walk = [&](const auto& edits) {
    const int last = static_cast<int>(edits.size()) - 1;
    for (int k = 0; k <= last && !known; ++k) {
      if (field != edits[k]) continue;
      known = true;
      if (up)
        target = k == 0 ? static_cast<QWidget*>(temperatureEdit_) : edits[k - 1];
      else
        target = k == last ? static_cast<QWidget*>(halfLifeEdits_[1]) : edits[k + 1];
    }
  };
  walk(typeOneEdits_);
  walk(typeTwoEdits_);
  walk(typeThreeEdits_);
  for (int i = 1; i <= 7 && !known; ++i) {
    if (field != halfLifeEdits_[i]) continue;
    known = true;
    if (up)
      target = i == 1 ? static_cast<QWidget*>(LastEditOfType(type)) : halfLifeEdits_[i - 1];
    else
      target = i == 7 ? &below : halfLifeEdits_[i + 1];
  }
  if (!known) return false;
  if (target != nullptr && target->isEnabled() && target->isVisibleTo(&dialog))
    target->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace kestrin
