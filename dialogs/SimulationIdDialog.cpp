#include "dialogs/SimulationIdDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/HelpViewer.h"

namespace kestrin {

SimulationIdDialog::SimulationIdDialog(WindowContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  SetBusyPointer();
  setObjectName(QStringLiteral("SimulationIdDialog"));

  lblUseID = new TitleBand(QStringLiteral("Simulation ID"), this);
  lblUseID->setObjectName(QStringLiteral("lblUseID"));
  PlaceTwips(*lblUseID, 0, 0, 5175, 255);

  lbUseNm = new QLabel(QStringLiteral("Enter your name and/or a unique simulation identifier"), this);
  lbUseNm->setObjectName(QStringLiteral("lbUseNm"));
  PlaceTwips(*lbUseNm, 360, 720, 4395, 195);

  txtUseNm = new QLineEdit(QString::fromStdString(app_.State.Sim.SimID), this);
  txtUseNm->setObjectName(QStringLiteral("txtUseNm"));
  PlaceTwips(*txtUseNm, 360, 960, 4335, 285);

  LblAddCom = new QLabel(QStringLiteral("Enter any additional comments"), this);
  LblAddCom->setObjectName(QStringLiteral("LblAddCom"));
  PlaceTwips(*LblAddCom, 360, 1560, 4335, 195);

  txtAddComments = new QLineEdit(QString::fromStdString(app_.State.Sim.SimComments), this);
  txtAddComments->setObjectName(QStringLiteral("txtAddComments"));
  PlaceTwips(*txtAddComments, 360, 1800, 4335, 285);

  cmdUI_OK = new QPushButton(QStringLiteral("O&K"), this);
  cmdUI_OK->setObjectName(QStringLiteral("cmdUI_OK"));
  cmdUI_OK->setFont(DialogFont(true));
  PlaceTwips(*cmdUI_OK, 2520, 2280, 975, 375);
  connect(cmdUI_OK, &QPushButton::clicked, this, &SimulationIdDialog::cmdUI_OK_Click);

  cmdUI_Help = new QPushButton(QStringLiteral("&Help"), this);
  cmdUI_Help->setObjectName(QStringLiteral("cmdUI_Help"));
  cmdUI_Help->setFont(DialogFont(true));
  PlaceTwips(*cmdUI_Help, 3720, 2280, 975, 375);
  connect(cmdUI_Help, &QPushButton::clicked, this, &SimulationIdDialog::cmdUI_Help_Click);

  // Only OK closes the dialog: Esc and the window's close press it.
  ApplyDialogChrome(*this,
                    {.WidthTwips = 5100, .HeightTwips = 2910, .DefaultButton = cmdUI_OK, .CloseButton = cmdUI_OK});
  SetNormalPointer();
}

void SimulationIdDialog::cmdUI_OK_Click() {
  app_.State.Sim.SimID = txtUseNm->text().toStdString();
  app_.State.Sim.SimComments = txtAddComments->text().toStdString();
  accept();
  if (app_.Main != nullptr) app_.Main->SimIdAccepted();
}

void SimulationIdDialog::cmdUI_Help_Click() {
  cmdUI_OK->setFocus();
  ShowHelp(QStringLiteral("USERID"), lblUseID, this);
}

}  // namespace kestrin
