/*
 * Creates the labels that lie over the process diagram's picture, fills them and paints the
 * picture itself. A deriving page calls BuildTitleLabels and BuildValueLabels first, since they
 * alone set the label pointers that ShowTexts then uses. Places, labels and texts meet by array
 * index, so a change of order in one has to be made in all three. Places are in twips, while
 * PaintPicture takes its offsets in the page's own units.
 */
#include "output/DiagramLabels.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "output/DiagramTexts.h"
#include "output/NumberForms.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

// A place holds only the horizontal alignment; AlignTop is added here, so a text shorter than its
// box stays at the upper edge. The label starts empty until ShowTexts or the deriving class fills
// it.
QLabel* NewDiagramLabel(QWidget& parent, const QString& name, const LabelPlace& place) {
  return AddLabel(parent, name, QString(), place.left, place.top, place.width,
                  {.Font = LabelFont::Inherited,
                   .Height = place.height,
                   .Alignment = place.alignment | Qt::AlignTop,
                   .Wrap = LabelWrap::AtWords});
}

// Each entry is left, top, width, height and alignment in twips, within the picture's 8985 by
// 6375. A right-aligned value ends at left + width and grows to the left: the emission into air
// ends at 2040 + 750 = 2790. The rightmost box, water advection, ends at 7920 + 1005 = 8925, so
// little room is left there for widening.
DiagramValuePlaces ValuePlacesOnPicture() {
  constexpr auto left = Qt::AlignLeft;
  constexpr auto right = Qt::AlignRight;
  constexpr auto centre = Qt::AlignHCenter;
  DiagramValuePlaces places;
  places.Emissions = {{{2040, 840, 750, 255, right},
                       {3480, 3840, 855, 255, right},
                       {360, 2040, 750, 255, right},
                       {4320, 4680, 750, 255, centre}}};
  places.AirInflow = {1800, 1200, 1005, 255, right};
  places.WaterInflow = {3600, 4080, 1005, 255, right};
  // These boxes are higher than the single-line ones because each amount text has three lines.
  places.Amounts = {{{4080, 840, 1695, 615, centre},
                     {5400, 2880, 1695, 615, centre},
                     {1800, 2400, 1695, 615, centre},
                     {5280, 4800, 2055, 615, centre}}};
  places.Concentrations = {{{3960, 1440, 2085, 255, centre},
                            {5400, 3480, 1725, 255, centre},
                            {1800, 3000, 1695, 495, centre},
                            {5280, 5400, 2205, 375, centre}}};
  // Entry n receives the text made from kTransferPairs[n], so this list must follow that table's
  // order: index 2, the transfer 2->1, stands at 6480, 1800.
  places.TransferRates = {{{4560, 1800, 975, 255, right},
                           {4320, 2040, 855, 255, left},
                           {6480, 1800, 1335, 255, left},
                           {4920, 3960, 1215, 255, right},
                           {2880, 1680, 735, 255, right},
                           {4200, 2760, 975, 255, centre},
                           {6720, 3960, 1215, 255, left}}};
  places.AirAdvection = {6960, 480, 1005, 255, left};
  places.AirReaction = {7080, 960, 1005, 255, left};
  places.WaterAdvection = {7920, 2400, 1005, 255, left};
  places.WaterReaction = {7680, 3000, 1005, 255, left};
  places.SoilReaction = {1800, 3840, 1005, 255, centre};
  places.SedimentAdvection = {7800, 4320, 885, 255, left};
  places.SedimentReaction = {7800, 5160, 1005, 255, left};
  // The height has to hold the ten lines of ResidenceBlock, two of them empty. The box ends at
  // 4200 + 2055 = 6255, just above the picture's lower edge at 6375.
  places.ResidenceTime = {1560, 4200, 2565, 2055, left};
  return places;
}

void DiagramLabels::BuildTitleLabels(QWidget& page, const DiagramTitlePlaces& places) {
  programNameLabel_ = NewDiagramLabel(page, QStringLiteral("programNameLabel"), places.ProgramName);
  programNameLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 13.5, FontWeight::Bold));
  // Without wrapping, adjustSize in ShowTexts can widen the label to hold its text on one line,
  // whatever width the place gave.
  programNameLabel_->setWordWrap(false);
  versionLabel_ = NewDiagramLabel(page, QStringLiteral("versionLabel"), places.Version);
  versionLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
  versionLabel_->setWordWrap(false);
  const LabelPlace& heading = places.ChemicalInEnvironment;
  // Built directly, not through NewDiagramLabel, because this label has to be a WholeTextLabel;
  // alignment and wrapping are the same as there.
  chemicalInEnvironmentLabel_ =
      AddWholeTextLabel(page, QStringLiteral("chemicalInEnvironmentLabel"), TextBreaks::IntoLines,
                        heading.left, heading.top, heading.width,
                        {.Font = LabelFont::Inherited,
                         .Height = heading.height,
                         .Alignment = heading.alignment | Qt::AlignTop,
                         .Wrap = LabelWrap::AtWords});
  chemicalInEnvironmentLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
}

