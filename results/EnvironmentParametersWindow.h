#pragma once
// The environmental parameters window: the dimensions, volumes, fractions
// and densities of the compartments and phases, the organic carbon and lipid
// fractions, the advective residence times, the transport velocities and the
// scavenging ratio of the current environment, read-only.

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

class EnvironmentParametersWindow : public QDialog {
  Q_OBJECT

 public:
  explicit EnvironmentParametersWindow(WindowContext& context, QWidget* parent = nullptr);

 private:
  void FillTables();
  void LoadDimensions();
  void LoadOrganicCarbonAndAdvection();
  void LoadTransportVelocities();

  WindowContext& context_;
  TitleBand* titleBand_;
  QGroupBox* environmentNameGroup_;
  WholeTextLabel* environmentNameLabel_;
  TabControl* parameterTabs_;
  Grid* dimensionsGrid_;
  Grid* organicCarbonGrid_;  // with the fish lipid fraction
  Grid* residenceTimeGrid_;  // the advection residence times
  // The headings of the organic carbon and advection tab: 0 over the organic
  // carbon grid and 1 below the grids, both hidden; 2 over the residence times.
  std::array<QLabel*, 3> headingLabels_;
  Grid* transportVelocityGrid_;
  Grid* scavengingGrid_;
  QPushButton* okButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
