#pragma once
// The new-chemical dialog: a chemical typed from scratch, of the type the user
// chooses. OK checks every field and hands the draft, its texts exactly as
// typed, back to the window that opened it; the table and the simulation state are left
// alone until the user acts in the editor.

#include <QDialog>

#include <array>
#include <optional>

#include "chemical/ChemicalFields.h"
#include "common/ChemicalSnapshot.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;

class NewChemicalDialog : public QDialog {
  Q_OBJECT

 public:
  NewChemicalDialog(WindowContext& context, QWidget* parent = nullptr);

  // The chemical as typed once OK found every field right: the name, the
  // chosen type, that type's partitioning data (the other types' stay empty),
  // the half-lives and their ticks. Nothing after Cancel.
  const std::optional<ChemicalDraft>& Typed() const { return typed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTypeChosen();
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  bool CheckFields();
  ChemicalDraft TypedDraft() const;
  void OnNegligibleClicked(int i);
  bool MoveFocusByKey(QObject* field, int key);

  WindowContext& context_;
  // The chemical as typed, the chosen type included.
  ChemicalDraft draft_;
  // The entry fields it shares with the chemical editor.
  ChemicalFields fields_;
  std::optional<ChemicalDraft> typed_;

  TitleBand* titleBand_ = nullptr;
  QLabel* chemicalNameLabel_ = nullptr;
  QLineEdit* chemicalNameEdit_ = nullptr;
  QGroupBox* propertiesGroup_ = nullptr;
  QLabel* chemicalTypePromptLabel_ = nullptr;
  std::array<QRadioButton*, kChemicalTypeCount + 1> typeOptions_{};  // by type
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
};

}  // namespace kestrin
