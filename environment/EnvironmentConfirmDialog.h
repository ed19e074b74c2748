#pragma once
// The confirmation of one request on the "Environment" table (DBAction):
// an addition, also under a new name, a change, a deletion from the table or
// from the simulation only. It shows the environment's name and its 39 values
// as they will be stored (the number formatter's texts of the editor's boxes,
// or the stored texts for a deletion from the table), and its OK carries the
// request out through the editor's data connection and reloads the editor. A
// change or a deletion acts on the stored record the editor's request found,
// by its row, and on no other record of the same name.
//
// The OK refuses, with a message and nothing written, to change or delete a
// shipped environment (in any letter case), and to store volume fractions
// whose stored texts no longer add up; a write that fails is reported and the
// editor keeps what the user typed.

#include <QDialog>
#include <QList>
#include <array>
#include <optional>

#include "platform/DataConnection.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kestrin {

class TitleBand;
class EnvironmentEditor;

class EnvironmentConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  // stored: the record a change or a deletion concerns, as the editor's
  // search found it; none for an addition, or a name not stored.
  EnvironmentConfirmDialog(WindowContext& app, EnvironmentEditor& editor, std::optional<StoredRecord> stored,
                QWidget* parent = nullptr);

  TitleBand* lblTitle;
  QLabel* Image1;
  QLabel* lblDbOp;
  QGroupBox* fmEnvName;
  QLabel* lblNamePrompt;
  QLabel* lblEnvName;
  QLabel* lblInfo;
  QTabWidget* SSTab1;
  QPushButton* cmdDB_OK;
  QPushButton* cmdDB_Canc;
  QPushButton* cmdDB_Help;

  QGroupBox* fmAreaDepth;
  QGroupBox* fmDensity;
  QLabel* lblAreaHeading;  // lblDescr(0)
  QLabel* lblNote;         // lblNote(1)
  std::array<QLabel*, 3> lblArea{};
  std::array<QLabel*, 5> lblDepth{};
  std::array<QLabel*, 9> lblvolfract{};
  std::array<QLabel*, 6> lblDensity{};
  std::array<QLabel*, 6> lblOrgCarb{};
  QLabel* lblLipid;
  std::array<QLabel*, 5> lblResTime{};
  std::array<QLabel*, 13> lblTV{};
  QLabel* lblScavenging;

 private:
  void BuildVolumes(QWidget& page);
  void BuildDensities(QWidget& page);
  void BuildOrgCarb(QWidget& page);
  void BuildTransVel(QWidget& page);
  QLabel* ValueLabel(QWidget& parent, const QString& name, const QString& design, int left, int top,
                     int width);

  void Form_Load();
  void FormSettings();
  void LoadTabTransVel();
  void LoadTabVol();
  void LoadTabDens();
  void LoadTabOrgCarb();
  void LoadTabTransVel_DEL();
  void LoadTabVol_DEL();
  void LoadTabDens_DEL();
  void LoadTabOrgCarb_DEL();
  // The environment's name: kept whole for the writes, shown in the name
  // label cut with "…" where it would run into its prompt.
  void ShowName(const QString& name);

  void cmdDB_OK_Click();
  void cmdDB_Canc_Click();
  void cmdDB_Help_Click();
  // Each returns the row to show in the reload, none when it failed.
  std::optional<RowId> AddRecord();
  std::optional<RowId> ChangeRecord();
  bool DeleteRecord();
  // Whether the stored record's row still holds a record of that name.
  bool StoredRecordStillThere(const QString& verb);
  // Reloads the editor with the record in row (the first record when none);
  // a reload that cannot be read is reported and the editor keeps its list
  // and values.
  void UpdateEnvProp(std::optional<RowId> row);
  // The simulation deletion: the stored values of the environment (or the
  // first record's) back in the editor; false when they cannot be read.
  bool RestoreStoredValues();

  // The refusals of OK: a shipped environment is never changed or deleted;
  // stored fractions must pass the editor's sum rules.
  bool RefuseReserved(const QString& verb);
  bool RefuseFractions();
  bool ReportFailure(const QString& verb);
  // The 40 fields of a write: the name label and the 39 value labels.
  QList<FieldValue> LabelFields() const;
  // The labels of fields 1 to 39, in table order.
  std::array<QLabel*, 39> ValueLabels() const;
  QString FromEditor(const QLineEdit* box) const;
  // The stored text of the field at position of the record found, read by its name.
  QString Stored(int position) const;

  WindowContext& app_;
  EnvironmentEditor& editor_;
  std::optional<StoredRecord> stored_;
  QString name_;
};

}  // namespace kestrin
