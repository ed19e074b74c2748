#pragma once
// The environment editor, the third input step: the stored environments of
// the "Environment" table in a sorted name list, one of them shown on four
// tabs, or an environment typed by the user. Its OK checks every box and
// hands the environment to the model; Cancel puts back what the editor held
// when it was opened; Save and Delete carry requests to the table through the
// confirmation dialogs, and are off while the name box holds one of the six
// shipped names exactly. The list holds the row of each name's record: a pick
// reads that one record, and a request acts on the record it found by row.
//
// The editor holds what it shows as a draft, the texts by field: showing a
// record, a restore or a typed environment draws the draft into the boxes,
// and every box keeps its field of the draft as the user types. Showing a
// record changes nothing in the simulation. The save-conflict dialog returns
// the user's choice, which the flow makes a request; the editor asks for its
// confirmation, and a request confirmed there is carried out through the
// editor's store, the editor showing the table as the request left it: the
// load, the pick, the requests and the restore are the record editors' flow
// (common/RecordEditorFlow.h).
// What the environment does apart is its shipped names, its comparison with
// a shipped record on OK, the density labels and the volume fractions.

#include <QDialog>
#include <memory>
#include <optional>

#include "common/RecordEditorFlow.h"
#include "common/WindowContext.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentStore.h"
#include "environment/EnvironmentTabs.h"
#include "platform/DataConnection.h"

class QComboBox;
class QPushButton;

namespace kestrin {

class EntryField;
class EnvironmentChecks;
class EnvironmentFocusChain;
class TitleBand;

class EnvironmentEditor : public QDialog, private RecordEditorView<EnvironmentDraft> {
  Q_OBJECT

 public:
  // Loads the editor: the name list, the first record shown, its Cancel
  // snapshot stored, the first tab in front.
  explicit EnvironmentEditor(WindowContext& context, QWidget* parent = nullptr);
  ~EnvironmentEditor() override;

  // The main window, before every showing: both air-density labels from the
  // density of air in the state, written with "#.###".
  void SetAirDensityLabels();

  // The Cancel snapshot of what the editor shows now, and its restore (which
  // also clears the input check record: the values put back are the ones the editor
  // was opened with, so no field is at fault any more and Save To File may
  // write again).
  void StoreSnapshot();
  void RestoreSnapshot();
  // The text of the first label of the program's own density of air or of
  // water on show, which the Cancel snapshot keeps; empty where none is.
  QString FirstDensityText(OwnDensity value) const;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadWindow();
  // Reads the names into the list and shows the first record, and stores the
  // Cancel snapshot; a table that cannot be read is reported and read again
  // at the next opening.
  void LoadTable();
  void OnEnvironmentPicked(int index);
  // Leaving an area box: no water area, no water or sediment depth.
  void OnAreaEditLeft();
  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  void OnSaveClicked();
  void OnDeleteClicked();
  void OnNewEnvironmentClicked();
  // Runs the checks of every tab and writes the soil and sediment areas of
  // the areas on show into the state; false on a fault.
  bool CheckTabs();
  // Hands the checked draft to the model and closes the window.
  void HandOverEnvironment();

  // Draws the draft into the name box and the value boxes, the start of
  // each text shown (EnvironmentTabs::ShowValues).
  void ShowDraft();
  // A value the editor itself puts in, drawn into its box.
  void SetValue(EnvironmentField field, const QString& text);
  // The editor as the flow draws it. A stored record becomes the draft, its
  // stored texts unchanged (a field without a value as an empty box); a load
  // or a pick also writes the density labels and the note of the state's
  // density of air.
  void ShowName(const QString& name) override;
  void ShowRecord(const StoredRecord& record, RecordDisplay display) override;
  void ShowNoRecord() override {}
  void ShowRestored(const EnvironmentDraft& restored) override;
  bool HoldsShown(const StoredRecord& record) const override {
    return environments::HoldsShownValues(record, draft_);
  }
  // Save and Delete on unless the name box holds a shipped name exactly.
  void ProtectReservedNames();
  // The confirmation of a request; a confirmed one is carried out. Then the
  // title band is normal again and, after the confirmation refused fractions
  // whose stored texts would not add up, the first fraction of that
  // compartment is in front with the focus; the boxes keep what was typed.
  void Confirm(const EnvironmentRequest& request);
  void FocusRefusedFraction(const std::optional<EnvironmentField>& fraction);

  // The name test of OK and Save: an empty name box is a fault.
  bool CheckName();
  // Save and Delete do nothing while the name box holds a shipped name, as
  // typed at the moment they are pressed.
  bool RefuseReservedName();
  void SetTabOrder();

  WindowContext& context_;
  // The store of the "Environment" table, the name list and the record shown
  // (none while no stored record is shown).
  RecordEditorFlow<EnvironmentRecords> flow_;
  // What the editor shows.
  EnvironmentDraft draft_;

  TitleBand* titleBand_;
  QComboBox* environmentNameCombo_;
  QPushButton* newEnvironmentButton_;
  QPushButton* saveButton_;
  QPushButton* deleteButton_;
  EnvironmentTabs* propertyTabs_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  EntryField* nameField_;
  std::unique_ptr<EnvironmentChecks> checks_;
  EnvironmentFocusChain* focusChain_;
  bool shownBefore_ = false;
};

}  // namespace kestrin
