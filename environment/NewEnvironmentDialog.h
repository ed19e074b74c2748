#pragma once
// The New Environment dialog: a whole environment typed from scratch on the
// editor's four tabs. Its OK runs the checks (the name first) and copies the
// texts, as typed, into the editor; nothing reaches the model or the table
// until the editor's OK or Save.

#include <QDialog>
#include <memory>

#include "common/WindowContext.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class EntryField;
class EnvironmentChecks;
class EnvironmentTabs;
class TitleBand;
class EnvironmentEditor;

class NewEnvironmentDialog : public QDialog {
  Q_OBJECT

 public:
  NewEnvironmentDialog(WindowContext& app, EnvironmentEditor& editor, QWidget* parent = nullptr);
  ~NewEnvironmentDialog() override;

  TitleBand* lblTitle;
  QLabel* lblNewEP;
  QLineEdit* txtNewEnv;
  EnvironmentTabs* SSTab1;
  QPushButton* cmdEP_OK;
  QPushButton* cmdEP_Canc;
  QPushButton* cmdEP_Help;

 private:
  void Form_Load();
  void cmdEP_OK_Click();
  void cmdEP_Canc_Click();
  void cmdEP_Help_Click();
  void ErrorCheckName();
  void UpdateEnvProp();

  WindowContext& app_;
  EnvironmentEditor& editor_;
  EntryField* nameField_;
  std::unique_ptr<EnvironmentChecks> checks_;
};

}  // namespace kestrin