// Labels in the arrays get object names numbered from 0, so "emissionLabel0" is air although the
// state counts air as compartment 1.
void DiagramLabels::BuildValueLabels(QWidget& page, const DiagramValuePlaces& places) {
  for (int i = 0; i < 4; ++i)
    emissionLabels_[i] = NewDiagramLabel(page, QStringLiteral("emissionLabel%1").arg(i), places.Emissions[i]);
  airInflowLabel_ = NewDiagramLabel(page, QStringLiteral("airInflowLabel"), places.AirInflow);
  waterInflowLabel_ = NewDiagramLabel(page, QStringLiteral("waterInflowLabel"), places.WaterInflow);
  for (int i = 0; i < 4; ++i)
    amountLabels_[i] = NewDiagramLabel(page, QStringLiteral("amountLabel%1").arg(i), places.Amounts[i]);
  for (int i = 0; i < 4; ++i)
    concentrationLabels_[i] =
        NewDiagramLabel(page, QStringLiteral("concentrationLabel%1").arg(i), places.Concentrations[i]);
  // The 7 here and in ShowTexts must agree with kTransferPairCount, which sizes the texts' array.
  for (int i = 0; i < 7; ++i)
    transferRateLabels_[i] =
        NewDiagramLabel(page, QStringLiteral("transferRateLabel%1").arg(i), places.TransferRates[i]);
  airAdvectionLabel_ = NewDiagramLabel(page, QStringLiteral("airAdvectionLabel"), places.AirAdvection);
  airReactionLabel_ = NewDiagramLabel(page, QStringLiteral("airReactionLabel"), places.AirReaction);
  waterAdvectionLabel_ = NewDiagramLabel(page, QStringLiteral("waterAdvectionLabel"), places.WaterAdvection);
  waterReactionLabel_ = NewDiagramLabel(page, QStringLiteral("waterReactionLabel"), places.WaterReaction);
  soilReactionLabel_ = NewDiagramLabel(page, QStringLiteral("soilReactionLabel"), places.SoilReaction);
  sedimentAdvectionLabel_ =
      NewDiagramLabel(page, QStringLiteral("sedimentAdvectionLabel"), places.SedimentAdvection);
  sedimentReactionLabel_ =
      NewDiagramLabel(page, QStringLiteral("sedimentReactionLabel"), places.SedimentReaction);
  residenceTimeLabel_ = NewDiagramLabel(page, QStringLiteral("residenceTimeLabel"), places.ResidenceTime);
  // The block brings its own line breaks and indents, which further wrapping would upset.
  residenceTimeLabel_->setWordWrap(false);

  // The dotted frame around the picture's key to the arrows.
  arrowKeyFrame_ = new QFrame(&page);
  arrowKeyFrame_->setObjectName(QStringLiteral("arrowKeyFrame"));
  arrowKeyFrame_->setStyleSheet(QStringLiteral("QFrame { border: 1px dotted palette(button-text); }"));
  // Unlike the labels, the frame has a fixed position that does not come from places. It ends at
  // 3360 + 2895 = 6255, level with the residence-time box of ValuePlacesOnPicture.
  PlaceTwips(*arrowKeyFrame_, 120, 3360, 1215, 2895);
  // A new child widget is stacked above its earlier siblings; lowering the frame keeps it beneath
  // the labels.
  arrowKeyFrame_->lower();
}

// Can be called again for a new state, as each call replaces the texts. The caller sets
// residenceTimeLabel_ itself.
void DiagramLabels::ShowTexts(const DiagramTexts& d, const SimulationState& s) {
  chemicalInEnvironmentLabel_->setText(d.ChemInEnv);
  programNameLabel_->setText(QStringLiteral("Kestrin"));
  // Has to follow setText, because the new size is taken from the text; the label's top left
  // corner stays where it was.
  programNameLabel_->adjustSize();
  versionLabel_->setText(Utf8(s.Texts.VersionText));
  versionLabel_->adjustSize();
  for (int i = 0; i < 4; ++i) emissionLabels_[i]->setText(d.Emis[i]);
  airInflowLabel_->setText(d.InflowAir);
  waterInflowLabel_->setText(d.InflowWat);
  for (int i = 0; i < 4; ++i) amountLabels_[i]->setText(d.Medium[i]);
  for (int i = 0; i < 4; ++i) concentrationLabels_[i]->setText(d.Conc[i]);
  for (int i = 0; i < 7; ++i) transferRateLabels_[i]->setText(d.TransRate[i]);
  airAdvectionLabel_->setText(d.AdvAir);
  airReactionLabel_->setText(d.ReactAir);
  waterAdvectionLabel_->setText(d.AdvWat);
  waterReactionLabel_->setText(d.ReactWat);
  soilReactionLabel_->setText(d.ReactSoil);
  sedimentAdvectionLabel_->setText(d.AdvSed);
  sedimentReactionLabel_->setText(d.ReactSed);
}

// Opens its own painter on the page, so it belongs inside the page's paint event, with no other
// painter active on the page.
void DiagramLabels::PaintPicture(QWidget& page, QSvgRenderer& picture, int top, QPoint origin, QRect clip) {
  if (!picture.isValid()) return;
  QPainter painter(&page);
  // An empty rectangle set as the clip would hide the whole picture, so it is taken to mean no
  // clipping.
  if (!clip.isEmpty()) painter.setClipRect(clip);
  // The picture is scaled to fill this rectangle. With origin (10, 20) and top 30 it starts at x
  // 10, y 50.
  picture.render(&painter,
                 QRectF(origin.x(), origin.y() + top, Twips(kDiagramWidthTwips), Twips(kDiagramHeightTwips)));
}

}  // namespace kestrin
