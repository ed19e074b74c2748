#pragma once
// The confirmation of a chemical database request: it shows what the request
// will do and the chemical it concerns (an addition, a rename, a change and a
// deletion from the simulation show the values on show, a deletion from the
// database the stored record), and its OK carries the request out, the one
// writer of the "Chemicals" table. A change or deletion acts on the very
// record the editor's search found, by its row. A write that fails is
// reported, and the editor keeps what the user typed.

#include <QDialog>

#include <array>
#include <optional>

#include "chemical/ChemicalTexts.h"
#include "common/DatabaseRequest.h"
#include "common/WindowContext.h"
#include "platform/DataConnection.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class TitleBand;

// What the confirmation's OK carried out, for the editor to show next: the
// request, the chemical's name as written, how the table changed ("added to";
// empty for a deletion from the simulation, which writes nothing) and the
// record to show, if any.
struct ConfirmedRequest {
  DatabaseRequest Request = DatabaseRequest::Add;
  QString Name;
  QString Operation;
  std::optional<RowId> RowToShow;
};

class ChemicalConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  // values: what the editor shows, under the name the request writes (the new
  // name of a rename). stored: the record the request concerns, as the
  // editor's search read it (for a change, a deletion from the database and
  // a deletion from the simulation of a stored name). table: the editor's
  // connection to the "Chemicals" table, which the dialog reads and writes.
  ChemicalConfirmDialog(WindowContext& app, DatabaseRequest request, ChemicalTexts values,
                        std::optional<StoredRecord> stored, DataConnection& table, QWidget* parent = nullptr);

  // The request as OK carried it out; nothing after Cancel or a failed write.
  const std::optional<ConfirmedRequest>& Confirmed() const { return confirmed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRequest();
  void ShowValuesOnShow();
  void ShowStoredRecord();
  void ShowTypeGroup(int type);
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();

  // The fields a write sets, in their order, read from the texts the dialog shows.
  QList<FieldValue> FieldsToWrite() const;
  // The writes; each returns the reason it failed, nothing on success. The
  // addition leaves the new record's row in addedRow.
  std::optional<QString> AddRecord(RowId& addedRow);
  std::optional<QString> ChangeRecord();
  std::optional<QString> DeleteRecord();

  WindowContext& app_;
  const DatabaseRequest request_;
  const ChemicalTexts values_;
  std::optional<StoredRecord> stored_;
  DataConnection& table_;
  std::optional<ConfirmedRequest> confirmed_;

  TitleBand* titleBand_ = nullptr;
  QLabel* infoPicture_ = nullptr;
  QLabel* operationLabel_ = nullptr;
  QLabel* instructionLabel_ = nullptr;
  QGroupBox* nameGroup_ = nullptr;
  QLabel* namePromptLabel_ = nullptr;
  QLabel* chemicalNameLabel_ = nullptr;  // the whole name, shown cut with "…" when long
  QGroupBox* propertiesGroup_ = nullptr;
  QLabel* chemicalTypeLabel_ = nullptr;
  QLabel* molarMassLabel_ = nullptr;
  QLabel* temperatureCaptionLabel_ = nullptr;
  QLabel* temperatureLabel_ = nullptr;
  QGroupBox* halfLifeGroup_ = nullptr;
  std::array<QLabel*, 8> halfLifeLabels_{};  // 1..7
  std::array<QGroupBox*, 4> typeGroups_{};   // 1..3
  QLabel* solubilityCaptionLabel_ = nullptr;
  QLabel* meltingPointCaptionLabel_ = nullptr;
  std::array<QLabel*, 4> typeOneLabels_{};    // 0..3
  std::array<QLabel*, 6> typeTwoLabels_{};    // 0..5
  std::array<QLabel*, 6> typeThreeLabels_{};  // 0..5
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
};

}  // namespace kestrin
