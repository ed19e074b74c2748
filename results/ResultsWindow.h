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

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ResultsWindow(WindowContext& app, QWidget* parent = nullptr);

  TitleBand* lblTitle;
  QGroupBox* fmChemName;
  QLabel* lblChemName;
  TabControl* SSTab1;
  std::array<Grid*, 2> grdEmisInflo;
  std::array<QLabel*, 4> Label1;
  Grid* grdLossRate;
  Grid* grdFugacity;
  Grid* grdPPC;
  Grid* grdAdvection;
  Grid* grdReaction;
  Grid* grdIntermedia;
  QLabel* lblDunits;
  std::array<Grid*, 2> grdIndDVal;
  QPushButton* cmdRE_OK;
  QPushButton* cmdRE_Help;

 private:
  void FormLoad();
  void LoadGrdEmisInflo();
  void LoadGrdFugacity();
  void LoadGrdPPC();
  void LoadGrdIndDVal();
  void LoadGrdIntermedia();
  void LoadGrdReaction();
  void LoadGrdAdvection();
  void cmdRE_OK_Click();
  void cmdRE_Help_Click();

  WindowContext& app_;
};

}  // namespace kestrin
