#pragma once
// The save-conflict dialog: the chemical being saved is stored, but with other
// values. The user changes the stored record, or adds the chemical under a new
// name that no stored chemical has (letter case ignored); either choice goes on
// to the confirmation dialog. A change acts on the stored record the editor's
// search found.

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
class ChemicalEditor;

class ChemicalSaveConflictDialog : public QDialog {
  Q_OBJECT

 public:
  ChemicalSaveConflictDialog(WindowContext& app, ChemicalEditor& editor, StoredRecord stored);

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
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  void RefuseNewName(const QString& text, const QString& title);
  void Confirm(std::optional<StoredRecord> stored);

  WindowContext& app_;
  ChemicalEditor& editor_;
  StoredRecord stored_;
};

}  // namespace kestrin
