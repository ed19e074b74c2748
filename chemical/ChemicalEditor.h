#pragma once
// The chemical editor, the second input step: a stored chemical picked from
// the "Chemicals" table or one typed in, of type 1, 2 or 3, with its molar
// mass, data temperature, partitioning data and half-lives. OK checks
// the fields and hands the chemical to the model; Cancel puts back what the
// editor showed when the step was last entered. OK and Cancel only hide it,
// so it keeps its contents until New Simulation destroys it.
//
// The editor owns what it shows as a draft: the boxes, the ticks and the type
// caption are drawn from it and update it as the user types. The database
// dialogs and the New Chemical dialog it opens get what they need from it as
// values and hand back their outcome; the editor then carries a confirmed
// request out through the record editors' flow (common/RecordEditorFlow.h),
// which shows the table as it is afterwards. What the chemical does apart is
// how it draws a record: its type, its type's group and the "Negligible"
// ticks.

#include <QDialog>

#include <optional>

#include "chemical/ChemicalFields.h"
#include "chemical/ChemicalRecord.h"
#include "chemical/ChemicalStore.h"
#include "common/ChemicalSnapshot.h"
#include "common/RecordEditorFlow.h"
#include "common/RecordStore.h"
#include "common/WindowContext.h"
#include "platform/DataConnection.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class TitleBand;

class ChemicalEditor : public QDialog, private RecordEditorView<ChemicalDraft> {
  Q_OBJECT

 public:
  explicit ChemicalEditor(WindowContext& context, QWidget* parent = nullptr);

  // The editor's Cancel snapshot. The main window stores it before it shows
  // the editor again once the chemical step has been accepted; Cancel
  // restores it. A restore puts back what the editor showed when the step
  // was entered, so no field is at fault any more: it also clears the input
  // check record, which would otherwise keep Save To File refusing.
  void StoreSnapshot();
  void RestoreSnapshot();

  // The row of the stored record on show; nullopt when the editor shows none
  // (nothing was ever shown, or a new chemical was typed in).
  std::optional<RowId> ShownRow() const { return flow_.ShownRow(); }

  // The half-life text that unticking the "Negligible" box of medium i
  // writes back.
  const QString& UntickText(int i) const { return fields_.UntickText(i); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int BuildControls();
  void LoadAgainOnOpening();
  // The editor as the flow draws it. A pick or a load shows a record with
  // the captions of its type and its stored negligible half-lives ticked;
  // the reload after a request shows plain texts, the captions left.
  void ShowName(const QString& name) override;
  void ShowRecord(const StoredRecord& record, RecordDisplay display) override;
  void ShowNoRecord() override;
  void ShowRestored(const ChemicalDraft& restored) override;
  bool HoldsShown(const StoredRecord& record) const override {
    return chemicals::HoldsShownValues(record, draft_);
  }
  void ShowTypedChemical(const ChemicalDraft& typed);
  void ShowType(ChemicalType type);
  void ShowTypeCaption(const QString& caption);
  void ShowTypeGroup(ChemicalType type);
  void OnChemicalPicked(int index);
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  void OnNewChemicalClicked();
  void OnSaveClicked();
  void OnDeleteClicked();
  bool CheckFields();
  // Hands the checked draft to the model and closes the window.
  void HandOverChemical();
  void SaveShownChemical();
  void Confirm(ChemicalRequest request);
  void OnNegligibleClicked(int medium);
  bool MoveFocusByKey(QObject* field, int key);

  WindowContext& context_;
  // The store of the "Chemicals" table, which the database dialogs read
  // through, the name list and the record on show.
  RecordEditorFlow<ChemicalRecords> flow_;
  // The chemical on show.
  ChemicalDraft draft_;
  // The entry fields it shares with the New Chemical dialog.
  ChemicalFields fields_;

  TitleBand* titleBand_ = nullptr;
  QLabel* chemicalNameLabel_ = nullptr;
  QComboBox* chemicalNameCombo_ = nullptr;
  QPushButton* newChemicalButton_ = nullptr;
  QGroupBox* propertiesGroup_ = nullptr;
  QLabel* chemicalTypePromptLabel_ = nullptr;
  QLabel* chemicalTypeLabel_ = nullptr;
  QGroupBox* databaseGroup_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;

  // The type caption on show: the draft's type, or, where none is shown,
  // what the caption holds then ("5" before the first record).
  QString typeCaption_ = QStringLiteral("5");
  bool opened_ = false;
};

}  // namespace kestrin
