/*
 * Collects two free texts, an identifier and comments, and carries them between the dialog's boxes
 * and the shared simulation state. The constructor fills the boxes from the state, and the OK
 * handler copies both back as UTF-8 strings, closes the dialog and then tells the step sequence.
 * Between those two moments the state is untouched by typing.
 */
#include "dialogs/SimulationIdDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"

namespace kestrin {

namespace {

// The prompt above each box, shorter than a label in the other dialogs.
constexpr LabelOptions kPromptLabel = {.Height = 195};

}  // namespace

SimulationIdDialog::SimulationIdDialog(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("SimulationIdDialog"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("Simulation ID"), 0, 0, 5175);

  simulationIdLabel_ = AddLabel(*this, QStringLiteral("simulationIdLabel"),
                                QStringLiteral("Enter your name and/or a unique simulation identifier"), 360,
                                720, 4395, kPromptLabel);
  simulationIdEdit_ = AddEntryBox(*this, QStringLiteral("simulationIdEdit"), 360, 960, 4335);
  // The state is read here once. A text changed in the state after construction does not reach the
  // box, and the next OK writes the box's text over it.
  simulationIdEdit_->setText(QString::fromStdString(context_.State.Sim.SimID));

  commentsLabel_ = AddLabel(*this, QStringLiteral("commentsLabel"),
                            QStringLiteral("Enter any additional comments"), 360, 1560, 4335, kPromptLabel);
  commentsEdit_ = AddEntryBox(*this, QStringLiteral("commentsEdit"), 360, 1800, 4335);
  commentsEdit_->setText(QString::fromStdString(context_.State.Sim.SimComments));

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 2520, 2280, 975);
  connect(okButton_, &QPushButton::clicked, this, &SimulationIdDialog::OnOkClicked);

  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 3720, 2280, 975);
  connect(helpButton_, &QPushButton::clicked, this, &SimulationIdDialog::OnHelpClicked);

  // Only OK closes the dialog: Esc and the window's close press it.
  ApplyDialogChrome(
      *this, {.WidthTwips = 5100, .HeightTwips = 2910, .DefaultButton = okButton_, .CloseButton = okButton_});
}

// Both texts are stored before accept() and before the step notice, so whatever reacts to either
// finds the new values. Without a Steps object the texts are still kept and the notice is skipped.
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
