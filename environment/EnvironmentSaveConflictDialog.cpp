#include "environment/EnvironmentSaveConflictDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "environment/EnvironmentLookup.h"
#include "environment/FormParts.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentEditor.h"
#include "platform/MessageBoxes.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"

namespace kestrin {

EnvironmentSaveConflictDialog::EnvironmentSaveConflictDialog(WindowContext& app, EnvironmentEditor& editor, StoredRecord stored, QWidget* parent)
    : QDialog(parent), app_(app), editor_(editor), stored_(std::move(stored)) {
  setObjectName(QStringLiteral("EnvironmentSaveConflictDialog"));

  lblTitle = new TitleBand(QStringLiteral("Environment Database Message"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 5655, 255);

  Label2 = AddLabel(*this, QStringLiteral("Label2"), QString(), 480, 480, 4455, 615,
                             Qt::AlignHCenter | Qt::AlignTop);

  fraSave = AddFrame(*this, QStringLiteral("fraSave"), QString(), 240, 1320, 5055, 2535);
  for (int i = 0; i < 2; ++i) {
    optSave[i] = new QRadioButton(fraSave);
    optSave[i]->setObjectName(Indexed("optSave", i));
    optSave[i]->setFont(DialogFont());
    PlaceTwips(*optSave[i], 480, i == 0 ? 480 : 1320, 4455, 255);
  }
  lblOptSave = envform::AddNote(*fraSave, QStringLiteral("lblOptSave"), QString(), 840, 720, 3735, 375);
  lblNewNmPrompt = AddLabel(*fraSave, QStringLiteral("lblNewNmPrompt"), QStringLiteral("New Name"), 720,
                                     1815, 915, 255, Qt::AlignRight | Qt::AlignVCenter);
  txtNewNm = AddBox(*fraSave, QStringLiteral("txtNewNm"), 1800, 1800, 2775);

  cmdOK = AddButton(*this, QStringLiteral("cmdOK"), QStringLiteral("O&K"), 1560, 4080, 1095, 375, true);
  cmdCancel = AddButton(*this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 2880, 4080, 1095, 375,
                                 true);
  cmdHelp = AddButton(*this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 4200, 4080, 1095, 375, true);
  connect(cmdOK, &QPushButton::clicked, this, &EnvironmentSaveConflictDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &EnvironmentSaveConflictDialog::cmdCancel_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &EnvironmentSaveConflictDialog::cmdHelp_Click);

  // No default and no cancel button: Enter and Esc answer nothing.
  ApplyDialogChrome(*this, {.WidthTwips = 5595, .HeightTwips = 4680});
  Form_Load();
}

void EnvironmentSaveConflictDialog::Form_Load() {
  SetBusyPointer();
  Label2->setText(QStringLiteral("The Environment you have selected to save is in the\n"
                                 "Environment Database, however one or more of the \n"
                                 "Environment properties differ from those in the Database."));
  optSave[0]->setText(QStringLiteral("CHANGE the properties of "));
  lblOptSave->setText(editor_.cboEnvName->currentText() + QStringLiteral(" in the database."));
  optSave[1]->setText(QStringLiteral("RENAME this environment and add to the database."));
  SetNormalPointer();
}

void EnvironmentSaveConflictDialog::cmdOK_Click() {
  if (optSave[0]->isChecked()) {
    app_.State.Sim.DBAction = "Change Environment";
    Confirm(stored_);
    return;
  }
  if (optSave[1]->isChecked()) {
    if (txtNewNm->text().isEmpty()) {
      RefuseNewName(messages::TitleIncomplete, messages::MsgIncomplete);
      return;
    }
    const auto stored = NewNameStored();
    if (!stored) {
      // The typed name stays, and so does the dialog.
      editor_.ReportDatabaseFault(QStringLiteral("The environment could not be renamed to \"%1\": the Environment "
                                                 "Database could not be searched. Nothing has been written.")
                                      .arg(txtNewNm->text()));
      txtNewNm->setFocus();
      return;
    }
    if (*stored) {
      RefuseNewName(messages::TitleCannotSaveEnv, messages::MsgEnvExists);
      return;
    }
    app_.State.Sim.DBAction = "Rename Environment";
    app_.State.Sim.NewRecordName = txtNewNm->text().toStdString();
    Confirm(std::nullopt);
    return;
  }
  editor_.lblTitle->SetNormal();
  done(QDialog::Rejected);
}

void EnvironmentSaveConflictDialog::Confirm(std::optional<StoredRecord> stored) {
  EnvironmentConfirmDialog confirm(app_, editor_, std::move(stored), this);
  const int result = RunModal(confirm);
  done(result);
}

std::optional<bool> EnvironmentSaveConflictDialog::NewNameStored() {
  app_.State.Sim.NameFound = False;
  const EnvironmentLookup found = FindEnvironment(editor_.BoundTable(), txtNewNm->text(), Qt::CaseInsensitive);
  if (!found.Read) return std::nullopt;
  if (found.Record) app_.State.Sim.NameFound = True;
  return found.Record.has_value();
}

void EnvironmentSaveConflictDialog::RefuseNewName(const QString& title, const QString& message) {
  // The box has no change handling: the highlight stays until the dialog closes.
  QPalette palette = txtNewNm->palette();
  palette.setColor(QPalette::Base, VbColor(kErrorBackColor));
  txtNewNm->setPalette(palette);
  ShowMessage(message, messages::StyleExclamation, title);
  txtNewNm->setFocus();
}

void EnvironmentSaveConflictDialog::cmdCancel_Click() {
  editor_.lblTitle->SetNormal();
  done(QDialog::Rejected);
}

void EnvironmentSaveConflictDialog::cmdHelp_Click() {
  cmdOK->setFocus();
  ShowHelp(QStringLiteral("DBMESSENV"), lblTitle, this);
}

}  // namespace kestrin
