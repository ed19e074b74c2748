#include "environment/EnvironmentTabs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "environment/EnvironmentLayout.h"
#include "platform/BoxText.h"
#include "platform/Controls.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

using environmentlayout::AddFieldRow;
using environmentlayout::AddNote;
using environmentlayout::AddPage;
using environmentlayout::kCentred;
using environmentlayout::kGridHeadingAbove;
using environmentlayout::kGridValueTop;
using environmentlayout::LabelsOf;
using environmentlayout::PlaceOfRow;

EnvironmentTabs::EnvironmentTabs(Variant variant, QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("propertyTabs"));
  setFont(DialogFont());
  BuildDimensions(variant);
  BuildDensities();
  BuildOrganicCarbon(variant);
  BuildTransportVelocities();
  for (int n = 0; n < kEnvironmentValueCount; ++n) valueEdits_[n] = Edit(ValueFields()[n]);

  // A sum fault highlights several fractions: a change in any of them
  // clears all eight.
  const std::vector<EnvironmentField> fractions = FieldsOfRow(EnvironmentRow::VolumeFraction);
  for (const EnvironmentField fraction : fractions) {
    connect(entries_.value(Edit(fraction)), &EntryField::Changed, this, [this, fractions] {
      for (const EnvironmentField other : fractions) entries_.value(Edit(other))->SetNormal();
    });
  }
  setCurrentIndex(kTabDimensions);
}

QLineEdit* EnvironmentTabs::AddEdit(QWidget& page, int tab, EnvironmentField field, int left, int top,
                                    int width) {
  QLineEdit* box = AddBox(page, EditName(field), left, top, width);
  entries_.insert(box, new EntryField(*box));
  tabs_.insert(box, tab);
  edits_[static_cast<std::size_t>(field)] = box;
  connect(box, &QLineEdit::textChanged, this,
          [this, field](const QString& text) { emit ValueChanged(field, text); });
  return box;
}

void EnvironmentTabs::ShowValues(const EnvironmentDraft& draft, DraftTexts texts) {
  for (EnvironmentField field : ValueFields()) {
    if (texts == DraftTexts::Numbers)
      ShowNumberText(*Edit(field), draft[field]);
    else
      ShowStartOfText(*Edit(field), draft[field]);
  }
}

void EnvironmentTabs::BuildDimensions(Variant variant) {
  QWidget* page = AddPage(*this, QStringLiteral("D&imensions"));
  const bool editor = variant == Variant::Editor;

  QGroupBox* areaDepthGroup =
      AddFrame(*page, QStringLiteral("areaDepthGroup"), QString(), 120, 120, 3720, 2640);
  areaHeadingLabel_ = AddLabel(*areaDepthGroup, QStringLiteral("areaHeadingLabel"), QStringLiteral("Area"),
                               1020, 240, 1440, 255, kCentred);
  AddLabel(*areaDepthGroup, QStringLiteral("depthHeadingLabel"), QStringLiteral("Depth (m)"), 2580, 240, 960,
           255, kCentred);
  const QString rows[4] = {QStringLiteral("Air"), QStringLiteral("Water"), QStringLiteral("Soil"),
                           QStringLiteral("Sediment")};
  for (int r = 0; r < 4; ++r) {
    const int top = 600 + r * 480;
    AddLabel(*areaDepthGroup, QString(), rows[r], 120, top + 15, 840);
    if (r < 2) {
      AddEdit(*areaDepthGroup, kTabDimensions, FieldAt(EnvironmentRow::Area, r + 1), 1020, top, 1440);
    } else {
      // The soil and sediment areas follow from the two typed ones.
      AddLabel(*areaDepthGroup,
               r == 2 ? QStringLiteral("soilAreaLabel") : QStringLiteral("sedimentAreaLabel"),
               r == 2 ? QStringLiteral("= Air - Water") : QStringLiteral("= Water"), 1020, top + 15, 1440,
               255, kCentred);
    }
    AddEdit(*areaDepthGroup, kTabDimensions, FieldAt(EnvironmentRow::Depth, r + 1), 2580, top, 960);
  }

  volumeFractionsGroup_ =
      AddFrame(*page, QStringLiteral("volumeFractionsGroup"),
               editor ? QStringLiteral("Volume Fractions") : QStringLiteral("Volume Fractions "), 3960, 120,
               4560, 3240);
  environmentlayout::AddVolumeFractionGrid(
      *volumeFractionsGroup_, "Susp. Particles", [&](int i, int left, int top) {
        AddEdit(*volumeFractionsGroup_, kTabDimensions, FieldAt(EnvironmentRow::VolumeFraction, i), left, top,
                1020);
      });
}

