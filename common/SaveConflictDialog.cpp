/*
 * Lets the user settle a name clash with one of two option buttons and turns the answer into a
 * SaveChoice. The constructor lays out the frame from the words it is given. OK reads the options
 * and stores the choice before it accepts; a rename first has to get through RefuseTypedName,
 * which uses the search function handed in at construction. The caller reads Choice() once the
 * dialog has closed.
 */
#include "common/SaveConflictDialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <vector>

#include "common/DatabaseFaults.h"
#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

SaveConflictDialog::SaveConflictDialog(const SaveConflictWords& words, SearchNewName search,
                                       const QString& name, QWidget* parent)
    : QDialog(parent), words_(words), search_(std::move(search)) {
  const BusyPointer busy;
  setObjectName(words_.DialogName);
  titleBand_ = AddTitleBand(*this, words_.Title, 0, 0, 5655);

  AddLabel(*this, QStringLiteral("explanationLabel"), words_.Explanation, 480, 480, 4455,
           {.Height = 615, .Alignment = Qt::AlignHCenter | Qt::AlignTop});

  QGroupBox* choiceGroup = AddFrame(*this, QStringLiteral("choiceGroup"), QString(), 240, 1320, 5055, 2535);
  // Both options are children of the same frame, so Qt lets only one of them be checked at a time.
  // Neither is checked here, which is why OnOkClicked has a branch for no choice.
  auto option = [&](const QString& optionName, const QString& caption, int top) {
    return AddOptionButton(*choiceGroup, optionName, caption, 480, top, words_.OptionWidth, 255,
                           OptionFont::Dialog);
  };
  changeOption_ = option(QStringLiteral("changeOption"), QStringLiteral("CHANGE the properties of "), 480);
  renameOption_ = option(QStringLiteral("renameOption"), words_.RenameCaption, 1320);
  WholeTextLabel* changedNameLabel =
      AddWholeTextLabel(*choiceGroup, words_.ChangedNameLabelName, TextBreaks::IntoLines, 840, 720, 3735,
                        {.Height = 375, .Alignment = Qt::AlignLeft | Qt::AlignTop});
  AddLabel(*choiceGroup, words_.PromptLabelName, QStringLiteral("New Name"), words_.Prompt.Left,
           words_.Prompt.Top, words_.Prompt.Width,
           {.Height = words_.Prompt.Height, .Alignment = words_.Prompt.Alignment});
  newNameEdit_ =
      AddEntryBox(*choiceGroup, QStringLiteral("newNameEdit"), 1800, 1800, 2775, FaultMark::KeptOnChange);

  const DialogButtons buttons =
      AddDialogButtons(*this, {.Lefts = {1560, 2880, 4200}, .Top = 4080, .Width = 1095});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(okButton_, &QPushButton::clicked, this, &SaveConflictDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton_, &QPushButton::clicked, this, &SaveConflictDialog::OnHelpClicked);
  SetTabOrder();

  // No default button: Enter answers nothing. Esc and the window's close do
  // what Cancel does, so that the keyboard always has a way out.
  ApplyDialogChrome(*this, {.WidthTwips = 5595, .HeightTwips = 4680, .Cancel = [this] { reject(); }});
  changedNameLabel->ShowWhole(name + QStringLiteral(" in the database."));
}

// Needs every button, option and the name box to exist already, so the constructor calls it after
// creating them. The setTabOrder in the loop is Qt's own static function, which differs from this
// method only in its first letter.
void SaveConflictDialog::SetTabOrder() {
  const std::vector<QWidget*> choices = {changeOption_, renameOption_, newNameEdit_};
  std::vector<QWidget*> order;
  if (words_.TabOrder == ConflictTabOrder::ButtonsFirst) {
    order = {okButton_, helpButton_};
    order.insert(order.end(), choices.begin(), choices.end());
    order.push_back(cancelButton_);
  } else {
    order = choices;
    order.insert(order.end(), {okButton_, cancelButton_, helpButton_});
  }
  // Starts at 1 because each step links a widget to the one before it: six widgets make five
  // links.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  order.front()->setFocus();
}

// The choice is set before accept(), so whoever waits for the dialog to close finds it filled. A
// refused name returns early, with the dialog still open and the choice still empty.
void SaveConflictDialog::OnOkClicked() {
  if (changeOption_->isChecked()) {
    choice_ = SaveChoice{DatabaseRequest::Change, QString()};
    accept();
  } else if (renameOption_->isChecked()) {
    if (RefuseTypedName()) return;
    choice_ = SaveChoice{DatabaseRequest::Rename, newNameEdit_->text()};
    accept();
  } else {
    reject();  // no choice: no request
  }
}

bool SaveConflictDialog::RefuseTypedName() {
  const QString newName = newNameEdit_->text();
  // A table that cannot be searched answers nothing: the name is not taken
  // for new, and the dialog stays open for another try.
  return RefuseNewName(newName, EntryOf(newNameEdit_), words_.Refusals,
                       [this](const QString& typed) -> std::optional<bool> {
                         const BusyPointer busy;  // the search may wait for another program's lock
                         const SearchResult found = search_(typed);
                         // There are two levels here: found tells whether the search ran, and the
                         // value inside it whether a record has the name. A search that runs and
                         // finds nothing therefore answers false, while only a failed one reaches
                         // the report below.
                         if (found) return found->has_value();
                         ReportDatabaseFault(words_.DatabaseTitle, words_.Unsearchable.arg(typed),
                                             found.Failure(), words_.UnsearchableOutcome);
                         return std::nullopt;
                       });
}

// The focus goes to OK first, so that the Help button does not hold it while the topic is shown.
void SaveConflictDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(words_.HelpTopic, titleBand_, this);
}

}  // namespace kestrin
