#pragma once
// The confirmation of one request on the "Environment" table: an addition,
// also under a new name, a change, a deletion from the table or from the
// simulation only. It shows the environment's name and its 39 values as they
// will be stored (the number formatter's texts of the values the editor
// shows, or the stored texts for a deletion from the table), and its OK
// carries the request out through the editor's connection to the table and
// reads what the editor is to show then. A change or a deletion acts on the
// stored record the editor's request found, by its row, and on no other
// record of the same name.
//
// The OK refuses, with a message and nothing written, to change or delete a
// shipped environment (in any letter case), and to store volume fractions
// whose stored texts no longer add up; a write that fails is reported and the
// editor keeps what the user typed.

#include <QDialog>
#include <QList>
#include <array>
#include <optional>

#include "common/DatabaseRequest.h"
#include "common/WindowContext.h"
#include "environment/EnvironmentLookup.h"
#include "environment/EnvironmentRecord.h"
#include "platform/DataConnection.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kestrin {

class TitleBand;

// What a request carried out leaves for the editor to show.
struct EnvironmentConfirmOutcome {
  // The names of the table and the record the editor shows now; none while
  // the editor keeps its list and values.
  std::optional<EnvironmentReload> Reload;
  // The table could not be read again after the request: the editor's list
  // may no longer match it, and the next opening reads it again.
  bool ListOutdated = false;
  // The request was refused because the stored fractions of a compartment
  // would not add up: its first volume-fraction box (1..8), where the editor
  // puts the focus; none otherwise.
  std::optional<int> FractionFault;
};

class EnvironmentConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  // table: the editor's connection, bound to the "Environment" table.
  // shown: the name to store (for a rename, the new name) and the texts the
  // editor shows. stored: the record a change or a deletion concerns, as the
  // editor's search found it; none for an addition, or a name not stored.
  EnvironmentConfirmDialog(WindowContext& app, DataConnection& table, DatabaseRequest request,
                           EnvironmentTexts shown, std::optional<StoredRecord> stored,
                           QWidget* parent = nullptr);

  // What the editor shows after the dialog has closed.
  const EnvironmentConfirmOutcome& Outcome() const { return outcome_; }

 private:
  void BuildVolumes(QWidget& page);
  void BuildDensities(QWidget& page);
  void BuildOrganicCarbon(QWidget& page);
  void BuildTransportVelocities(QWidget& page);
  QLabel* AddValueLabel(QWidget& parent, const QString& name, const QString& design, int left, int top,
                        int width);

  void LoadWindow();
  // The captions of the request, and the values it concerns.
  void ShowRequest();
  // The values the editor shows, as the number formatter writes them.
  void ShowEnteredValues();
  // The texts of the stored record, under its name as stored.
  void ShowStoredValues();
  // The environment's name: kept whole for the writes, shown in the name
  // label cut with "…" where it would run into its prompt.
  void ShowName(const QString& name);

  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  // Each returns the row to show in the reload, none when it failed.
  std::optional<RowId> AddRecord();
  std::optional<RowId> ChangeRecord();
  bool DeleteRecord();
  // Whether the stored record's row still holds a record of that name.
  bool StoredRecordStillThere(const QString& verb);
  // Reads what the editor shows after the request: the record in row (the
  // first record when none); a reload that cannot be read is reported and
  // the editor keeps its list and values.
  void ReadReload(std::optional<RowId> row);
  // The simulation deletion: the stored values of the environment (or the
  // first record's) back in the editor; false when they cannot be read.
  bool RestoreStoredValues();

  // The refusals of OK: a shipped environment is never changed or deleted;
  // stored fractions must pass the editor's sum rules (the refusal names the
  // compartment and what its stored texts add to).
  bool RefuseReserved(const QString& verb);
  bool RefuseFractions();
  bool ReportFailure(const QString& verb);
  // The 40 fields of a write: the name label and the 39 value labels.
  QList<FieldValue> LabelFields() const;
  // The labels of fields 1 to 39, in table order.
  std::array<QLabel*, kEnvironmentValueCount> ValueLabels() const;
  // The text the editor shows for the field at position (1 to 39).
  const QString& Entered(int position) const { return shown_.Values[position - 1]; }
  // The stored text of the field at position of the record found, read by its name.
  QString Stored(int position) const;

  TitleBand* titleBand_;
  QLabel* infoPicture_;
  QLabel* operationLabel_;
  QLabel* environmentNamePromptLabel_;
  QLabel* environmentNameLabel_;
  QLabel* instructionLabel_;
  QTabWidget* propertyTabs_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  QGroupBox* volumesGroup_;
  QGroupBox* densitiesGroup_;
  QLabel* areaHeadingLabel_;
  std::array<QLabel*, 3> areaLabels_{};
  std::array<QLabel*, 5> depthLabels_{};
  std::array<QLabel*, 9> volumeFractionLabels_{};
  std::array<QLabel*, 6> densityLabels_{};
  std::array<QLabel*, 6> organicCarbonLabels_{};
  QLabel* lipidLabel_;
  std::array<QLabel*, 5> residenceTimeLabels_{};
  std::array<QLabel*, 13> transportVelocityLabels_{};
  QLabel* scavengingRatioLabel_;

  WindowContext& app_;
  DataConnection& table_;
  const DatabaseRequest request_;
  const EnvironmentTexts shown_;
  std::optional<StoredRecord> stored_;
  QString name_;
  EnvironmentConfirmOutcome outcome_;
};

}  // namespace kestrin
