/*
 * Asks what to do with a chemical whose stored record holds other values: change that record, or
 * add the chemical under a new name. The constructor builds the controls, and OnOkClicked turns
 * the checked option into choice_, which the caller reads through Choice() once the dialog has
 * closed. A new name must first pass a search of the store; a refused name or a failed search
 * keeps the dialog open with choice_ still empty. The dialog itself writes nothing to the
 * database.
 */
#include "chemical/ChemicalSaveConflictDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chemical/ChemicalStore.h"
#include "common/DatabaseFaults.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

ChemicalSaveConflictDialog::ChemicalSaveConflictDialog(ChemicalStore& store, const QString& name,
                                                       QWidget* parent)
    : QDialog(parent), store_(store) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("ChemicalSaveConflictDialog"));
  titleBand_ = new TitleBand(QStringLiteral("Chemical Database Message"), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  // Places are in twips, 1440 to the inch or 15 to a pixel at 96 dpi, as left, top, width and
  // height. The band's 5655 exceeds the dialog's 5595, so it reaches the right edge.
  PlaceTwips(*titleBand_, 0, 0, 5655, 255);

  explanationLabel_ =
      AddLabel(*this, QStringLiteral("explanationLabel"),
               QStringLiteral("The Chemical you have selected to save is in the\n\r"
                              "Chemical Database, however one or more of the \n\r"
                              "Chemical properties differ from those in the Database."),
               480, 480, 4455,
               {.Font = LabelFont::Inherited, .Height = 615, .Alignment = Qt::AlignHCenter | Qt::AlignTop});

  choiceGroup_ = new QGroupBox(this);
  choiceGroup_->setObjectName(QStringLiteral("choiceGroup"));
  PlaceTwips(*choiceGroup_, 240, 1320, 5055, 2535);
  // Both radio buttons have choiceGroup_ as their parent, which makes them exclude each other.
  // Neither starts checked, so OnOkClicked has to handle an OK without a choice.
  changeOption_ = new QRadioButton(QStringLiteral("CHANGE the properties of "), choiceGroup_);
  changeOption_->setObjectName(QStringLiteral("changeOption"));
  PlaceTwips(*changeOption_, 480, 480, 4095, 255);
  changedChemicalLabel_ = new WholeTextLabel(choiceGroup_, TextBreaks::IntoLines);
  changedChemicalLabel_->setObjectName(QStringLiteral("changedChemicalLabel"));
  // Without this, a name that looks like markup would be shown as rich text instead of letter for
  // letter.
  changedChemicalLabel_->setTextFormat(Qt::PlainText);
  changedChemicalLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(*changedChemicalLabel_, 840, 720, 3735, 375);
  renameOption_ =
      new QRadioButton(QStringLiteral("RENAME this chemical and add to the database."), choiceGroup_);
  renameOption_->setObjectName(QStringLiteral("renameOption"));
  PlaceTwips(*renameOption_, 480, 1320, 4095, 255);
  newNameLabel_ = AddLabel(*choiceGroup_, QStringLiteral("newNameLabel"), QStringLiteral("New Name"), 840,
                           1830, kFitText, {.Font = LabelFont::Inherited});
  newNameEdit_ =
      AddEntryBox(*choiceGroup_, QStringLiteral("newNameEdit"), 1800, 1800, 2775, FaultMark::KeptOnChange);

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 1560, 4080, 1095);
  cancelButton_ =
      AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 2880, 4080, 1095);
  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 4200, 4080, 1095);
  connect(okButton_, &QPushButton::clicked, this, &ChemicalSaveConflictDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &ChemicalSaveConflictDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &ChemicalSaveConflictDialog::OnHelpClicked);
  // Each call puts its second widget right after its first, so the calls must stay in this order;
  // the chain runs OK, Help, change, rename, new name, Cancel.
  setTabOrder(okButton_, helpButton_);
  setTabOrder(helpButton_, changeOption_);
  setTabOrder(changeOption_, renameOption_);
  setTabOrder(renameOption_, newNameEdit_);
  setTabOrder(newNameEdit_, cancelButton_);

  // Neither a default nor a cancel button: Enter and Esc do nothing here.
  ApplyDialogChrome(*this, {.WidthTwips = 5595, .HeightTwips = 4680});
  // Completes the change option's caption: for a chemical named Benzene the two read "CHANGE the
  // properties of Benzene in the database."
  changedChemicalLabel_->ShowWhole(name + QStringLiteral(" in the database."));
  okButton_->setFocus();
}

void ChemicalSaveConflictDialog::OnOkClicked() {
  if (changeOption_->isChecked()) {
    choice_ = SaveChoice{DatabaseRequest::Change, QString()};
    accept();
  } else if (renameOption_->isChecked()) {
    const QString newName = newNameEdit_->text();
    if (newName.isEmpty()) {
      RefuseNewName(EntryOf(newNameEdit_), QStringLiteral("New Name Missing"),
                    QStringLiteral("Please enter a new name for the chemical."));
      return;
    }
    // A table that cannot be searched answers nothing: the name is not taken
    // for new, and the dialog stays open for another try.
    const BusyPointer busy;  // the search may wait for another program's lock
    // The result has two layers: the outer one is false when the search failed, the inner one
    // holds a record only when the name is taken. Case is ignored, so "benzene" is refused where
    // "Benzene" is stored.
    const SearchResult found = store_.Search(newName, Qt::CaseInsensitive);
    if (!found) {
      ReportDatabaseFault(
          kChemicalDatabaseTitle,
          QStringLiteral("The new name \"%1\" could not be checked against the Chemical Database.")
              .arg(newName),
          found.Failure(), kNothingWritten);
      newNameEdit_->setFocus();
      return;
    }
    if (found->has_value()) {
      RefuseNewName(EntryOf(newNameEdit_), QStringLiteral("Name Already Stored"),
                    QStringLiteral("A chemical of this name is already in the Chemical Database.\r\n"
                                   "Please enter another name."));
      return;
    }
    // Set only after the checks above have passed, and to the very text that was searched for.
    choice_ = SaveChoice{DatabaseRequest::Rename, newName};
    accept();
  } else {
    // The dialog closes as accepted although choice_ is empty, so a caller must look at Choice()
    // and not at the dialog's result alone.
    accept();
  }
}

void ChemicalSaveConflictDialog::OnCancelClicked() { reject(); }

void ChemicalSaveConflictDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("DBMESSCHEM"), titleBand_, this);
}

}  // namespace kestrin
