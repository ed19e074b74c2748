#pragma once
// The confirmation of a chemical database request: it shows what the request
// will do and the chemical it concerns (an addition, a rename, a change and a
// deletion from the simulation show the values on show, a deletion from the
// database the stored record, read afresh at each showing and checked to be
// the record confirmed), and its OK
// confirms it. The window that asked carries the request out.

#include <QDialog>

#include <array>

#include "chemical/ChemicalStore.h"
#include "common/DatabaseRequest.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class TitleBand;
class WholeTextLabel;

// The title of the confirmation of a request, which also heads the message
// of a write that failed.
QString ConfirmationTitle(DatabaseRequest request);

class ChemicalConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  // request: as the editor asks for it, its stored record as the editor's
  // search read it. store: the editor's store of the "Chemicals" table, from
  // which a deletion's preview reads the stored record again.
  ChemicalConfirmDialog(WindowContext& context, ChemicalRequest request, ChemicalStore& store,
                        QWidget* parent = nullptr);

  // Whether OK confirmed the request.
  bool Confirmed() const { return confirmed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRequest();
  void ShowStoredRecord();
  void ShowDraft(const ChemicalDraft& shown);
  void ShowTypeGroup(ChemicalType type);
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();

  WindowContext& context_;
  ChemicalRequest request_;
  ChemicalStore& store_;
  bool confirmed_ = false;
  // The last reading of the stored record failed, and said so.
  bool readAgainFailed_ = false;

  TitleBand* titleBand_ = nullptr;
  QLabel* infoPicture_ = nullptr;
  QLabel* operationLabel_ = nullptr;
  QLabel* instructionLabel_ = nullptr;
  QGroupBox* nameGroup_ = nullptr;
  QLabel* namePromptLabel_ = nullptr;
  WholeTextLabel* chemicalNameLabel_ = nullptr;
  QGroupBox* propertiesGroup_ = nullptr;
  QLabel* chemicalTypeLabel_ = nullptr;
  QGroupBox* halfLifeGroup_ = nullptr;
  std::array<QGroupBox*, kChemicalTypeCount + 1> typeGroups_{};  // by type
  // The caption and the value of every field, by field; a value wider
  // than its label widens its row, on one line.
  std::array<QLabel*, kChemicalFieldCount> captionLabels_{};
  std::array<WholeTextLabel*, kChemicalFieldCount> valueLabels_{};
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
};

}  // namespace kestrin
