/*
 * Builds a fixed-size white page that shows the simulation's results as labels laid over a picture
 * of the environment. The constructor sets the page up, creates the labels at fixed places in
 * twips, and finally calls FormLoad, which fills them from the application's state. The texts are
 * therefore those of the moment of construction, and later changes to the state do not reach them.
 * paintEvent draws the picture on the dialog itself, so it comes out above the white ground and
 * beneath the labels, which are child widgets and paint after their parent.
 */
#include "report/frmDiagPrt.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "report/StampText.h"
#include "results/DiagramTexts.h"
#include "results/NumberForms.h"

namespace kestrin {

namespace {

// Both the dialog's size and the picture's rectangle come from these two numbers, so the label
// places stay matched to the picture. At 15 twips to a pixel (96 dpi) the page is 599 by 425
// pixels.
constexpr int kWidthTwips = 8985;
constexpr int kHeightTwips = 6375;

// A transparent, borderless label at its place in twips.
QLabel* NewLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 Qt::Alignment alignment) {
  // The parent owns the label and deletes it. Plain text keeps a "<" in a user's identifier or
  // comments from being read as markup.
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // Callers pass only the horizontal alignment. With the text held to the top, whatever does not
  // fit the given height is cut off at the bottom.
  label->setAlignment(alignment | Qt::AlignTop);
  PlaceTwips(*label, left, top, width, height);
  return label;
}

}  // namespace

frmDiagPrt::frmDiagPrt(AppContext& app, bool printDate, QWidget* parent)
    : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("frmDiagPrt"));
  setFont(DialogFont());
  QPalette white = palette();
  // The labels inherit this palette, which is where lblDate gets the white it fills itself with.
  white.setColor(QPalette::Window, VbColor(0xFFFFFF));
  setPalette(white);
  setAutoFillBackground(true);
  setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));

  constexpr auto left = Qt::AlignLeft;
  constexpr auto right = Qt::AlignRight;
  constexpr auto centre = Qt::AlignHCenter;
  Label19 = NewLabel(this, QStringLiteral("Label19"), 120, 0, 1080, 360, left);
  Label19->setFont(VbFont(QStringLiteral("MS Sans Serif"), 13.5, true));
  // Without wrapping, adjustSize in FormLoad can widen the label to hold its text on one line.
  Label19->setWordWrap(false);
  lblVersion = NewLabel(this, QStringLiteral("lblVersion"), 120, 360, 1245, 240, left);
  lblVersion->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  lblVersion->setWordWrap(false);
  Label1 = NewLabel(this, QStringLiteral("Label1"), 1320, 0, 6975, 345, centre);
  Label1->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));
  lblPrint[0] = NewLabel(this, QStringLiteral("lblPrint(0)"), 120, 600, 1965, 615, left);
  lblPrint[1] = NewLabel(this, QStringLiteral("lblPrint(1)"), 120, 1200, 1605, 735, left);
  lblDate = NewLabel(this, QStringLiteral("lblDate"), 4440, 6000, 4335, 255, left);
  lblDate->setAutoFillBackground(true);  // opaque white over the picture

  struct Place {
    int left, top, width, height;
    Qt::Alignment alignment;
  };
  // The order of the rows matters: row i places the label that FormLoad fills with element i of
  // the matching text array. The tables below work the same way.
  const Place emis[] = {{2040, 840, 750, 255, right}, {3480, 3720, 855, 255, right},
                        {360, 2040, 750, 255, right}, {4200, 4680, 750, 255, centre}};
  for (int i = 0; i < 4; ++i)
    lblEmis[i] = NewLabel(this, QStringLiteral("lblEmis(%1)").arg(i), emis[i].left, emis[i].top,
                          emis[i].width, emis[i].height, emis[i].alignment);
  lblInflowRateAir = NewLabel(this, QStringLiteral("lblInflowRateAir"), 1800, 1200, 1005, 255, right);
  lblInflowRateWat = NewLabel(this, QStringLiteral("lblInflowRateWat"), 3600, 3960, 1005, 255, right);
  const Place medium[] = {{4200, 720, 1695, 735, centre}, {5400, 2760, 1575, 735, centre},
                          {1800, 2400, 1575, 735, centre}, {5400, 4800, 1575, 735, centre}};
  for (int i = 0; i < 4; ++i)
    lblMedium[i] = NewLabel(this, QStringLiteral("lblMedium(%1)").arg(i), medium[i].left,
                            medium[i].top, medium[i].width, medium[i].height, medium[i].alignment);
  const Place conc[] = {{4080, 1440, 1965, 255, centre}, {5280, 3480, 1965, 255, centre},
                        {1680, 3120, 1725, 495, centre}, {5160, 5520, 2565, 375, centre}};
  for (int i = 0; i < 4; ++i)
    lblConcNg[i] = NewLabel(this, QStringLiteral("lblConcNg(%1)").arg(i), conc[i].left, conc[i].top,
                            conc[i].width, conc[i].height, conc[i].alignment);
  // The alignments let long texts grow away from the picture between them: row 0 is right-aligned
  // and ends at 4560 + 975 = 5535, row 2 is left-aligned and starts at 6600, so the 1065 twips
  // between stay free.
  const Place transfer[] = {{4560, 1800, 975, 255, right}, {4320, 2040, 1215, 255, left},
                            {6600, 1800, 1215, 255, left}, {5040, 3960, 975, 255, right},
                            {2640, 1680, 975, 255, right}, {4200, 2760, 735, 255, centre},
                            {6720, 3960, 1095, 255, left}};
  for (int i = 0; i < 7; ++i)
    lblTransRateK[i] = NewLabel(this, QStringLiteral("lblTransRateK(%1)").arg(i), transfer[i].left,
                                transfer[i].top, transfer[i].width, transfer[i].height,
                                transfer[i].alignment);
  Label10 = NewLabel(this, QStringLiteral("Label10"), 6840, 600, 1005, 255, left);
  Label11 = NewLabel(this, QStringLiteral("Label11"), 7080, 960, 1005, 255, left);
  Label12 = NewLabel(this, QStringLiteral("Label12"), 7920, 2400, 1005, 255, left);
  Label13 = NewLabel(this, QStringLiteral("Label13"), 7800, 3000, 1005, 255, left);
  Label14 = NewLabel(this, QStringLiteral("Label14"), 1920, 3840, 1005, 255, centre);
  Label16 = NewLabel(this, QStringLiteral("Label16"), 7800, 4200, 885, 255, left);
  Label17 = NewLabel(this, QStringLiteral("Label17"), 7800, 5160, 1005, 255, left);
  Label8 = NewLabel(this, QStringLiteral("Label8"), 1440, 4200, 2805, 2055, left);
  // Lines break only at the line feeds that FormLoad puts in the text.
  Label8->setWordWrap(false);

  // The dotted frame around the picture's key to the arrows.
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px dotted palette(button-text); }"));
  PlaceTwips(*Shape1, 120, 3360, 1215, 2895);
  // Puts the frame under its sibling labels, though still above the picture, which belongs to the
  // dialog.
  Shape1->lower();

  // Has to come last, since it writes to the labels created above.
  FormLoad(printDate);
}

