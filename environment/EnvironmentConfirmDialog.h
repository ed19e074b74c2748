#pragma once
// The confirmation of one request on the "Environment" table: an addition,
// also under a new name, a change, a deletion from the table or from the
// simulation only. It shows the environment's name and all its values as they
// will be stored (the texts the table stores of what the editor shows, or the
// stored texts for a deletion from the table) and returns whether the user
// confirmed the request; the editor carries it out through its store.
//
// The OK refuses, with a message, to confirm a change or a deletion of a
// shipped environment (in any letter case), and to confirm storing volume
// fractions whose stored texts no longer add up.

#include <QDialog>
#include <array>
#include <optional>

#include "common/DatabaseRequest.h"
#include "common/WindowContext.h"
#include "environment/EnvironmentRecord.h"
#include "platform/DataConnection.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kestrin {

class TitleBand;
class WholeTextLabel;

// A request on the table as the user is asked to confirm it.
using EnvironmentRequest = RecordRequest<EnvironmentDraft>;

// The name a request concerns: the stored one for a deletion from the
// table, else the one to store.
QString RequestName(const EnvironmentRequest& request);

// The title of a request's confirmation, which also heads the messages of
// its refusals and failures.
QString RequestTitle(DatabaseRequest request);

class EnvironmentConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  EnvironmentConfirmDialog(WindowContext& context, EnvironmentRequest request, QWidget* parent = nullptr);

  // Whether OK confirmed the request.
  bool Confirmed() const { return confirmed_; }
  // After OK refused fractions whose stored texts would not add up: the
  // first volume-fraction field of that compartment, where the editor puts
  // the focus; none otherwise.
  const std::optional<EnvironmentField>& RefusedFraction() const { return refusedFraction_; }

 private:
  void BuildVolumes(QWidget& page);
  void BuildDensities(QWidget& page);
  // The rows of labelled fields of a tab.
  void AddFieldRows(QWidget& page, int tab);
  // A field's value label, holding its row's placeholder until a request is
  // shown.
  WholeTextLabel* AddValueLabel(QWidget& parent, EnvironmentField field, int left, int top, int width);

  void LoadWindow();
  // The captions of the request, and the values it concerns.
  void ShowRequest();
  // The texts of every field, under the request's name.
  void ShowValues(const EnvironmentDraft& texts);
  // The environment's name, cut with "…" where it would run into its prompt.
  void ShowName(const QString& name);

  void OnOkClicked();
  void OnCancelClicked();
  void OnHelpClicked();

  // The refusals of OK: a shipped environment is never changed or deleted;
  // stored fractions must pass the editor's sum rules (the refusal names the
  // compartment and what its stored texts add to).
  bool RefuseReserved(const QString& verb);
  bool RefuseFractions();

  TitleBand* titleBand_;
  QLabel* infoPicture_;
  QLabel* operationLabel_;
  QLabel* environmentNamePromptLabel_;
  WholeTextLabel* environmentNameLabel_;
  QLabel* instructionLabel_;
  QTabWidget* propertyTabs_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  QGroupBox* volumesGroup_;
  QGroupBox* densitiesGroup_;
  QLabel* areaHeadingLabel_;
  // The value labels by field (none for the name); a value wider than its
  // label widens its row, on one line.
  std::array<WholeTextLabel*, kEnvironmentFieldCount> valueLabels_{};

  WindowContext& context_;
  const EnvironmentRequest request_;
  bool confirmed_ = false;
  std::optional<EnvironmentField> refusedFraction_;
};

}  // namespace kestrin
