#pragma once
// The save-conflict dialog: Save found the editor's name stored with other
// values. The user chooses to CHANGE the stored record, or to RENAME, that
// is, add the values under a new name that is not stored yet; the choice goes
// on to the confirmation dialog as a change or a rename request. It has no
// default and no cancel button. A change acts on the stored record that Save
// found.

#include <QDialog>

#include "common/WindowContext.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentRecord.h"
#include "platform/DataConnection.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;

class EnvironmentSaveConflictDialog : public QDialog {
  Q_OBJECT

 public:
  // table: the editor's connection, bound to the "Environment" table.
  // shown: the name and the texts the editor shows. stored: the record of
  // that name that Save found.
  EnvironmentSaveConflictDialog(WindowContext& app, DataConnection& table, EnvironmentTexts shown,
                                StoredRecord stored, QWidget* parent = nullptr);

  // What the confirmation left for the editor to show; nothing when no
  // request was confirmed.
  const EnvironmentConfirmOutcome& Outcome() const { return outcome_; }

 private:
  void LoadWindow();
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  // Whether a stored name equals the new name, letter case ignored; none
  // when the table cannot be read.
  std::optional<bool> NewNameStored();
  void RefuseNewName(const QString& title, const QString& message);
  void Confirm(DatabaseRequest request, EnvironmentTexts texts, std::optional<StoredRecord> stored);

  TitleBand* titleBand_;
  QLabel* explanationLabel_;
  QRadioButton* changeOption_;
  QLabel* changedNameLabel_;
  QRadioButton* renameOption_;
  QLineEdit* newNameEdit_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  WindowContext& app_;
  DataConnection& table_;
  const EnvironmentTexts shown_;
  StoredRecord stored_;
  EnvironmentConfirmOutcome outcome_;
};

}  // namespace kestrin
