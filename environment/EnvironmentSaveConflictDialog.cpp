/*
 * Asks whether a save that conflicts with a stored environment should change the record or add the
 * values under a new name. The constructor builds the controls at fixed places and LoadWindow then
 * fills in their texts. OK turns the checked option into choice_, but a new name must first pass a
 * search of the store; one that is empty, already stored or cannot be searched leaves the dialog
 * open. Nothing is written here: the caller reads Choice() and acts on it.
 */
#include "environment/EnvironmentSaveConflictDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/DatabaseFaults.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "environment/EnvironmentLayout.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

// The store is kept by reference, so it must outlive the dialog.
EnvironmentSaveConflictDialog::EnvironmentSaveConflictDialog(EnvironmentStore& store, const QString& name,
                                                             QWidget* parent)
    : QDialog(parent), store_(store) {
  setObjectName(QStringLiteral("EnvironmentSaveConflictDialog"));

  titleBand_ = new TitleBand(QStringLiteral("Environment Database Message"), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*titleBand_, 0, 0, 5655, 255);

  explanationLabel_ = AddLabel(*this, QStringLiteral("explanationLabel"), QString(), 480, 480, 4455,
                               {.Height = 615, .Alignment = Qt::AlignHCenter | Qt::AlignTop});

  QGroupBox* choiceGroup = AddFrame(*this, QStringLiteral("choiceGroup"), QString(), 240, 1320, 5055, 2535);
  auto option = [&](const QString& name, int top) {
    // Radio buttons with the same parent exclude each other, so both options must be children of
    // choiceGroup. Neither is checked here, which is why OK has to handle the case of no option.
    auto* button = new QRadioButton(choiceGroup);
    button->setObjectName(name);
    button->setFont(DialogFont());
    PlaceTwips(*button, 480, top, 4455, 255);
    return button;
  };
  changeOption_ = option(QStringLiteral("changeOption"), 480);
  renameOption_ = option(QStringLiteral("renameOption"), 1320);
  // The name has a label of its own because a radio button's caption does not wrap and a name can
  // be long. The label ends at 720 + 375 = 1095 twips, above the RENAME option at 1320.
  changedNameLabel_ =
      AddWholeTextLabel(*choiceGroup, QStringLiteral("changedNameLabel"), TextBreaks::IntoLines, 840, 720,
                        3735, {.Height = 375, .Alignment = Qt::AlignLeft | Qt::AlignTop});
  // The prompt is right-aligned and ends at 720 + 915 = 1635 twips, which leaves 165 before the
  // entry box at 1800.
  AddLabel(*choiceGroup, QStringLiteral("newNamePromptLabel"), QStringLiteral("New Name"), 720, 1815, 915,
           {.Alignment = Qt::AlignRight | Qt::AlignVCenter});
  newNameEdit_ =
      AddEntryBox(*choiceGroup, QStringLiteral("newNameEdit"), 1800, 1800, 2775, FaultMark::KeptOnChange);

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 1560, 4080, 1095);
  cancelButton_ =
      AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 2880, 4080, 1095);
  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 4200, 4080, 1095);
  connect(okButton_, &QPushButton::clicked, this, &EnvironmentSaveConflictDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &EnvironmentSaveConflictDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &EnvironmentSaveConflictDialog::OnHelpClicked);

  // No default and no cancel button: Enter and Esc answer nothing.
  ApplyDialogChrome(*this, {.WidthTwips = 5595, .HeightTwips = 4680});
  // Must come after the controls are made, since it writes into them. The name passed is the
  // constructor's; the lambda's parameter of the same name is an object name and ends with the
  // lambda.
  LoadWindow(name);
}

void EnvironmentSaveConflictDialog::LoadWindow(const QString& name) {
  const BusyPointer busy;
  explanationLabel_->setText(
      QStringLiteral("The Environment you have selected to save is in the\n"
                     "Environment Database, however one or more of the \n"
                     "Environment properties differ from those in the Database."));
  changeOption_->setText(QStringLiteral("CHANGE the properties of "));
  changedNameLabel_->ShowWhole(name + QStringLiteral(" in the database."));
  renameOption_->setText(QStringLiteral("RENAME this environment and add to the database."));
}

void EnvironmentSaveConflictDialog::OnOkClicked() {
  if (changeOption_->isChecked()) {
    // A change keeps the stored name, so the choice carries an empty one; only a rename fills it.
    choice_ = SaveChoice{DatabaseRequest::Change, QString()};
    accept();
    return;
  }
  if (renameOption_->isChecked()) {
    // Refused before the search, so an empty name never reaches the table.
    if (newNameEdit_->text().isEmpty()) {
      RefuseNewName(EntryOf(newNameEdit_), messages::TitleIncomplete, messages::MsgIncomplete);
      return;
    }
    const BusyPointer busy;  // the search may wait for another program's lock
    // The result has two layers: the outer one is false when the search failed, the inner one is
    // empty when the name is not stored. Only a search that succeeded and found nothing lets the
    // rename through. Case is ignored, so "my lake" is refused when "My Lake" is stored.
    const SearchResult found = store_.Search(newNameEdit_->text(), Qt::CaseInsensitive);
    if (!found) {
      // The typed name stays, and so does the dialog.
      ReportDatabaseFault(kEnvironmentDatabaseTitle,
                          QStringLiteral("The environment could not be renamed to \"%1\": the "
                                         "Environment Database could not be searched. Nothing "
                                         "has been written.")
                              .arg(newNameEdit_->text()),
                          found.Failure());
      newNameEdit_->setFocus();
      return;
    }
    if (found->has_value()) {
      RefuseNewName(EntryOf(newNameEdit_), messages::TitleCannotSaveEnv, messages::MsgEnvExists);
      return;
    }
    choice_ = SaveChoice{DatabaseRequest::Rename, newNameEdit_->text()};
    accept();
    return;
  }
  // OK without an option ends like Cancel. choice_ is set only just before an accept(), so a
  // rejected dialog leaves it empty.
  done(QDialog::Rejected);
}

void EnvironmentSaveConflictDialog::OnCancelClicked() { done(QDialog::Rejected); }

void EnvironmentSaveConflictDialog::OnHelpClicked() {
  // Takes the focus off the Help button before the help is shown, so OK has it when the user
  // returns to the dialog.
  okButton_->setFocus();
  ShowHelp(QStringLiteral("DBMESSENV"), titleBand_, this);
}

}  // namespace kestrin
