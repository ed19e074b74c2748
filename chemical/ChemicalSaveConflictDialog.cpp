#include "chemical/ChemicalSaveConflictDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/DatabaseFaults.h"
#include "chemical/ChemicalEditor.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/DialogChrome.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"

namespace kestrin {

ChemicalSaveConflictDialog::ChemicalSaveConflictDialog(WindowContext& app, ChemicalEditor& editor, StoredRecord stored)
    : QDialog(&editor), app_(app), editor_(editor), stored_(std::move(stored)) {
  SetBusyPointer();
  setObjectName(QStringLiteral("ChemicalSaveConflictDialog"));
  lblTitle = new TitleBand(QStringLiteral("Chemical Database Message"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 5655, 255);

  Label2 = MakeLabel(QStringLiteral("The Chemical you have selected to save is in the\n\r"
                                    "Chemical Database, however one or more of the \n\r"
                                    "Chemical properties differ from those in the Database."),
                     this, 480, 480, 4455, 615);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  fraSave = new QGroupBox(this);
  fraSave->setObjectName(QStringLiteral("fraSave"));
  PlaceTwips(*fraSave, 240, 1320, 5055, 2535);
  optSave[0] = new QRadioButton(QStringLiteral("CHANGE the properties of "), fraSave);
  optSave[0]->setObjectName(QStringLiteral("optSave(0)"));
  PlaceTwips(*optSave[0], 480, 480, 4095, 255);
  lblOptSave = MakeLabel(editor_.cbochemname->currentText() + QStringLiteral(" in the database."), fraSave, 840,
                         720, 3735, 375);
  lblOptSave->setObjectName(QStringLiteral("lblOptSave"));
  lblOptSave->setWordWrap(true);
  lblOptSave->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  optSave[1] = new QRadioButton(QStringLiteral("RENAME this chemical and add to the database."), fraSave);
  optSave[1]->setObjectName(QStringLiteral("optSave(1)"));
  PlaceTwips(*optSave[1], 480, 1320, 4095, 255);
  lblNewNmPrompt = MakeLabel(QStringLiteral("New Name"), fraSave, 840, 1830);
  lblNewNmPrompt->setObjectName(QStringLiteral("lblNewNmPrompt"));
  txtNewNm = new QLineEdit(fraSave);
  txtNewNm->setObjectName(QStringLiteral("txtNewNm"));
  PlaceTwips(*txtNewNm, 1800, 1800, 2775, 285);

  cmdOK =
      AddButton(*this, QStringLiteral("cmdOK"), QStringLiteral("O&K"), 1560, 4080, 1095, kButtonHeight, true);
  cmdCancel = AddButton(*this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 2880, 4080, 1095,
                        kButtonHeight, true);
  cmdHelp = AddButton(*this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 4200, 4080, 1095,
                      kButtonHeight, true);
  connect(cmdOK, &QPushButton::clicked, this, &ChemicalSaveConflictDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &ChemicalSaveConflictDialog::cmdCancel_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &ChemicalSaveConflictDialog::cmdHelp_Click);
  setTabOrder(cmdOK, cmdHelp);
  setTabOrder(cmdHelp, optSave[0]);
  setTabOrder(optSave[0], optSave[1]);
  setTabOrder(optSave[1], txtNewNm);
  setTabOrder(txtNewNm, cmdCancel);

  // Neither a default nor a cancel button: Enter and Esc do nothing here.
  ApplyDialogChrome(*this, {.WidthTwips = 5595, .HeightTwips = 4680});
  cmdOK->setFocus();
  SetNormalPointer();
}

void ChemicalSaveConflictDialog::Confirm(std::optional<StoredRecord> stored) {
  ChemicalConfirmDialog dialog(app_, editor_, std::move(stored));
  RunModal(dialog);
  accept();
}

void ChemicalSaveConflictDialog::RefuseNewName(const QString& text, const QString& title) {
  // The box has no change handling: it stays highlighted while the dialog is up.
  QPalette palette = txtNewNm->palette();
  palette.setColor(QPalette::Base, VbColor(kErrorBackColor));
  txtNewNm->setPalette(palette);
  ShowMessage(text, messages::StyleExclamation, title);
  txtNewNm->setFocus();
}

void ChemicalSaveConflictDialog::cmdOK_Click() {
  SimState& sim = app_.State.Sim;
  if (optSave[0]->isChecked()) {
    sim.DBAction = "Change Chemical";
    Confirm(stored_);
  } else if (optSave[1]->isChecked()) {
    const QString newName = txtNewNm->text();
    if (newName.isEmpty()) {
      RefuseNewName(QStringLiteral("Please enter a new name for the chemical."), QStringLiteral("New Name Missing"));
      return;
    }
    // A table that cannot be read answers nothing: the name is not taken
    // for new, and the dialog stays open for another try.
    sim.NameFound = False;
    const auto names = chemicals::ReadNames(editor_.dBKestrin, sim.DBName);
    if (!names) {
      ReportDatabaseFault(kDatabaseTitle,
                          QStringLiteral("The new name \"%1\" could not be checked against the Chemical Database.")
                              .arg(newName),
                          editor_.dBKestrin.Error(), kNothingWritten);
      txtNewNm->setFocus();
      return;
    }
    if (FirstRowNamed(*names, newName, Qt::CaseInsensitive)) sim.NameFound = True;
    if (sim.NameFound == True) {
      RefuseNewName(QStringLiteral("A chemical of this name is already in the Chemical Database.\r\n"
                                   "Please enter another name."),
                    QStringLiteral("Name Already Stored"));
      return;
    }
    sim.DBAction = "Rename Chemical";
    sim.NewRecordName = newName.toStdString();
    Confirm(std::nullopt);
  } else {
    editor_.lblTitle->SetNormal();
    accept();
  }
}

void ChemicalSaveConflictDialog::cmdCancel_Click() {
  editor_.lblTitle->SetNormal();
  reject();
}

void ChemicalSaveConflictDialog::cmdHelp_Click() {
  cmdOK->setFocus();
  ShowHelp(QStringLiteral("DBMESSCHEM"), lblTitle, this);
}

}  // namespace kestrin
