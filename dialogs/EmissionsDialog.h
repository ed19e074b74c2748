#pragma once
// The emissions and inflows dialog, the fourth input step: emission rates
// into the four compartments and the inflow concentrations in air and
// water. OK and Cancel hide it; it keeps its texts until New Simulation
// destroys it.

#include <QDialog>
#include <array>
#include <optional>

#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class EntryField;
class TitleBand;

class EmissionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EmissionsDialog(WindowContext& app, QWidget* parent = nullptr);

  // The emissions section's snapshot procedure: serves the store or restore
  // request set in the shared state.
  // Takes the Cancel snapshot of what the dialog shows now.
  void StoreSnapshot();
  void PrevValuesEmis();

  TitleBand* lblTitle;
  QGroupBox* fmEmisRate;
  QLabel* lblEmissAir;
  QLabel* lblEmissWater;
  QLabel* lblEmissSoil;
  QLabel* lblSed;
  std::array<QLineEdit*, 5> txtEmisRate{};  // 1..4
  QGroupBox* fmAdvConc;
  QLabel* Label25;
  QLabel* Label24;
  std::array<QLineEdit*, 3> txtConc{};  // 1..2
  QPushButton* cmdE_DefEmissVal;
  QPushButton* cmdE_OK;
  QPushButton* cmdE_Canc;
  QPushButton* cmdE_Help;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The six boxes in check order: the four emission rates, then the two
  // concentrations.
  std::array<EntryField*, 6> Boxes() const;

  void cmdE_OK_Click();
  void cmdE_Canc_Click();
  void cmdE_DefEmissVal_Click();
  void cmdE_Help_Click();
  void CheckErr_EM();
  void SetFormValues_EM();
  void InitializeValues_EM();
  void SampleValues_EM();
  void AssignValues();

  // The six state values as they were at the opening, kept by the first
  // "Sample Values" that overwrites them, so that Cancel can put them back
  // with the texts.
  struct EmissionInputs {
    ByCompartment<float> EmisRate;
    ByCompartment<float> AdvConc;
  };

  WindowContext& app_;
  std::array<EntryField*, 5> emisRateField_{};
  std::array<EntryField*, 3> concField_{};
  std::optional<EmissionInputs> beforeSample_;
};

}  // namespace kestrin
