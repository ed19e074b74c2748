/*
 * Builds the four tabs of value boxes that the editor and the new-environment window share, the
 * Variant choosing the frame captions. The layout functions work out the places and call back into
 * AddEdit, which makes each box, records it by field and by tab, and passes its changes on as
 * ValueChanged. Looking up a box by its field therefore works only once the pages are built.
 * DensityNote stands apart and words the note about the program's own densities from the
 * simulation's state.
 */
#include "environment/EnvironmentTabs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/FieldBox.h"
#include "environment/EnvironmentLayout.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/BoxText.h"
#include "platform/Controls.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

using environmentlayout::AddFrameAt;
using environmentlayout::AddGridHeading;
using environmentlayout::AddGridRow;
using environmentlayout::kAreaDepthFrame;
using environmentlayout::kCentred;
using environmentlayout::kDensitiesFrame;
using environmentlayout::kDensityColumns;
using environmentlayout::kVolumeFractionsFrame;
using environmentlayout::LabelsOf;
using environmentlayout::LayoutOfRow;
using environments::EditName;
using environments::ValueFields;

EnvironmentTabs::EnvironmentTabs(Variant variant, QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("propertyTabs"));
  setFont(DialogFont());
  // The kTab constants serve as tab indexes, as in setCurrentIndex below, so the order of these
  // four calls must agree with them.
  BuildDimensions(variant);
  BuildDensities(variant);
  BuildOrganicCarbon(variant);
  BuildTransportVelocities(variant);
  // Must follow the four builds, because Edit finds only boxes that AddEdit has already recorded.
  for (int n = 0; n < kEnvironmentValueCount; ++n) valueEdits_[n] = Edit(ValueFields()[n]);

  // A sum fault highlights several fractions: a change in any of them
  // clears them all.
  const std::vector<EnvironmentField> fractions = FieldsOfRow(EnvironmentRow::VolumeFraction);
  for (const EnvironmentField fraction : fractions) {
    // The list is captured by value, since the local one is gone when the constructor returns and
    // the signal comes later.
    connect(entries_.value(Edit(fraction)), &EntryField::Changed, this, [this, fractions] {
      for (const EnvironmentField other : fractions) entries_.value(Edit(other))->SetNormal();
    });
  }
  setCurrentIndex(kTabDimensions);
}

QLineEdit* EnvironmentTabs::AddEdit(QWidget& page, int tab, EnvironmentField field, int left, int top,
                                    int width) {
  QLineEdit* box = AddFieldBox(page, FieldEntry(field).Kind, EditName(field), left, top, width);
  // The map holds the address of the box's entry, not a copy, so it must not be used after the box
  // is gone.
  entries_.insert(box, &EntryOf(box));
  tabs_.insert(box, tab);
  // The field's enum value is the index, so edits_ needs room for the highest field that has a
  // box.
  edits_[static_cast<std::size_t>(field)] = box;
  // textChanged also fires when the program sets the text, not only when the user types, so
  // listeners hear of both.
  connect(box, &QLineEdit::textChanged, this,
          [this, field](const QString& text) { emit ValueChanged(field, text); });
  return box;
}

// Each box whose text changes sends ValueChanged at once. A listener that reads other boxes during
// this loop sees new values in those already filled and old ones in the rest.
void EnvironmentTabs::ShowValues(const EnvironmentDraft& draft) {
  for (EnvironmentField field : ValueFields()) ShowStartOfText(*Edit(field), draft[field]);
}

void EnvironmentTabs::BuildDimensions(Variant variant) {
  QWidget* page = AddTabPage(*this, QStringLiteral("D&imensions"));
  const bool editor = variant == Variant::Editor;

  QGroupBox* areaDepthGroup = AddFrameAt(*page, "areaDepthGroup", QString(), kAreaDepthFrame);
  // The grid function knows the places but not this class, so it hands each box's field and
  // position to the lambda. Going through AddEdit is what gets the box recorded and connected.
  areaHeadingLabel_ = environmentlayout::AddAreaDepthGrid(
      *areaDepthGroup, 600, QStringLiteral("= Air - Water"), QStringLiteral("= Water"),
      [&](EnvironmentField field, int left, int top, int width) {
        AddEdit(*areaDepthGroup, kTabDimensions, field, left, top, width);
      });

  // The caption depends on the variant, while the frame's name and place are the same in both
  // windows.
  const environmentlayout::RowLayout fractions = LayoutOfRow(EnvironmentRow::VolumeFraction);
  QGroupBox* fractionsGroup =
      AddFrameAt(*page, fractions.FrameName,
                 QString::fromUtf8(editor ? fractions.Captions.Editor : fractions.Captions.NewEnvironment),
                 kVolumeFractionsFrame);
  environmentlayout::AddVolumeFractionGrid(
      *fractionsGroup, LabelsOf::Tabs, [&](EnvironmentField fraction, int left, int top, int width) {
        AddEdit(*fractionsGroup, kTabDimensions, fraction, left, top, width);
      });
  AddFieldRows(*page, kTabDimensions, variant);
}

