#include "results/frmDiagram.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "results/DiagramTexts.h"
#include "results/NumberForms.h"
#include "results/OutputControls.h"
#include "shell/frmHelp.h"

namespace kestrin {

namespace {

constexpr int kWidthTwips = 8985;
constexpr int kHeightTwips = 6375;

// A transparent, borderless value label at its place in twips; its text
// wraps at word breaks within its width.
QLabel* NewValueLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 Qt::Alignment alignment) {
  QLabel* label = NewLabel(parent, name, alignment);
  label->setWordWrap(true);
  PlaceTwips(*label, left, top, width, height);
  return label;
}

}  // namespace

frmDiagram::frmDiagram(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("frmDiagram"));
  setFont(DialogFont());
  QPalette white = palette();
  white.setColor(QPalette::Window, VbColor(0xFFFFFF));
  setPalette(white);
  setAutoFillBackground(true);

  constexpr auto left = Qt::AlignLeft;
  constexpr auto right = Qt::AlignRight;
  constexpr auto centre = Qt::AlignHCenter;
  Label19 = NewValueLabel(this, "Label19", 120, 120, 1080, 360, left);
  Label19->setFont(VbFont(QStringLiteral("MS Sans Serif"), 13.5, true));
  Label19->setWordWrap(false);
  lblVersion = NewValueLabel(this, "lblVersion", 120, 480, 1245, 240, left);
  lblVersion->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  lblVersion->setWordWrap(false);
  Label1 = NewValueLabel(this, "Label1", 1320, 120, 6375, 345, centre);
  Label1->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75));

  struct Place {
    int left, top, width, height;
    Qt::Alignment alignment;
  };
  const Place emis[] = {{2040, 840, 750, 255, right}, {3480, 3840, 855, 255, right},
                        {360, 2040, 750, 255, right}, {4320, 4680, 750, 255, centre}};
  for (int i = 0; i < 4; ++i)
    lblEmis[i] = NewValueLabel(this, QStringLiteral("lblEmis(%1)").arg(i), emis[i].left, emis[i].top,
                          emis[i].width, emis[i].height, emis[i].alignment);
  lblInflowRateAir = NewValueLabel(this, "lblInflowRateAir", 1800, 1200, 1005, 255, right);
  lblInflowRateWat = NewValueLabel(this, "lblInflowRateWat", 3600, 4080, 1005, 255, right);
  const Place medium[] = {{4080, 840, 1695, 615, centre}, {5400, 2880, 1695, 615, centre},
                          {1800, 2400, 1695, 615, centre}, {5280, 4800, 2055, 615, centre}};
  for (int i = 0; i < 4; ++i)
    lblMedium[i] = NewValueLabel(this, QStringLiteral("lblMedium(%1)").arg(i), medium[i].left, medium[i].top,
                            medium[i].width, medium[i].height, medium[i].alignment);
  const Place conc[] = {{3960, 1440, 2085, 255, centre}, {5400, 3480, 1725, 255, centre},
                        {1800, 3000, 1695, 495, centre}, {5280, 5400, 2205, 375, centre}};
  for (int i = 0; i < 4; ++i)
    lblConcNg[i] = NewValueLabel(this, QStringLiteral("lblConcNg(%1)").arg(i), conc[i].left, conc[i].top,
                            conc[i].width, conc[i].height, conc[i].alignment);
  const Place transfer[] = {{4560, 1800, 975, 255, right},  {4320, 2040, 855, 255, left},
                            {6480, 1800, 1335, 255, left},  {4920, 3960, 1215, 255, right},
                            {2880, 1680, 735, 255, right},  {4200, 2760, 975, 255, centre},
                            {6720, 3960, 1215, 255, left}};
  for (int i = 0; i < 7; ++i)
    lblTransRateK[i] = NewValueLabel(this, QStringLiteral("lblTransRateK(%1)").arg(i), transfer[i].left,
                                transfer[i].top, transfer[i].width, transfer[i].height, transfer[i].alignment);
  Label10 = NewValueLabel(this, "Label10", 6960, 480, 1005, 255, left);
  Label11 = NewValueLabel(this, "Label11", 7080, 960, 1005, 255, left);
  Label12 = NewValueLabel(this, "Label12", 7920, 2400, 1005, 255, left);
  Label13 = NewValueLabel(this, "Label13", 7680, 3000, 1005, 255, left);
  Label14 = NewValueLabel(this, "Label14", 1800, 3840, 1005, 255, centre);
  Label16 = NewValueLabel(this, "Label16", 7800, 4320, 885, 255, left);
  Label17 = NewValueLabel(this, "Label17", 7800, 5160, 1005, 255, left);
  Label8 = NewValueLabel(this, "Label8", 1560, 4200, 2565, 2055, left);
  Label8->setWordWrap(false);

  // The dotted frame around the picture's key to the arrows.
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px dotted palette(button-text); }"));
  PlaceTwips(*Shape1, 120, 3360, 1215, 2895);
  Shape1->lower();

  cmdDiag_OK = NewButton(this, QStringLiteral("cmdDiag_OK"), QStringLiteral("O&K"), 6480, 5880);
  cmdDiag_Help = NewButton(this, QStringLiteral("cmdDiag_Help"), QStringLiteral("&Help"), 7680, 5880);
  connect(cmdDiag_OK, &QPushButton::clicked, this, &frmDiagram::cmdDiag_OK_Click);
  connect(cmdDiag_Help, &QPushButton::clicked, this, &frmDiagram::cmdDiag_Help_Click);

  DialogChrome chrome;
  chrome.WidthTwips = kWidthTwips;
  chrome.HeightTwips = kHeightTwips;
  chrome.DefaultButton = cmdDiag_OK;
  chrome.Borderless = true;
  ApplyDialogChrome(*this, chrome);
  FormLoad();
}

void frmDiagram::FormLoad() {
  picture_.load(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")));
  SetBusyPointer();
  const SimulationState& s = app_.State;
  const DiagramTexts d = MakeDiagramTexts(s);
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
  Label8->setText(d.ResidenceBlock);
  Label10->setText(d.AdvAir);
  Label11->setText(d.ReactAir);
  Label12->setText(d.AdvWat);
  Label13->setText(d.ReactWat);
  Label14->setText(d.ReactSoil);
  Label16->setText(d.AdvSed);
  Label17->setText(d.ReactSed);
  SetNormalPointer();
}

void frmDiagram::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!picture_.isValid()) return;
  QPainter painter(this);
  picture_.render(&painter, QRectF(0, 0, Twips(kWidthTwips), Twips(kHeightTwips)));
}

void frmDiagram::cmdDiag_OK_Click() {
  done(QDialog::Accepted);
  if (app_.Main) app_.Main->FocusButton(MainButton::Charts);
}

void frmDiagram::cmdDiag_Help_Click() {
  app_.State.Sim.HelpTopic = "DIAG";
  cmdDiag_OK->setFocus();
  ShowHelp(app_, HelpViewer::Small, this);
}

}  // namespace kestrin
