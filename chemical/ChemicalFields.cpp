#include "chemical/ChemicalFields.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical/ChemicalControls.h"
#include "chemical/NegligibleCheckBox.h"
#include "model/SimulationState.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

// Where the two dialogs place and name their fields apart. An empty name
// leaves a label unnamed.
struct Layout {
  int PropertyLabelLeft;
  int MolarMassLabelTop;
  int TemperatureLabelTop;
  int TemperatureLabelWidth;  // 0: sized to its caption
  int PropertyBoxLeft;
  int MolarMassBoxTop;
  int TemperatureBoxTop;
  const char* MolarMassBoxName;
  const char* TemperatureLabelName;
  const char* TemperatureBoxName;
  std::array<const char*, 4> TypeFrameNames;  // 1..3
  std::array<int, 4> Type1BoxTops;
  std::array<const char*, 4> Type1LabelNames;
  int Type2FirstLabelNumber;  // Label12 .. Label17; 0: unnamed
  int Type3FirstLabelNumber;  // Label18 .. Label23; 0: unnamed
  const char* HalfLifeFrameName;
  const char* WaterHalfLifeCaption;
  int FirstHalfLifeLabelNumber;  // Label28 .. Label34; 0: unnamed
};

constexpr Layout kEditorLayout = {.PropertyLabelLeft = 360,
                                  .MolarMassLabelTop = 750,
                                  .TemperatureLabelTop = 1125,
                                  .TemperatureLabelWidth = 2100,
                                  .PropertyBoxLeft = 2505,
                                  .MolarMassBoxTop = 720,
                                  .TemperatureBoxTop = 1095,
                                  .MolarMassBoxName = "Text1",
                                  .TemperatureLabelName = "Label7",
                                  .TemperatureBoxName = "Text2",
                                  .TypeFrameNames = {nullptr, "FrameType1", "FrameType2", "FrameType3"},
                                  .Type1BoxTops = {800, 1280, 1760, 2240},
                                  .Type1LabelNames = {"Label8", "Label9", "Label10", "Label26"},
                                  .Type2FirstLabelNumber = 12,
                                  .Type3FirstLabelNumber = 18,
                                  .HalfLifeFrameName = "Frame1",
                                  .WaterHalfLifeCaption = "Water (no sus. part.)",
                                  .FirstHalfLifeLabelNumber = 28};

constexpr Layout kNewChemicalLayout = {.PropertyLabelLeft = 240,
                                       .MolarMassLabelTop = 720,
                                       .TemperatureLabelTop = 1110,
                                       .TemperatureLabelWidth = 0,
                                       .PropertyBoxLeft = 2880,
                                       .MolarMassBoxTop = 600,
                                       .TemperatureBoxTop = 1080,
                                       .MolarMassBoxName = "txtMolarMass",
                                       .TemperatureLabelName = "lblTemperature",
                                       .TemperatureBoxName = "txtChemTemperature",
                                       .TypeFrameNames = {nullptr, "Frame1", "Frame3", "Frame4"},
                                       .Type1BoxTops = {630, 1200, 1800, 2400},
                                       .Type1LabelNames = {"Label7", "Label8", "Label9", "Label4"},
                                       .Type2FirstLabelNumber = 0,
                                       .Type3FirstLabelNumber = 0,
                                       .HalfLifeFrameName = "Frame5",
                                       .WaterHalfLifeCaption = "Water (no susp. part.)",
                                       .FirstHalfLifeLabelNumber = 0};

const Layout& LayoutOf(ChemicalFields::Variant variant) {
  return variant == ChemicalFields::Variant::Editor ? kEditorLayout : kNewChemicalLayout;
}

QString DegreeCelsius(const ProgTexts& texts) {
  return QString::fromStdString(texts.DegreeSign) + QStringLiteral("C)");
}

QString LabelName(int firstNumber, int offset) {
  return firstNumber > 0 ? QStringLiteral("Label%1").arg(firstNumber + offset) : QString();
}

}  // namespace

ChemicalFields::ChemicalFields(Variant variant, const ProgTexts& texts, std::array<QString, 9>& untickTexts)
    : variant_(variant), texts_(texts), untickTexts_(untickTexts) {}

