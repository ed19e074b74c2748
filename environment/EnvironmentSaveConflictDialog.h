#pragma once
// The save-conflict dialog: Save found the editor's name stored with other
// values. The user chooses to CHANGE the stored record, or to RENAME, that
// is, add the values under a new name that is not stored yet (letter case
// ignored); the dialog returns that choice, and the editor asks for its
// confirmation. It has no default and no cancel button.

#include <QDialog>

#include <optional>

#include "common/DatabaseRequest.h"
#include "environment/EnvironmentStore.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;
class WholeTextLabel;

class EnvironmentSaveConflictDialog : public QDialog {
  Q_OBJECT

 public:
  // store: the editor's, which searches the new name of a rename. name: the
  // environment's name as the editor shows it.
  EnvironmentSaveConflictDialog(EnvironmentStore& store, const QString& name, QWidget* parent = nullptr);

  // What OK chose; nothing after Cancel or an OK without a choice.
  const std::optional<SaveChoice>& Choice() const { return choice_; }

 private:
  void LoadWindow(const QString& name);
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();

  TitleBand* titleBand_;
  QLabel* explanationLabel_;
  QRadioButton* changeOption_;
  WholeTextLabel* changedNameLabel_;
  QRadioButton* renameOption_;
  QLineEdit* newNameEdit_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  EnvironmentStore& store_;
  std::optional<SaveChoice> choice_;
};

}  // namespace kestrin
