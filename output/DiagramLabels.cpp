#include "output/DiagramLabels.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "output/DiagramTexts.h"
#include "output/NumberForms.h"

namespace kestrin {

QLabel* NewDiagramLabel(QWidget& parent, const QString& name, const LabelPlace& place) {
  auto* label = new QLabel(&parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(place.alignment | Qt::AlignTop);
  label->setWordWrap(true);
  PlaceTwips(*label, place.left, place.top, place.width, place.height);
  return label;
}

DiagramValuePlaces ValuePlacesOnPicture() {
  constexpr auto left = Qt::AlignLeft;
  constexpr auto right = Qt::AlignRight;
  constexpr auto centre = Qt::AlignHCenter;
  DiagramValuePlaces places;
  places.Emis = {{{2040, 840, 750, 255, right}, {3480, 3840, 855, 255, right},
                  {360, 2040, 750, 255, right}, {4320, 4680, 750, 255, centre}}};
  places.InflowRateAir = {1800, 1200, 1005, 255, right};
  places.InflowRateWat = {3600, 4080, 1005, 255, right};
  places.Medium = {{{4080, 840, 1695, 615, centre}, {5400, 2880, 1695, 615, centre},
                    {1800, 2400, 1695, 615, centre}, {5280, 4800, 2055, 615, centre}}};
  places.ConcNg = {{{3960, 1440, 2085, 255, centre}, {5400, 3480, 1725, 255, centre},
                    {1800, 3000, 1695, 495, centre}, {5280, 5400, 2205, 375, centre}}};
  places.TransRateK = {{{4560, 1800, 975, 255, right},  {4320, 2040, 855, 255, left},
                        {6480, 1800, 1335, 255, left},  {4920, 3960, 1215, 255, right},
                        {2880, 1680, 735, 255, right},  {4200, 2760, 975, 255, centre},
                        {6720, 3960, 1215, 255, left}}};
  places.Label10 = {6960, 480, 1005, 255, left};
  places.Label11 = {7080, 960, 1005, 255, left};
  places.Label12 = {7920, 2400, 1005, 255, left};
  places.Label13 = {7680, 3000, 1005, 255, left};
  places.Label14 = {1800, 3840, 1005, 255, centre};
  places.Label16 = {7800, 4320, 885, 255, left};
  places.Label17 = {7800, 5160, 1005, 255, left};
  places.Label8 = {1560, 4200, 2565, 2055, left};
  return places;
}

void DiagramLabels::BuildTitleLabels(QWidget& page, const DiagramTitlePlaces& places) {
  Label19 = NewDiagramLabel(page, QStringLiteral("Label19"), places.Label19);
  Label19->setFont(VbFont(QStringLiteral("MS Sans Serif"), 13.5, true));
  Label19->setWordWrap(false);
  lblVersion = NewDiagramLabel(page, QStringLiteral("lblVersion"), places.lblVersion);
  lblVersion->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  lblVersion->setWordWrap(false);
  Label1 = NewDiagramLabel(page, QStringLiteral("Label1"), places.Label1);
  Label1->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
}

void DiagramLabels::BuildValueLabels(QWidget& page, const DiagramValuePlaces& places) {
  for (int i = 0; i < 4; ++i)
    lblEmis[i] = NewDiagramLabel(page, QStringLiteral("lblEmis(%1)").arg(i), places.Emis[i]);
  lblInflowRateAir = NewDiagramLabel(page, QStringLiteral("lblInflowRateAir"), places.InflowRateAir);
  lblInflowRateWat = NewDiagramLabel(page, QStringLiteral("lblInflowRateWat"), places.InflowRateWat);
  for (int i = 0; i < 4; ++i)
    lblMedium[i] = NewDiagramLabel(page, QStringLiteral("lblMedium(%1)").arg(i), places.Medium[i]);
  for (int i = 0; i < 4; ++i)
    lblConcNg[i] = NewDiagramLabel(page, QStringLiteral("lblConcNg(%1)").arg(i), places.ConcNg[i]);
  for (int i = 0; i < 7; ++i)
    lblTransRateK[i] = NewDiagramLabel(page, QStringLiteral("lblTransRateK(%1)").arg(i), places.TransRateK[i]);
  Label10 = NewDiagramLabel(page, QStringLiteral("Label10"), places.Label10);
  Label11 = NewDiagramLabel(page, QStringLiteral("Label11"), places.Label11);
  Label12 = NewDiagramLabel(page, QStringLiteral("Label12"), places.Label12);
  Label13 = NewDiagramLabel(page, QStringLiteral("Label13"), places.Label13);
  Label14 = NewDiagramLabel(page, QStringLiteral("Label14"), places.Label14);
  Label16 = NewDiagramLabel(page, QStringLiteral("Label16"), places.Label16);
  Label17 = NewDiagramLabel(page, QStringLiteral("Label17"), places.Label17);
  Label8 = NewDiagramLabel(page, QStringLiteral("Label8"), places.Label8);
  Label8->setWordWrap(false);

  // The dotted frame around the picture's key to the arrows.
  Shape1 = new QFrame(&page);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px dotted palette(button-text); }"));
  PlaceTwips(*Shape1, 120, 3360, 1215, 2895);
  Shape1->lower();
}

void DiagramLabels::ShowTexts(const DiagramTexts& d, const SimulationState& s) {
  Label1->setText(d.ChemInEnv);
  Label19->setText(QStringLiteral("Kestrin"));
  Label19->adjustSize();
  lblVersion->setText(Utf8(s.Texts.VersionText));
  lblVersion->adjustSize();
  for (int i = 0; i < 4; ++i) lblEmis[i]->setText(d.Emis[i]);
  lblInflowRateAir->setText(d.InflowAir);
  lblInflowRateWat->setText(d.InflowWat);
  for (int i = 0; i < 4; ++i) lblMedium[i]->setText(d.Medium[i]);
  for (int i = 0; i < 4; ++i) lblConcNg[i]->setText(d.Conc[i]);
  for (int i = 0; i < 7; ++i) lblTransRateK[i]->setText(d.TransRate[i]);
  Label10->setText(d.AdvAir);
  Label11->setText(d.ReactAir);
  Label12->setText(d.AdvWat);
  Label13->setText(d.ReactWat);
  Label14->setText(d.ReactSoil);
  Label16->setText(d.AdvSed);
  Label17->setText(d.ReactSed);
}

void DiagramLabels::PaintPicture(QWidget& page, QSvgRenderer& picture) {
  if (!picture.isValid()) return;
  QPainter painter(&page);
  picture.render(&painter, QRectF(0, 0, Twips(kDiagramWidthTwips), Twips(kDiagramHeightTwips)));
}

}  // namespace kestrin
