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

#include "environment/EnvironmentLookup.h"
#include "platform/DataConnection.h"
#include "common/WindowContext.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class EntryField;
class EnvironmentChecks;
class EnvironmentFocusChain;
class EnvironmentTabs;
class TitleBand;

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

  // The Cancel snapshot: serves the store (RecordPrev) or restore
  // (RestorePrev) request that the caller has just set.
  // Takes the Cancel snapshot of what the dialog shows now.
  void StoreSnapshot();
  void PrevValuesEnv();

  // Binds dbKestrin to the database file and the table for one request.
  DataConnection& BoundTable();
  // Shows a stored record: its stored texts unchanged, a field without a
  // value as an empty box; remembers its row as the record shown.
  void SetFormValues(const StoredRecord& record);
  // The record the name box's text stands for, letter case ignored: the
  // record shown when it has that name, else the first of that name.
  EnvironmentLookup Search_DB();
  // Save and Delete on unless the name box holds a shipped name exactly.
  void ProtectReservedNames();

  // Whether the boxes hold the numbers of the stored record.
  bool BoxesMatch(const StoredRecord& record) const;
  // Fills the name list, sorted, with the names of the table; the name box
  // keeps its text.
  void FillNameList(const QList<StoredName>& names);
  // The row of the record shown, none while no stored record is shown.
  std::optional<RowId> ShownRow() const { return shownRow_; }

  // What the editor shows after a database request: the names of the table
  // and the record in row, or the first record when row is none.
  struct Reload {
    QList<StoredName> Names;
    std::optional<StoredRecord> Record;
  };
  // Reads the reload; none, with dbKestrin's Error() set, when it cannot be read.
  std::optional<Reload> ReadReload(std::optional<RowId> row);
  // Refills the list and puts the record's name and values into the boxes;
  // with no record the name box is emptied and the boxes keep their texts.
  void ApplyReload(const Reload& reload);

  // Reports a request that the table refused: what could not be done, and
  // the database's reason.
  void ReportDatabaseFault(const QString& what);

  DataConnection dbKestrin;

  TitleBand* lblTitle;
  QLabel* lblEnvName;
  QComboBox* cboEnvName;
  QPushButton* cmdNewEnvP;
  QGroupBox* frDatabase;
  QPushButton* cmdSave;
  QPushButton* cmdDBDel;
  EnvironmentTabs* SSTab1;
  QPushButton* cmdEP_OK;
  QPushButton* cmdEP_Canc;
  QPushButton* cmdEP_Help;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  // Reads the names into the list and shows the first record with its
  // Cancel snapshot; a table that cannot be read is reported and read again
  // at the next opening.
  void LoadTable();
  void cboEnvName_Click(int index);
  void txtArea_LostFocus();
  void cmdEP_OK_Click();
  void cmdEP_Canc_Click();
  void cmdEP_Help_Click();
  void cmdSave_Click();
  void cmdDBDel_Click();
  void cmdNewEnvP_Click();
  void AssignValues();

  // The name test of OK and Save: an empty name box is a fault.
  bool NameIsEmpty();
  // Whether a shipped standard environment's name stands over values that
  // differ from its stored record (or over a name that no record has); none
  // when the table cannot be read.
  std::optional<bool> EditedStandardEnvironment(const QString& name);
  // Save and Delete do nothing while the name box holds a shipped name, as
  // typed at the moment they are pressed.
  bool RefuseReservedName();
  void SetTabOrder();

  WindowContext& app_;
  EntryField* nameField_;
  std::unique_ptr<EnvironmentChecks> checks_;
  EnvironmentFocusChain* chain_;
  // The rows of the name list's items, by position.
  QList<RowId> listRows_;
  std::optional<RowId> shownRow_;
  // The name box's text when the name list last opened: a pick that cannot
  // be shown puts it back.
  QString nameBeforePick_;
  bool tableLoaded_ = false;
  bool shownBefore_ = false;
};

}  // namespace kestrin
