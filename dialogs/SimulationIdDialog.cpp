#include "dialogs/SimulationIdDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

SimulationIdDialog::SimulationIdDialog(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("SimulationIdDialog"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("Simulation ID"), 0, 0, 5175);

  simulationIdLabel_ =
      new QLabel(QStringLiteral("Enter your name and/or a unique simulation identifier"), this);
  simulationIdLabel_->setObjectName(QStringLiteral("simulationIdLabel"));
  PlaceTwips(*simulationIdLabel_, 360, 720, 4395, 195);

  simulationIdEdit_ = new QLineEdit(QString::fromStdString(context_.State.Sim.SimID), this);
  simulationIdEdit_->setObjectName(QStringLiteral("simulationIdEdit"));
  PlaceTwips(*simulationIdEdit_, 360, 960, 4335, 285);

  commentsLabel_ = new QLabel(QStringLiteral("Enter any additional comments"), this);
  commentsLabel_->setObjectName(QStringLiteral("commentsLabel"));
  PlaceTwips(*commentsLabel_, 360, 1560, 4335, 195);

  commentsEdit_ = new QLineEdit(QString::fromStdString(context_.State.Sim.SimComments), this);
  commentsEdit_->setObjectName(QStringLiteral("commentsEdit"));
  PlaceTwips(*commentsEdit_, 360, 1800, 4335, 285);

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 2520, 2280, 975);
  connect(okButton_, &QPushButton::clicked, this, &SimulationIdDialog::OnOkClicked);

  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 3720, 2280, 975);
  connect(helpButton_, &QPushButton::clicked, this, &SimulationIdDialog::OnHelpClicked);

  // Only OK closes the dialog: Esc and the window's close press it.
  ApplyDialogChrome(
      *this, {.WidthTwips = 5100, .HeightTwips = 2910, .DefaultButton = okButton_, .CloseButton = okButton_});
}

void SimulationIdDialog::OnOkClicked() {
  context_.State.Sim.SimID = simulationIdEdit_->text().toStdString();
  context_.State.Sim.SimComments = commentsEdit_->text().toStdString();
  accept();
  if (context_.Steps != nullptr) context_.Steps->SimulationIdAccepted();
}

void SimulationIdDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("USERID"), titleBand_, this);
}

}  // namespace kestrin
