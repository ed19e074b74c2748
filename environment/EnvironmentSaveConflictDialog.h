#pragma once
// The save-conflict dialog: Save found the editor's name stored with other
// values. The user chooses to CHANGE the stored record, or to RENAME, that
// is, add the values under a new name that is not stored yet; the choice goes
// on to the confirmation dialog as a change or a rename request, and the
// request confirmed there is the dialog's outcome. It has no default and no
// cancel button. A change acts on the stored record that Save found.

#include <QDialog>

#include "common/WindowContext.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentRecord.h"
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
  // store: the editor's, which searches the new name of a rename. shown:
  // what the editor shows. stored: the record of that name that Save found.
  EnvironmentSaveConflictDialog(WindowContext& context, EnvironmentStore& store, EnvironmentDraft shown,
                                StoredRecord stored, QWidget* parent = nullptr);

  // The request the user confirmed; none when no request was confirmed.
  const std::optional<EnvironmentRequest>& Confirmed() const { return confirmed_; }
  // The fraction field that the confirmation's refusal points to, if any
  // (EnvironmentConfirmDialog::RefusedFraction).
  const std::optional<EnvironmentField>& RefusedFraction() const { return refusedFraction_; }

 private:
  void LoadWindow();
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  void RefuseNewName(const QString& title, const QString& message);
  void Confirm(EnvironmentRequest request);

  TitleBand* titleBand_;
  QLabel* explanationLabel_;
  QRadioButton* changeOption_;
  WholeTextLabel* changedNameLabel_;
  QRadioButton* renameOption_;
  QLineEdit* newNameEdit_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  WindowContext& context_;
  EnvironmentStore& store_;
  const EnvironmentDraft shown_;
  StoredRecord stored_;
  std::optional<EnvironmentRequest> confirmed_;
  std::optional<EnvironmentField> refusedFraction_;
};

}  // namespace kestrin
