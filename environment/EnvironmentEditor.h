#pragma once
// The environment editor, the third input step: the stored environments of
// the "Environment" table in a sorted name list, one of them shown on four
// tabs, or an environment typed by the user. Its OK checks every box and
// hands the environment to the model; Cancel puts back what the editor held
// when it was opened; Save and Delete carry requests to the table through the
// confirmation dialogs, and are off while the name box holds one of the six
// shipped names exactly. The list holds the row of each name's record: a pick
// reads that one record, and a request acts on the record it found by row.

#include <QDialog>
#include <memory>

#include "common/WindowContext.h"
#include "environment/EnvironmentLookup.h"
#include "environment/EnvironmentRecord.h"
#include "platform/DataConnection.h"

class QComboBox;
class QPushButton;

namespace kestrin {

class EntryField;
class EnvironmentChecks;
class EnvironmentFocusChain;
class EnvironmentTabs;
class TitleBand;
struct EnvironmentConfirmOutcome;

class EnvironmentEditor : public QDialog {
  Q_OBJECT

 public:
  // Loads the editor: the name list, the first record shown, its Cancel
  // snapshot stored, the first tab in front.
  explicit EnvironmentEditor(WindowContext& app, QWidget* parent = nullptr);
  ~EnvironmentEditor() override;

  // The main window, before every showing: both air-density labels from the
  // density of air in the state, written with "#.###".
  void SetAirDensityLabels();

  // The Cancel snapshot of what the editor shows now, and its restore (which
  // also clears the check flag: the values put back are the ones the editor
  // was opened with, so no field is at fault any more and Save To File may
  // write again).
  void StoreSnapshot();
  void RestoreSnapshot();

  // The record the name box's text stands for, letter case ignored: the
  // record shown when it has that name, else the first of that name.
  EnvironmentLookup FindNamedEnvironment();
  // Whether the boxes hold the numbers of the stored record.
  bool BoxesMatch(const StoredRecord& record) const;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadWindow();
  // Reads the names into the list and shows the first record with its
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
  // Hands the environment shown to the model.
  void HandOverEnvironment();

  // Binds database_ to the database file and the table for one request.
  DataConnection& BindTable();
  // Shows a stored record: its stored texts unchanged, a field without a
  // value as an empty box; remembers its row as the record shown.
  void ShowRecord(const StoredRecord& record);
  // Save and Delete on unless the name box holds a shipped name exactly.
  void ProtectReservedNames();
  // Fills the name list, sorted, with the names of the table; the name box
  // keeps its text.
  void FillNameList(const QList<StoredName>& names);
  // The name and the value texts shown, as the database dialogs take them.
  EnvironmentTexts ShownTexts() const;

  // Reads the names of the table and the record in row, or the first record
  // when row is none; none, with database_'s Error() set, when it cannot be read.
  std::optional<EnvironmentReload> ReadReload(std::optional<RowId> row);
  // Refills the list and puts the record's name and values into the boxes;
  // with no record the name box is emptied and the boxes keep their texts.
  void ApplyReload(const EnvironmentReload& reload);
  // What a confirmed database request left to show, then the title band
  // back to normal; after refused fractions, the focus on the first of them.
  void TakeOutcome(const EnvironmentConfirmOutcome& outcome);

  // Reports a request that the table refused: what could not be done, and
  // the database's reason.
  void ReportDatabaseFault(const QString& what);

  // The name test of OK and Save: an empty name box is a fault.
  bool CheckName();
  // Whether a shipped standard environment's name stands over values that
  // differ from its stored record (or over a name that no record has); none
  // when the table cannot be read.
  std::optional<bool> EditedStandardEnvironment(const QString& name);
  // Save and Delete do nothing while the name box holds a shipped name, as
  // typed at the moment they are pressed.
  bool RefuseReservedName();
  void SetTabOrder();

  WindowContext& app_;
  DataConnection database_;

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
  // The rows of the name list's items, by position.
  QList<RowId> listRows_;
  // The row of the record shown, none while no stored record is shown.
  std::optional<RowId> shownRow_;
  // The name box's text when the name list last opened: a pick that cannot
  // be shown puts it back.
  QString nameBeforePick_;
  bool tableLoaded_ = false;
  bool shownBefore_ = false;
};

}  // namespace kestrin
