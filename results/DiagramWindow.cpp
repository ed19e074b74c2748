#include "results/DiagramWindow.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "output/DiagramTexts.h"
#include "results/OutputControls.h"
#include "common/HelpViewer.h"

namespace kestrin {

DiagramWindow::DiagramWindow(WindowContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("DiagramWindow"));
  UseWhitePage(*this);

  constexpr auto left = Qt::AlignLeft;
  constexpr auto centre = Qt::AlignHCenter;
  BuildTitleLabels(*this,
                   {{120, 120, 1080, 360, left}, {120, 480, 1245, 240, left}, {1320, 120, 6375, 345, centre}});
  BuildValueLabels(*this, ValuePlacesOnPicture());

  cmdDiag_OK = NewButton(this, QStringLiteral("cmdDiag_OK"), QStringLiteral("O&K"), 6480, 5880);
  cmdDiag_Help = NewButton(this, QStringLiteral("cmdDiag_Help"), QStringLiteral("&Help"), 7680, 5880);
  connect(cmdDiag_OK, &QPushButton::clicked, this, &DiagramWindow::cmdDiag_OK_Click);
  connect(cmdDiag_Help, &QPushButton::clicked, this, &DiagramWindow::cmdDiag_Help_Click);

  DialogChrome chrome;
  chrome.WidthTwips = kDiagramWidthTwips;
  chrome.HeightTwips = kDiagramHeightTwips;
  chrome.DefaultButton = cmdDiag_OK;
  chrome.CloseButton = cmdDiag_OK;
  chrome.Borderless = true;
  ApplyDialogChrome(*this, chrome);
  FormLoad();
}

void DiagramWindow::FormLoad() {
  picture_.load(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")));
  SetBusyPointer();
  const SimulationState& s = app_.State;
  const DiagramTexts texts = MakeDiagramTexts(s);
  ShowTexts(texts, s);
  Label8->setText(texts.ResidenceBlock);
  SetNormalPointer();
}

void DiagramWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  PaintPicture(*this, picture_);
}

void DiagramWindow::cmdDiag_OK_Click() {
  done(QDialog::Accepted);
  if (app_.Main) app_.Main->FocusButton(MainButton::Charts);
}

void DiagramWindow::cmdDiag_Help_Click() {
  cmdDiag_OK->setFocus();
  ShowHelp(QStringLiteral("DIAG"), nullptr, this);
}

}  // namespace kestrin