void EnvironmentTabs::BuildDensities() {
  QWidget* page = AddPage(*this, QStringLiteral("D&ensities"));

  noteLabel_ = AddNote(*page, QStringLiteral("noteLabel"), QString(), 120, 240, 2640, 1680);
  AddNote(*page, QStringLiteral("fishDensityNoteLabel"),
          QStringLiteral("Density of fish refers to the mass of fish / volume of fish"), 120, 2160, 2640,
          660);

  densitiesGroup_ = AddFrame(*page, QStringLiteral("densitiesGroup"), QString(), 2880, 120, 5640, 3240);
  const QString rows[4] = {QStringLiteral("Air: "), QStringLiteral("Water:"), QStringLiteral("Soil:"),
                           QStringLiteral("Sediment: ")};
  for (int r = 0; r < 4; ++r)
    AddLabel(*densitiesGroup_, QString(), rows[r], 120, kGridValueTop[r] + 15, 1080);

  auto left = [](int column) { return 1320 + column * 1380; };
  auto heading = [&](int row, int column, const char* text) {
    AddLabel(*densitiesGroup_, QString(), QString::fromLatin1(text), left(column) - 60,
             kGridValueTop[row] - kGridHeadingAbove, 1320, 255, kCentred);
  };
  auto valueLabel = [&](const QString& name, const QString& design, int row, int column) {
    QLabel* label = AddLabel(*densitiesGroup_, name, design, left(column), kGridValueTop[row], 1200,
                             kBoxHeight, kCentred);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
  };
  auto edit = [&](int index, int row, int column) {
    AddEdit(*densitiesGroup_, kTabDensities, FieldAt(EnvironmentRow::Density, index), left(column),
            kGridValueTop[row], 1200);
  };

  heading(0, 0, "Air ");
  airDensityLabel_ = valueLabel(QStringLiteral("airDensityLabel"), QStringLiteral("1.305"), 0, 0);
  heading(0, 1, "Aerosol");
  edit(1, 0, 1);

  heading(1, 0, "Water");
  waterDensityLabel_ = valueLabel(QStringLiteral("waterDensityLabel"), QStringLiteral("1000"), 1, 0);
  heading(1, 1, "Susp. Particles");
  edit(2, 1, 1);
  heading(1, 2, "Fish");
  edit(3, 1, 2);

  heading(2, 0, "Air");
  soilAirDensityLabel_ = valueLabel(QStringLiteral("soilAirDensityLabel"), QStringLiteral("1.305"), 2, 0);
  heading(2, 1, "Water");
  soilWaterDensityLabel_ = valueLabel(QStringLiteral("soilWaterDensityLabel"), QStringLiteral("1000"), 2, 1);
  heading(2, 2, "Solid");
  edit(4, 2, 2);

  heading(3, 0, "Water");
  sedimentWaterDensityLabel_ =
      valueLabel(QStringLiteral("sedimentWaterDensityLabel"), QStringLiteral("1000"), 3, 0);
  heading(3, 1, "Solid");
  edit(5, 3, 1);
}

void EnvironmentTabs::BuildOrganicCarbon(Variant variant) {
  QWidget* page = AddPage(*this, QStringLiteral("O&rg. Carb. && Advection"));
  const bool editor = variant == Variant::Editor;

  auto addEdit = [this](QWidget& frame) {
    return [this, &frame](EnvironmentField field, int left, int top) {
      AddEdit(frame, kTabOrganicCarbon, field, left, top, 1320);
    };
  };
  QGroupBox* organicCarbonGroup = AddFrame(
      *page, QStringLiteral("organicCarbonGroup"),
      editor ? QStringLiteral("Organic Carbon Mass Fraction (g/g)") : QStringLiteral("Organic Carbon (g/g)"),
      120, 120, 4080, PlaceOfRow(EnvironmentRow::OrganicCarbon).FrameHeight);
  AddFieldRow(*organicCarbonGroup, EnvironmentRow::OrganicCarbon, LabelsOf::Tabs,
              addEdit(*organicCarbonGroup));

  QGroupBox* lipidGroup =
      AddFrame(*page, QStringLiteral("lipidGroup"),
               editor ? QStringLiteral("Lipid Mass Fraction (g/g)") : QStringLiteral("Lipid (g/g)"), 120,
               2040, 4080, PlaceOfRow(EnvironmentRow::Lipid).FrameHeight);
  AddFieldRow(*lipidGroup, EnvironmentRow::Lipid, LabelsOf::Tabs, addEdit(*lipidGroup));

  QGroupBox* residenceTimesGroup = AddFrame(*page, QStringLiteral("residenceTimesGroup"),
                                            QStringLiteral("Advective Flow Residence Times (h)"), 4380, 120,
                                            4140, PlaceOfRow(EnvironmentRow::ResidenceTime).FrameHeight);
  AddFieldRow(*residenceTimesGroup, EnvironmentRow::ResidenceTime, LabelsOf::Tabs,
              addEdit(*residenceTimesGroup));
}

void EnvironmentTabs::BuildTransportVelocities() {
  QWidget* page = AddPage(*this, QStringLiteral("Transport &Velocities"));

  QGroupBox* velocitiesGroup = AddFrame(*page, QStringLiteral("transportVelocitiesGroup"),
                                        QStringLiteral("Transport Velocities (m/h)"), 120, 120, 8400,
                                        PlaceOfRow(EnvironmentRow::TransportVelocity).FrameHeight);
  AddFieldRow(*velocitiesGroup, EnvironmentRow::TransportVelocity, LabelsOf::Tabs,
              [&](EnvironmentField field, int left, int top) {
                AddEdit(*velocitiesGroup, kTabTransportVelocities, field, left, top, 1200);
              });
  AddFieldRow(*page, EnvironmentRow::ScavengingRatio, LabelsOf::Tabs,
              [&](EnvironmentField field, int left, int top) {
                AddEdit(*page, kTabTransportVelocities, field, left, top, 1200);
              });
}

}  // namespace kestrin
