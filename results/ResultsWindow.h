#pragma once
// The results window: the results of the last Compute as seven read-only
// tables on seven tabs (mass balance, fugacity or aquivalence, phase
// properties, advection, reaction, intermedia transport, process D values),
// filled once from the state when the window is built.

#include <QDialog>
#include <array>

#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class Grid;
class TabControl;
class TitleBand;
class WholeTextLabel;

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ResultsWindow(WindowContext& context, QWidget* parent = nullptr);

 private:
  void FillTables();
  void LoadMassBalance();
  void LoadFugacities();
  void LoadPhaseProperties();
  void LoadDValues();
  void LoadIntermediaTransport();
  void LoadReaction();
  void LoadAdvection();

  WindowContext& context_;
  TitleBand* titleBand_;
  QGroupBox* chemicalInEnvironmentGroup_;
  WholeTextLabel* chemicalInEnvironmentLabel_;  // "<chemical> in <environment>"
  TabControl* resultTabs_;
  // The mass balance tab.
  Grid* inputRateGrid_;            // emission and inflow rates, their total
  Grid* inflowConcentrationGrid_;  // the inflow concentrations of air and water
  QLabel* totalAmountLabel_;       // "Total Amount of Chemical in System" in kg and mol
  QLabel* inflowHeadingLabel_;     // "Inflow Conc. of Chemical"
  QLabel* inflowMassUnitLabel_;    // "kg/m³" over its column
  QLabel* inflowMoleUnitLabel_;    // "mol/m³" over its column
  Grid* lossRateGrid_;
  // One table on each of the other tabs, the D values on two.
  Grid* fugacityGrid_;
  Grid* phasePropertiesGrid_;
  Grid* advectionGrid_;
  Grid* reactionGrid_;
  Grid* intermediaGrid_;
  QLabel* dValueUnitsLabel_;
  std::array<Grid*, 2> dValueGrids_;  // 0 air-water, rain and aerosol; 1 runoff, soil-air, water-sediment
  QPushButton* okButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
