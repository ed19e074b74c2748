#pragma once
// The save-conflict dialog: Save found the editor's name stored with other
// values. The user chooses to CHANGE the stored record, or to RENAME, that
// is, add the values under a new name that is not stored yet; the choice goes
// on to the confirmation dialog as "Change Environment" or "Rename
// Environment". It has no default and no cancel button. A change acts on the
// stored record that Save found.

#include <QDialog>
#include <array>

#include "platform/DataConnection.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;
class EnvironmentEditor;

class EnvironmentSaveConflictDialog : public QDialog {
  Q_OBJECT

 public:
  EnvironmentSaveConflictDialog(WindowContext& app, EnvironmentEditor& editor, StoredRecord stored, QWidget* parent = nullptr);

  TitleBand* lblTitle;
  QLabel* Label2;
  QGroupBox* fraSave;
  std::array<QRadioButton*, 2> optSave{};
  QLabel* lblOptSave;
  QLabel* lblNewNmPrompt;
  QLineEdit* txtNewNm;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  // Whether a stored name equals the new name, letter case ignored; none
  // when the table cannot be read.
  std::optional<bool> NewNameStored();
  void RefuseNewName(const QString& title, const QString& message);
  void Confirm(std::optional<StoredRecord> stored);

  WindowContext& app_;
  EnvironmentEditor& editor_;
  StoredRecord stored_;
};

}  // namespace kestrin