void ChemicalFields::BuildPropertyRows(QGroupBox& frame) {
  const Layout& at = LayoutOf(variant_);
  // The editor writes its temperature caption when it shows a record.
  const QString temperatureCaption = variant_ == Variant::Editor
                                         ? QStringLiteral("label7")
                                         : QStringLiteral("Data Temperature (") + DegreeCelsius(texts_);
  molarMassLabel = MakeLabel(QStringLiteral("Molar Mass (g/mol)"), &frame, at.PropertyLabelLeft, at.MolarMassLabelTop);
  molarMass = MakeBox(QLatin1String(at.MolarMassBoxName), &frame, at.PropertyBoxLeft, at.MolarMassBoxTop);
  temperatureLabel = MakeLabel(temperatureCaption, &frame, at.PropertyLabelLeft, at.TemperatureLabelTop,
                               at.TemperatureLabelWidth);
  temperatureLabel->setObjectName(QLatin1String(at.TemperatureLabelName));
  temperature = MakeBox(QLatin1String(at.TemperatureBoxName), &frame, at.PropertyBoxLeft, at.TemperatureBoxTop);
}

void ChemicalFields::BuildFrames(QDialog& dialog) {
  BuildTypeFrames(dialog);
  BuildHalfLives(dialog);
}

void ChemicalFields::BuildTypeFrames(QDialog& dialog) {
  const Layout& at = LayoutOf(variant_);
  const std::array<const char*, 4> frameCaptions = {nullptr, "Partitioning Data for Type 1",
                                                    "Partition Coefficients for Type 2",
                                                    "Partition Coefficients for Type 3"};
  for (int type = 1; type <= 3; ++type) {
    typeFrames[type] = AddFrame(dialog, QLatin1String(at.TypeFrameNames[type]),
                                QLatin1String(frameCaptions[type]), 240, 2640, 4215, type == 1 ? 3255 : 3735);
  }

  // The editor writes its solubility and melting point captions when it
  // shows a record of type 1.
  const std::array<QString, 4> type1Captions =
      variant_ == Variant::Editor
          ? std::array<QString, 4>{QStringLiteral("water solubility g/m3"), QStringLiteral("Vapour Pressure (Pa)"),
                                   QStringLiteral("Log Kow"), QStringLiteral("melt point (C)")}
          : std::array<QString, 4>{QStringLiteral("Water Solubility (g/m") +
                                       QString::fromStdString(texts_.SuperscriptThree) + QStringLiteral(")"),
                                   QStringLiteral("Vapour Pressure (Pa)"), QStringLiteral("log Kow"),
                                   QStringLiteral("Melting Point  (") + DegreeCelsius(texts_)};
  for (int k = 0; k < 4; ++k) {
    type1Labels[k] = MakeLabel(type1Captions[k], typeFrames[1], 240, at.Type1BoxTops[k] + 30, 2600);
    type1Labels[k]->setObjectName(QLatin1String(at.Type1LabelNames[k]));
    type1Boxes[k] = MakeBox(Indexed("txtChemT1Data", k), typeFrames[1], 2880, at.Type1BoxTops[k]);
  }
  const std::array<const char*, 6> type2Captions = {
      "Air-Water (dimensionless ratio)", "Soil Solids-Water  (L/kg)", "Sediment Solids-Water  (L/kg)",
      "Suspended Particles-Water  (L/kg)", "Fish-Water  (L/kg)", "Aerosol-Water (dimensionless ratio)"};
  const std::array<const char*, 6> type3Captions = {"Water-Air", "Soil Solids-Air", "Sediment Solids-Air",
                                                    "Suspended Particles-Air", "Fish-Air", "Aerosol-Air"};
  for (int k = 0; k < 6; ++k) {
    type2Labels[k] = MakeLabel(QString::fromLatin1(type2Captions[k]), typeFrames[2], 240, 510 + 480 * k, 2600);
    type2Labels[k]->setObjectName(LabelName(at.Type2FirstLabelNumber, k));
    type2Boxes[k] = MakeBox(Indexed("txtChemT2Data", k), typeFrames[2], 2880, 480 + 480 * k);
    type3Labels[k] = MakeLabel(QString::fromLatin1(type3Captions[k]), typeFrames[3], 240, 510 + 480 * k, 2600);
    type3Labels[k]->setObjectName(LabelName(at.Type3FirstLabelNumber, k));
    type3Boxes[k] = MakeBox(Indexed("txtChemT3Data", k), typeFrames[3], 2880, 480 + 480 * k);
  }
  type3Note = MakeLabel(QStringLiteral("Note that all values are dimensionless"), typeFrames[3], 120, 3360, 3975);
  type3Note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (int type = 1; type <= 3; ++type) {
    for (QWidget* child : typeFrames[type]->findChildren<QWidget*>()) child->setFont(DialogFont());
    typeFrames[type]->hide();
  }
}

