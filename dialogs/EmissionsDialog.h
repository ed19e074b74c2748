#pragma once
// The emissions and inflows dialog, the fourth input step: emission rates
// into the four compartments and the inflow concentrations in air and
// water. OK and Cancel hide it; it keeps its texts until New Simulation
// destroys it.

#include <QDialog>
#include <array>
#include <optional>

#include "common/FieldChecks.h"
#include "common/WindowContext.h"
#include "model/HandOver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class EntryField;
class TitleBand;

// The rule of each emission rate and inflow concentration, after its number
// check: not negative. None when it passes.
std::optional<FieldFault> EmissionFault(double number);
// The rule over them all: their total, in box order, exceeds zero.
std::optional<FieldFault> EmissionsTotalFault(double total);

class EmissionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EmissionsDialog(WindowContext& context, QWidget* parent = nullptr);

  // Takes the Cancel snapshot of what the dialog shows now.
  void StoreSnapshot();
  // Puts back what the Cancel snapshot holds. The texts are then those the
  // dialog showed when it was opened, so no box is at fault any more: it also
  // clears the input check record, which would otherwise keep Save To File
  // refusing.
  void RestoreSnapshot();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The boxes in check order: the emission rates, then the concentrations.
  std::array<EntryField*, kEmissionRateCount + kInflowConcentrationCount> CheckedFields() const;

  void OnOkClicked();
  void OnCancelClicked();
  void OnSampleValuesClicked();
  void OnHelpClicked();
  // The checks of OK, in box order; the first fault is reported and ends
  // them. True when every box passed; OK records a fault.
  bool CheckEntries();
  void ShowStateValues();
  void ZeroStateValues();
  void WriteSampleValues();
  void HandOverEntries();

  // The six state values as they were at the opening, kept by the first
  // "Sample Values" that overwrites them, so that Cancel can put them back
  // with the texts.
  struct EmissionInputs {
    ByCompartment<float> EmisRate;
    ByCompartment<float> AdvConc;
  };

  WindowContext& context_;
  std::array<EntryField*, kEmissionRateCount + 1> emissionRateFields_{};                // by compartment
  std::array<EntryField*, kInflowConcentrationCount + 1> inflowConcentrationFields_{};  // by compartment
  std::optional<EmissionInputs> beforeSample_;

  TitleBand* titleBand_;
  QGroupBox* emissionRatesGroup_;
  std::array<QLabel*, kEmissionRateCount + 1> emissionRateLabels_{};  // air, water, soil, sediment
  std::array<QLineEdit*, kEmissionRateCount + 1> emissionRateEdits_{};
  QGroupBox* inflowConcentrationsGroup_;
  std::array<QLabel*, kInflowConcentrationCount + 1> inflowConcentrationLabels_{};  // 1 air, 2 water
  std::array<QLineEdit*, kInflowConcentrationCount + 1> inflowConcentrationEdits_{};
  QPushButton* sampleValuesButton_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
