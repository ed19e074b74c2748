#pragma once
// The save-conflict dialog: the chemical being saved is stored, but with other
// values. The user chooses to change the stored record, or to add the
// chemical under a new name that no stored chemical has (letter case
// ignored); the dialog returns that choice, and the editor asks for its
// confirmation.

#include <QDialog>

#include <optional>

#include "chemical/ChemicalStore.h"
#include "common/DatabaseRequest.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;
class WholeTextLabel;

class ChemicalSaveConflictDialog : public QDialog {
  Q_OBJECT

 public:
  // name: the chemical's name as the editor shows it. store: the editor's
  // store of the "Chemicals" table, against which a new name is checked.
  ChemicalSaveConflictDialog(ChemicalStore& store, const QString& name, QWidget* parent = nullptr);

  // What OK chose; nothing after Cancel or an OK without a choice.
  const std::optional<SaveChoice>& Choice() const { return choice_; }

 private:
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();

  ChemicalStore& store_;
  std::optional<SaveChoice> choice_;

  TitleBand* titleBand_ = nullptr;
  QLabel* explanationLabel_ = nullptr;
  QGroupBox* choiceGroup_ = nullptr;
  QRadioButton* changeOption_ = nullptr;
  WholeTextLabel* changedChemicalLabel_ = nullptr;  // the rest of the change option's caption: the name
  QRadioButton* renameOption_ = nullptr;
  QLabel* newNameLabel_ = nullptr;
  QLineEdit* newNameEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
};

}  // namespace kestrin