void EnvironmentTabs::BuildDensities(Variant variant) {
  QWidget* page = AddTabPage(*this, QStringLiteral("D&ensities"));

  // Made empty, since the constructor is given no simulation state from which the note could be
  // worded.
  noteLabel_ =
      AddLabel(*page, QStringLiteral("noteLabel"), QString(), 120, 240, 2640,
               {.Height = 1680, .Alignment = Qt::AlignLeft | Qt::AlignTop, .Wrap = LabelWrap::AtWords});
  AddLabel(*page, QStringLiteral("fishDensityNoteLabel"),
           QStringLiteral("Density of fish refers to the mass of fish / volume of fish"), 120, 2160, 2640,
           {.Height = 660, .Alignment = Qt::AlignLeft | Qt::AlignTop, .Wrap = LabelWrap::AtWords});

  densitiesGroup_ =
      AddFrameAt(*page, LayoutOfRow(EnvironmentRow::Density).FrameName, QString(), kDensitiesFrame);
  environmentlayout::AddDensityLineNames(*densitiesGroup_);
  // The densities of air and of water are the program's own, shown beside
  // the typed ones where no field gives them.
  for (const std::size_t n : environmentlayout::ProgramDensitiesShown()) {
    // The same n indexes kProgramDensityPlaces, kProgramDensities and programDensityLabels_, so
    // the three must keep the same order; otherwise a density would show at another one's place.
    const environmentlayout::ProgramDensityPlace& at = environmentlayout::kProgramDensityPlaces[n];
    const TwipsPoint value =
        AddGridHeading(*densitiesGroup_, kDensityColumns, at.Cell, LabelsOf::Tabs, at.Heading);
    // There are only two cases here: a value other than OfAir gets the figure for water.
    const bool air = kProgramDensities[n].Value == OwnDensity::OfAir;
    QLabel* label = AddLabel(*densitiesGroup_, QString::fromLatin1(at.Name),
                             air ? QStringLiteral("1.305") : QStringLiteral("1000"), value.Left, value.Top,
                             kDensityColumns.ValueWidth, {.Height = kBoxHeight, .Alignment = kCentred});
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    programDensityLabels_[n] = label;
  }

  AddGridRow(*densitiesGroup_, EnvironmentRow::Density, LabelsOf::Tabs, kDensityColumns,
             [&](EnvironmentField density, int left, int top, int width) {
               AddEdit(*densitiesGroup_, kTabDensities, density, left, top, width);
             });
  AddFieldRows(*page, kTabDensities, variant);
}

void EnvironmentTabs::BuildOrganicCarbon(Variant variant) {
  // In a tab title a single & marks the shortcut letter, here r, and && shows as one "&".
  AddFieldRows(*AddTabPage(*this, QStringLiteral("O&rg. Carb. && Advection")), kTabOrganicCarbon, variant);
}

void EnvironmentTabs::BuildTransportVelocities(Variant variant) {
  AddFieldRows(*AddTabPage(*this, QStringLiteral("Transport &Velocities")), kTabTransportVelocities, variant);
}

void EnvironmentTabs::AddFieldRows(QWidget& page, int tab, Variant variant) {
  // The caption is chosen by a pointer to member, not as a text: a tab can have several frames,
  // and the layout function applies the same choice to the captions of each.
  environmentlayout::AddFieldRowsOfTab(
      page, tab, LabelsOf::Tabs,
      variant == Variant::Editor ? &environmentlayout::FrameCaptions::Editor
                                 : &environmentlayout::FrameCaptions::NewEnvironment,
      [this, tab](QWidget& parent, EnvironmentField field, int left, int top, int width) {
        AddEdit(parent, tab, field, left, top, width);
      });
}

std::vector<QLabel*> EnvironmentTabs::DensityLabels(OwnDensity value) const {
  std::vector<QLabel*> labels;
  // A density that the constructor gave no label has a null entry and is passed over. The same
  // density may be shown in more than one place, so the result is a list, and it can be empty.
  for (std::size_t n = 0; n < kProgramDensities.size(); ++n)
    if (programDensityLabels_[n] != nullptr && kProgramDensities[n].Value == value)
      labels.push_back(programDensityLabels_[n]);
  return labels;
}

// The air figure and the superscript come from the state, while the water figure is the constant
// kWaterDensity. The text is a snapshot: after a change of the state's air density it has to be
// made again.
QString DensityNote(const SimulationState& state) {
  const QString cubed = QString::fromStdString(state.Texts.SuperscriptThree);
  return QStringLiteral("Note that 'air vapour' is assumed to have a density of ") +
         QString::fromStdString(model::AirDensityLabel(state)) + QStringLiteral(" kg/m") + cubed +
         QStringLiteral(" and 'pure' water has a density of ") +
         QString::fromStdString(PlainSingle(kWaterDensity)) + QStringLiteral(" kg/m") + cubed;
}

}  // namespace kestrin
