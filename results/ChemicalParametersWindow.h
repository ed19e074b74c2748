#pragma once
// The chemical parameters window: the current chemical's inputs, derived
// properties, partition coefficients and half-lives, read-only, in the grids
// that belong to its type.

#include <QDialog>
#include <array>

#include "common/WindowContext.h"

class QGroupBox;
class QPushButton;

namespace kestrin {

class Grid;
class TabControl;
class TitleBand;
class WholeTextLabel;

class ChemicalParametersWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ChemicalParametersWindow(WindowContext& context, QWidget* parent = nullptr);

 private:
  void FillTables();
  void LoadTypeOneProperties();
  void LoadTypeTwoAndThreeProperties();
  void LoadTypeOnePartitionCoefficients();
  void LoadTypeTwoPartitionCoefficients();
  void LoadTypeThreePartitionCoefficients();
  void LoadHalfLives();
  // Every grid of the window, in the order they are built.
  std::array<Grid*, 6> Grids() const;

  WindowContext& context_;
  TitleBand* titleBand_;
  QGroupBox* chemicalNameGroup_;
  WholeTextLabel* chemicalNameLabel_;
  TabControl* parameterTabs_;
  std::array<Grid*, 2> propertyGrids_;   // 0 type 1, 1 types 2 and 3
  std::array<Grid*, 3> partitionGrids_;  // by type 1, 2, 3
  Grid* halfLifeGrid_;
  QPushButton* okButton_;
  QPushButton* helpButton_;
};

}  // namespace kestrin
