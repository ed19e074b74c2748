#pragma once
// The environment editor, the third input step: the stored environments of
// the "Environment" table in a sorted name list, one of them shown on four
// tabs, or an environment typed by the user. Its OK checks every box and
// hands the environment to the model; Cancel puts back what the editor held
// when it was opened; Save and Delete carry requests to the table through the
// confirmation dialogs, and are off while the name box holds one of the six
// shipped names exactly.

#include <QDialog>
#include <memory>

#include "platform/DataConnection.h"
#include "shell/AppContext.h"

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

class frmEnvProp : public QDialog {
  Q_OBJECT

 public:
  // Loads the editor: the name list, the first record shown, its Cancel
  // snapshot stored, the first tab in front.
  explicit frmEnvProp(AppContext& app, QWidget* parent = nullptr);
  ~frmEnvProp() override;

  // The main window, before every showing: both air-density labels from the
  // density of air in the state, written with "#.###".
  void SetAirDensityLabels();

  // The Cancel snapshot: serves the store (RecordPrev) or restore
  // (RestorePrev) request that the caller has just set.
  void PrevValuesEnv();

  // Shows the current record of dbKestrin: its stored texts unchanged.
  void SetFormValues();
  // Looks for the name box's text in the table, letter case ignored; sets
  // RecFound and leaves the match current.
  void Search_DB();
  // Compares the numbers of the 39 boxes with the current record; sets RecMatches.
  void CompareFields();
  // Save and Delete on unless the name box holds a shipped name exactly.
  void ProtectReservedNames();

  // Whether the boxes hold the numbers of the current record of data.
  bool BoxesMatch(const DataConnection& data) const;
  // Empties the name list and fills it, sorted, with field 0 of every record
  // of dbKestrin from its first; the name box keeps its text.
  void FillNameList();

  bool RecFound = false;
  bool RecMatches = false;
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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void cboEnvName_Click();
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
  // differ from its stored record (or over a name that no record has).
  bool EditedStandardEnvironment(const QString& name);
  void SetTabOrder();

  AppContext& app_;
  EntryField* nameField_;
  std::unique_ptr<EnvironmentChecks> checks_;
  EnvironmentFocusChain* chain_;
  // Reads a record by name without moving dbKestrin's current record.
  DataConnection lookup_;
};

}  // namespace kestrin
