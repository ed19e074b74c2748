#include "environment/EnvironmentLayout.h"

#include <QLabel>
#include <QTabWidget>

#include <vector>

#include "platform/Fonts.h"

namespace kestrin::environmentlayout {

const FieldRowPlace& PlaceOfRow(EnvironmentRow row) {
  static constexpr FieldRowPlace kOrganicCarbon{
      .LabelLeft = 240, .LabelWidth = 1920, .ValueLeft = 2280, .Top = 420, .FrameHeight = 1800};
  static constexpr FieldRowPlace kLipid{
      .LabelLeft = 240, .LabelWidth = 1920, .ValueLeft = 2280, .Top = 420, .FrameHeight = 840};
  static constexpr FieldRowPlace kResidenceTimes{
      .LabelLeft = 240, .LabelWidth = 1920, .ValueLeft = 2340, .Top = 420, .FrameHeight = 1800};
  static constexpr FieldRowPlace kVelocities{.LabelLeft = 240,
                                             .LabelWidth = 2580,
                                             .ValueLeft = 2880,
                                             .Top = 420,
                                             .PerColumn = 6,
                                             .ColumnStep = 4020,
                                             .FrameHeight = 3000};
  static constexpr FieldRowPlace kScavenging{
      .LabelLeft = 360, .LabelWidth = 2580, .ValueLeft = 3000, .Top = 3360};
  switch (row) {
    case EnvironmentRow::Lipid:
      return kLipid;
    case EnvironmentRow::ResidenceTime:
      return kResidenceTimes;
    case EnvironmentRow::TransportVelocity:
      return kVelocities;
    case EnvironmentRow::ScavengingRatio:
      return kScavenging;
    default:
      return kOrganicCarbon;
  }
}

void AddFieldRow(QWidget& frame, EnvironmentRow row, LabelsOf labels,
                 const std::function<void(EnvironmentField field, int left, int top)>& addValue) {
  const FieldRowPlace& place = PlaceOfRow(row);
  const std::vector<EnvironmentField> fields = FieldsOfRow(row);
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const int line = place.PerColumn > 0 ? static_cast<int>(n) % place.PerColumn : static_cast<int>(n);
    const int column = place.PerColumn > 0 ? static_cast<int>(n) / place.PerColumn : 0;
    const int top = place.Top + line * place.Step;
    const int offset = column * place.ColumnStep;
    const FieldLabels& texts = FieldEntry(fields[n]).Labels;
    AddLabel(frame, QString(),
             QString::fromUtf8(labels == LabelsOf::Tabs ? texts.Editor : texts.Confirmation),
             place.LabelLeft + offset, top + 15, place.LabelWidth);
    addValue(fields[n], place.ValueLeft + offset, top);
  }
}

void AddVolumeFractionGrid(QWidget& frame, const char* particlesHeading,
                           const std::function<void(int fraction, int left, int top)>& addValue) {
  struct Cell {
    int Row, Column;
    const char* Heading;
  };
  const Cell cells[9] = {{},
                         {0, 0, "Aerosol"},
                         {1, 0, particlesHeading},
                         {1, 1, "Fish"},
                         {2, 0, "Air"},
                         {2, 1, "Water"},
                         {2, 2, "Solids"},
                         {3, 0, "Water"},
                         {3, 1, "Solids"}};
  const char* rowNames[4] = {"Air:", "Water:", "Soil:", "Sediment:"};
  for (int r = 0; r < 4; ++r)
    AddLabel(frame, QString(), QString::fromLatin1(rowNames[r]), 120, kGridValueTop[r] + 15, 960);
  for (int i = 1; i <= 8; ++i) {
    const int left = 1140 + cells[i].Column * 1140;
    const int top = kGridValueTop[cells[i].Row];
    AddLabel(frame, QString(), QString::fromLatin1(cells[i].Heading), left - 60, top - kGridHeadingAbove,
             1140, 255, kCentred);
    addValue(i, left, top);
  }
}

QLabel* AddNote(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                int height) {
  QLabel* label = AddLabel(parent, name, text, left, top, width, height, Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QWidget* AddPage(QTabWidget& tabs, const QString& caption) {
  auto* page = new QWidget;
  page->setFont(DialogFont());
  tabs.addTab(page, caption);
  return page;
}

}  // namespace kestrin::environmentlayout
