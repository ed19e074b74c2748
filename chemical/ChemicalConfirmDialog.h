#pragma once
// The confirmation of a chemical database request: it shows what the request
// in DBAction will do and the chemical it concerns ("ADD", "Rename Chemical",
// "Change Chemical" and "DELETE_SIM" show the editor's texts, "DELETE_DB" the
// stored record), and its OK carries the request out, the one writer of the
// "Chemicals" table, and reloads the editor. A change or deletion acts on the
// very record the editor's search found, by its row. A write that fails is
// reported, and the editor keeps what the user typed.

#include <QDialog>

#include <array>
#include <optional>

#include "platform/DataConnection.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class TitleBand;
class ChemicalEditor;

class ChemicalConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  // stored: the record the request concerns, as the editor's search read it
  // (for "Change Chemical", "DELETE_DB" and a "DELETE_SIM" of a stored name).
  ChemicalConfirmDialog(WindowContext& app, ChemicalEditor& editor, std::optional<StoredRecord> stored);

  TitleBand* lblTitle;
  QLabel* Image1;
  QLabel* lblDbOp;
  QLabel* lblInfo;
  QGroupBox* fmEnvName;
  QLabel* lblNamePrompt;
  QLabel* lblChemName;  // the whole name, shown cut with "…" when long
  QGroupBox* Frame1;
  QLabel* lblChemType;
  QLabel* lblMolarMass;
  std::array<QLabel*, 2> lblChemTemperature{};
  QGroupBox* FrameHL;
  std::array<QLabel*, 8> lblHL{};  // 1..7
  QGroupBox* FrameT1;
  QLabel* Label11;  // the solubility caption
  QLabel* Label18;  // the melting point caption
  std::array<QLabel*, 4> type1Values{};  // Label12, Label14, Label16, Label19
  QGroupBox* FrameT2;
  std::array<QLabel*, 6> type2Values{};  // Label25 .. Label35
  QGroupBox* FrameT3;
  std::array<QLabel*, 6> type3Values{};  // Label41 .. Label51
  QPushButton* cmdDB_OK;
  QPushButton* cmdDB_Canc;
  QPushButton* cmdDB_Help;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormSettings();
  void SetFrames();
  void SetFrames_DEL();
  void ShowTypeFrame(int type);
  void cmdDB_OK_Click();
  void cmdDB_Canc_Click();
  void cmdDB_Help_Click();

  // The writes; each returns the reason it failed, nothing on success. The
  // addition leaves the new record's row in addedRow.
  std::optional<QString> AddRecord(RowId& addedRow);
  std::optional<QString> ChangeRecord();
  std::optional<QString> DeleteRecord();
  // operation: how the request changed the table ("added to"), or empty.
  void ReloadEditor(const std::string& action, const QString& operation, std::optional<RowId> rowToShow);

  WindowContext& app_;
  ChemicalEditor& editor_;
  std::optional<StoredRecord> stored_;
};

}  // namespace kestrin
