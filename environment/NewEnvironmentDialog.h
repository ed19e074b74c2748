#pragma once
// The New Environment dialog: a whole environment typed from scratch on the
// editor's four tabs. Its OK runs the checks (the name first) and hands the
// texts, as typed, to the editor; nothing reaches the model or the table
// until the editor's OK or Save.

#include <QDialog>
#include <memory>
#include <optional>

#include "common/WindowContext.h"
#include "environment/EnvironmentRecord.h"
#include "platform/MousePointer.h"

class QLineEdit;
class QPushButton;

namespace kestrin {

class EntryField;
class EnvironmentChecks;
class EnvironmentTabs;
class TitleBand;

class NewEnvironmentDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewEnvironmentDialog(WindowContext& app, QWidget* parent = nullptr);
  ~NewEnvironmentDialog() override;

  // The name and the texts as typed, once OK has accepted them; none after
  // Cancel. The editor shows them, then tells the user that they are not
  // stored yet; the pointer stays busy from the OK until the dialog is
  // destroyed.
  const std::optional<EnvironmentTexts>& Typed() const { return typed_; }

 private:
  void LoadWindow();
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  // The name test: an empty name box is a fault.
  bool CheckName();

  TitleBand* titleBand_;
  QLineEdit* environmentNameEdit_;
  EnvironmentTabs* propertyTabs_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  WindowContext& app_;
  EntryField* nameField_;
  std::unique_ptr<EnvironmentChecks> checks_;
  std::optional<EnvironmentTexts> typed_;
  // Held from an accepted OK on, while the editor shows the texts.
  std::optional<BusyPointer> busyAfterOk_;
};

}  // namespace kestrin
