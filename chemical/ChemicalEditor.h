#pragma once
// The chemical editor, the second input step: a stored chemical picked from
// the "Chemicals" table or one typed in, of type 1, 2 or 3, with its molar
// mass, data temperature, partitioning data and seven half-lives. OK checks
// the fields and hands the chemical to the model; Cancel puts back what the
// editor showed when the step was last entered. OK and Cancel only hide it,
// so it keeps its contents until New Simulation destroys it.
//
// Its controls are the editor's data: the snapshot, the checks, the database
// dialogs and the new-chemical dialog read and write them by these names.

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "chemical/ChemicalFields.h"
#include "chemical/ChemicalsTable.h"
#include "platform/DataConnection.h"
#include "common/WindowContext.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class NegligibleCheckBox;
class TitleBand;

class ChemicalEditor : public QDialog {
  Q_OBJECT

 public:
  explicit ChemicalEditor(WindowContext& app, QWidget* parent = nullptr);

  // The editor's Cancel snapshot: serves the store request (RecordPrev true)
  // or the restore request (RestorePrev -1) set in the shared state. The main
  // window makes a store request before it shows the editor again once the
  // chemical step has been accepted.
  // Takes the Cancel snapshot of what the dialog shows now.
  void StoreSnapshot();
  void PrevValuesChem();

  // Shows the frame of partitioning data of type 1, 2 or 3 and hides the
  // other two; any other type changes nothing.
  void ShowTypeFrame(int type);

  // Refills the editor from the table after a database action: the name list,
  // then the record in rowToShow (the record added or changed, or the one a
  // deletion from the simulation returns to), else the first record, then the
  // "Negligible" ticks. The table is read first: beforeShowing runs only when
  // it could be read, and the editor changes only then. False, with the
  // reason in dBKestrin.Error(), when it could not; the editor then keeps its
  // list and values and reads the table again when it next opens.
  bool Reload(std::optional<RowId> rowToShow, const std::function<void()>& beforeShowing = {});

  // The row of the stored record on show; nullopt when the editor shows none
  // (nothing was ever shown, or a new chemical was typed in).
  std::optional<RowId> ShownRow() const { return shownRow_; }
  // A chemical typed in: the editor no longer shows a stored record.
  void ForgetShownRecord() { shownRow_.reset(); }
  // Writes the name box's text from code.
  void SetNameText(const QString& name);

  // Controls, by the names the other chemical dialogs use.
  TitleBand* lblTitle;
  QLabel* Label2;
  QComboBox* cbochemname;
  QPushButton* cmdNewChem;
  QGroupBox* Frame2;
  QLabel* Label3;
  QLabel* Label4;  // the chemical type as a text: "1", "2" or "3"
  QLineEdit* Text1;  // molar mass
  QLabel* Label7;
  QLineEdit* Text2;  // data temperature
  QGroupBox* FrameType1;
  QGroupBox* FrameType2;
  QGroupBox* FrameType3;
  std::array<QLineEdit*, 4> txtChemT1Data{};
  std::array<QLineEdit*, 6> txtChemT2Data{};
  std::array<QLineEdit*, 6> txtChemT3Data{};
  std::array<QLabel*, 4> type1Labels{};  // Label8, Label9, Label10, Label26
  std::array<QLineEdit*, 8> txtHL{};      // 1..7
  std::array<NegligibleCheckBox*, 8> chkHL{};  // 1..7
  QGroupBox* frDatabase;
  QPushButton* cmdSave;
  QPushButton* cmdDBDel;
  QPushButton* cmdCPOK;
  QPushButton* cdmCPCanc;
  QPushButton* cmdCPHelp;

  // The editor's connection to the "Chemicals" table; the confirmation dialog
  // writes through it.
  DataConnection dBKestrin;

  // The half-life texts that unticking a "Negligible" box writes back, 1..7.
  std::array<QString, 9> PrevHL;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // How a record is shown: as a load or a pick shows it, or as the reload
  // after a database action does (plain texts throughout, the captions left).
  enum class RecordDisplay { Picked, Reloaded };

  void BuildControls();
  bool LoadTable(bool showFirstRecord);
  void LoadAgainOnOpening();
  void ShowRecord(const StoredRecord& record, RecordDisplay display);
  void cbochemname_Click(int index);
  chemicals::NameSearch ReadPicked(int index, const QString& name);
  bool StepsThroughClosedList(QObject* watched, QEvent* event) const;
  void cmdCPOK_Click();
  void AssignVar();
  void cdmCPCanc_Click();
  void cmdCPHelp_Click();
  void cmdNewChem_Click();
  void cmdSave_Click();
  void cmdDBDel_Click();
  void CheckFields();
  chemicals::NameSearch Search_DB();
  void CompareFields(const StoredRecord& stored);
  void RecordPreviousValues();
  void chkHL_Click(int i);
  bool MoveFocusByKey(QObject* field, int key);
  int CurrentType() const;
  void FillNameList(const QList<StoredName>& names);

  // The entry fields it shares with the new-chemical dialog; the controls
  // above name them.
  ChemicalFields fields_;
  WindowContext& app_;
  // The row of each entry of the name list, in list order.
  QList<RowId> listRows_;
  std::optional<RowId> shownRow_;
  // The name box's text as the user or the editor last wrote it, to put back
  // when a pick cannot be shown.
  QString nameOnShow_;
  // The last reading of the list failed: the next opening reads it again.
  bool listStale_ = false;
  bool opened_ = false;
};

}  // namespace kestrin
