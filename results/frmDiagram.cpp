/*
 * Builds the diagram window and fills it once from the simulation state. The constructor creates
 * the labels and buttons, applies the dialog settings and ends with FormLoad, which loads the
 * picture and turns the state into texts. Later changes of the state do not reach an open window.
 * OK closes it and hands the focus to the main window, while Help opens the small viewer over it.
 */
#include "results/frmDiagram.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "results/DiagramTexts.h"
#include "results/OutputControls.h"
#include "shell/frmHelp.h"

namespace kestrin {

frmDiagram::frmDiagram(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("frmDiagram"));
  UseWhitePage(*this);

  constexpr auto left = Qt::AlignLeft;
  constexpr auto right = Qt::AlignRight;
  constexpr auto centre = Qt::AlignHCenter;
  BuildTitleLabels(*this,
                   {{120, 120, 1080, 360, left}, {120, 480, 1245, 240, left}, {1320, 120, 6375, 345, centre}});
  // The places follow the boxes and arrows of the picture, so a change to its layout needs the
  // matching numbers changed here.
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
  BuildValueLabels(*this, places);

  cmdDiag_OK = NewButton(this, QStringLiteral("cmdDiag_OK"), QStringLiteral("O&K"), 6480, 5880);
  cmdDiag_Help = NewButton(this, QStringLiteral("cmdDiag_Help"), QStringLiteral("&Help"), 7680, 5880);
  connect(cmdDiag_OK, &QPushButton::clicked, this, &frmDiagram::cmdDiag_OK_Click);
  connect(cmdDiag_Help, &QPushButton::clicked, this, &frmDiagram::cmdDiag_Help_Click);

  DialogChrome chrome;
  chrome.WidthTwips = kDiagramWidthTwips;
  chrome.HeightTwips = kDiagramHeightTwips;
  chrome.DefaultButton = cmdDiag_OK;
  chrome.Borderless = true;
  ApplyDialogChrome(*this, chrome);
  // Comes last because it writes into the labels made above.
  FormLoad();
}

void frmDiagram::FormLoad() {
  // The result of load is not checked here; HasPicture reports it afterwards.
  picture_.load(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")));
  // Paired with SetNormalPointer at the end; an early return between them would leave the busy
  // pointer on.
  SetBusyPointer();
  const SimulationState& s = app_.State;
  const DiagramTexts texts = MakeDiagramTexts(s);
  ShowTexts(texts, s);
  Label8->setText(texts.ResidenceBlock);
  SetNormalPointer();
}

void frmDiagram::paintEvent(QPaintEvent* event) {
  // The picture goes over the dialog's own background, and the child labels are painted after
  // their parent, so they stay on top of it.
  QDialog::paintEvent(event);
  PaintPicture(*this, picture_);
}

void frmDiagram::cmdDiag_OK_Click() {
  done(QDialog::Accepted);
  // Main is null by default, and then the window only closes.
  if (app_.Main) app_.Main->FocusButton(MainButton::Charts);
}

void frmDiagram::cmdDiag_Help_Click() {
  // The key must be set before ShowHelp, because the viewer reads it while it is being built. The
  // topic table lists DIAG for the small viewer only, so key and size have to agree.
  app_.State.Sim.HelpTopic = "DIAG";
  cmdDiag_OK->setFocus();
  ShowHelp(app_, HelpViewer::Small, this);
}

}  // namespace kestrin