void ChemicalFields::BuildHalfLives(QDialog& dialog) {
  const Layout& at = LayoutOf(variant_);
  halfLifeFrame = AddFrame(dialog, QLatin1String(at.HalfLifeFrameName), QStringLiteral("Reaction Half-lives (h)"),
                           4680, 840, 4080, 3840);
  const std::array<const char*, 8> captions = {"",     "Air (gaseous)",       at.WaterHalfLifeCaption,
                                               "Soil", "Sediment",            "Suspended Particles",
                                               "Fish", "Aerosol"};
  for (int i = 1; i <= 7; ++i) {
    const int top = 360 + 480 * (i - 1);
    halfLifeLabels[i] = MakeLabel(QString::fromLatin1(captions[i]), halfLifeFrame, 120, top + 30, 1650);
    halfLifeLabels[i]->setObjectName(LabelName(at.FirstHalfLifeLabelNumber, i - 1));
    halfLives[i] = MakeBox(Indexed("txtHL", i), halfLifeFrame, 1800, top, 960);
    negligible[i] = new NegligibleCheckBox(halfLifeFrame);
    negligible[i]->setObjectName(Indexed("chkHL", i));
    PlaceTwips(*negligible[i], 2880, top + 15, 255, 255);
    negligibleLabels[i] = MakeLabel(QStringLiteral("Negligible"), halfLifeFrame, 3120, top + 30, 900);
    negligibleLabels[i]->setObjectName(Indexed("lblNegligible", i));
    QObject::connect(&EntryOf(halfLives[i]), &EntryField::Changed, &dialog,
                     [this, i] { FollowHalfLifeText(*halfLives[i], *negligible[i], untickTexts_[i]); });
  }
  for (QWidget* child : halfLifeFrame->findChildren<QWidget*>()) child->setFont(DialogFont());
}

void ChemicalFields::ShowTypeFrame(int type) {
  if (type < 1 || type > 3) return;
  for (int n = 1; n <= 3; ++n) typeFrames[n]->setVisible(n == type);
}

void ChemicalFields::HideTypeFrames() {
  for (int n = 1; n <= 3; ++n) typeFrames[n]->hide();
}

QLineEdit* ChemicalFields::FirstBoxOfType(int type) const {
  switch (type) {
    case 1: return type1Boxes.front();
    case 2: return type2Boxes.front();
    case 3: return type3Boxes.front();
    default: return nullptr;
  }
}

QLineEdit* ChemicalFields::LastBoxOfType(int type) const {
  switch (type) {
    case 1: return type1Boxes.back();
    case 2: return type2Boxes.back();
    case 3: return type3Boxes.back();
    default: return nullptr;
  }
}

bool ChemicalFields::MoveFocusByKey(const QObject* field, int key, int type, QWidget& above, QWidget& below,
                                    const QWidget& dialog) const {
  const bool up = key == Qt::Key_Up;
  QWidget* target = nullptr;
  bool known = false;
  if (field == molarMass) {
    known = true;
    target = up ? &above : temperature;
  } else if (field == temperature) {
    known = true;
    target = up ? molarMass : FirstBoxOfType(type);
  }
  auto walk = [&](const auto& boxes) {
    const int last = static_cast<int>(boxes.size()) - 1;
    for (int k = 0; k <= last && !known; ++k) {
      if (field != boxes[k]) continue;
      known = true;
      if (up) target = k == 0 ? static_cast<QWidget*>(temperature) : boxes[k - 1];
      else target = k == last ? static_cast<QWidget*>(halfLives[1]) : boxes[k + 1];
    }
  };
  walk(type1Boxes);
  walk(type2Boxes);
  walk(type3Boxes);
  for (int i = 1; i <= 7 && !known; ++i) {
    if (field != halfLives[i]) continue;
    known = true;
    if (up) target = i == 1 ? static_cast<QWidget*>(LastBoxOfType(type)) : halfLives[i - 1];
    else target = i == 7 ? &below : halfLives[i + 1];
  }
  if (!known) return false;
  if (target != nullptr && target->isEnabled() && target->isVisibleTo(&dialog)) target->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace kestrin
