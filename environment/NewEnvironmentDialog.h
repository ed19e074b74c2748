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
  explicit NewEnvironmentDialog(WindowContext& context, QWidget* parent = nullptr);
  ~NewEnvironmentDialog() override;

  // The environment as typed, once OK has accepted it; none after Cancel.
  // The editor shows it, then tells the user that it is not stored yet; the
  // pointer stays busy from the OK until the dialog is destroyed.
  const std::optional<EnvironmentDraft>& Typed() const { return typed_; }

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

  WindowContext& context_;
  EntryField* nameField_;
  std::unique_ptr<EnvironmentChecks> checks_;
  // What the boxes hold, as the user types it.
  EnvironmentDraft draft_;
  std::optional<EnvironmentDraft> typed_;
  // Held from an accepted OK on, while the editor shows the texts.
  std::optional<BusyPointer> busyAfterOk_;
};

}  // namespace kestrin
