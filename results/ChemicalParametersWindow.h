#pragma once
// The chemical parameters window: the current chemical's inputs, derived
// properties, partition coefficients and half-lives, read-only, in the grids
// that belong to its type.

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

class ChemicalParametersWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ChemicalParametersWindow(WindowContext& app, QWidget* parent = nullptr);

  TitleBand* lblTitle;
  QGroupBox* fmChemName;
  QLabel* lblChemName;
  TabControl* SSTab1;
  std::array<Grid*, 2> grdChemProp;  // 0 type 1, 1 types 2 and 3
  std::array<Grid*, 3> GrdPartCoef;  // by type 1, 2, 3
  Grid* grdHL;
  QPushButton* cmdCP_OK;
  QPushButton* cmdCP_Help;

 private:
  void FormLoad();
  void LoadGrdChemProp_T1();
  void LoadGrdChemProp_T23();
  void LoadGrdPartCoef_T1();
  void LoadGrdPartCoef_T2();
  void LoadGrdPartCoef_T3();
  void LoadGrdHL();
  void cmdCP_OK_Click();
  void cmdCP_Help_Click();

  WindowContext& app_;
};

}  // namespace kestrin