// Fills every label once from the state; printDate decides whether the date line is shown.
void frmDiagPrt::FormLoad(bool printDate) {
  const SimulationState& s = app_.State;
  const DiagramTexts d = MakeDiagramTexts(s);
  Label1->setText(d.ChemInEnv);
  Label19->setText(QStringLiteral("Kestrin"));
  Label19->adjustSize();
  lblVersion->setText(Utf8(s.Texts.VersionText));
  lblVersion->adjustSize();
  lblPrint[0]->setText(QStringLiteral("Simulation Identifier:  ") + Utf8(s.Sim.SimID));
  // Without comments the label stays blank instead of showing a heading with nothing after it.
  lblPrint[1]->setText(s.Sim.SimComments.empty()
                           ? QString()
                           : QStringLiteral("Additional Information:  ") + Utf8(s.Sim.SimComments));
  picture_.load(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")));

  lblDate->setVisible(printDate);
  if (printDate) {
    // The clock is read once, so that date and time belong together: two readings around midnight
    // could pair the old day with 00:00:00.
    const QDateTime now = QDateTime::currentDateTime();
    lblDate->setText(QStringLiteral("Date: ") + DateText(now) + QStringLiteral(",  Time: ") +
                     TimeText(now));
  }

  for (int i = 0; i < 4; ++i) lblEmis[i]->setText(d.Emis[i]);
  lblInflowRateAir->setText(d.InflowAir);
  lblInflowRateWat->setText(d.InflowWat);
  for (int i = 0; i < 4; ++i) lblMedium[i]->setText(d.Medium[i]);
  for (int i = 0; i < 4; ++i) lblConcNg[i]->setText(d.Conc[i]);
  for (int i = 0; i < 7; ++i) lblTransRateK[i]->setText(d.TransRate[i]);
  // The page's block of residence times and totals is tighter than the
  // window's: no empty lines, and the units note broken after "and".
  const auto& t = s.ResTime;
  // Each unit closes its line at the start of the next literal. The result is eight lines, about
  // 257 twips each in the label's height of 2055.
  Label8->setText(QStringLiteral("Residence Time\n      Total = ") + Formatted(t.ResTimeOverall_h) +
                  QStringLiteral(" h\n      Reaction = ") + Formatted(t.ResTimeReact_h) +
                  QStringLiteral(" h\n      Advection = ") + Formatted(t.ResTimeAdv_h) +
                  QStringLiteral(" h\nTotal Emissions = ") + Formatted(s.Emis.TotEmis_kg) +
                  QStringLiteral(" kg/h\nTotal Mass = ") + Formatted(s.FugConcAmount.TotAmount_kg) +
                  QStringLiteral(" kg\n      All emission, transfer, and\nloss rates have units of kg/h."));
  Label10->setText(d.AdvAir);
  Label11->setText(d.ReactAir);
  Label12->setText(d.AdvWat);
  Label13->setText(d.ReactWat);
  Label14->setText(d.ReactSoil);
  Label16->setText(d.AdvSed);
  Label17->setText(d.ReactSed);
}

void frmDiagPrt::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // When the picture could not be loaded, the labels still appear, on plain white.
  if (!picture_.isValid()) return;
  QPainter painter(this);
  picture_.render(&painter, QRectF(0, 0, Twips(kWidthTwips), Twips(kHeightTwips)));
}

}  // namespace kestrin
