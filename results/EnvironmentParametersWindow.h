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

class EnvironmentParametersWindow : public QDialog {
  Q_OBJECT

 public:
  explicit EnvironmentParametersWindow(WindowContext& app, QWidget* parent = nullptr);

  TitleBand* lblTitle;
  QGroupBox* fmEnvName;
  QLabel* lblEnvName;
  TabControl* SSTab1;
  Grid* grdDimensions;
  std::array<Grid*, 2> grdOCadvect;
  std::array<QLabel*, 3> lblOCAdvect;
  Grid* grdTransVel;
  Grid* grdScavenging;
  QPushButton* cmdEP_OK;
  QPushButton* cmdEP_Help;

 private:
  void FormLoad();
  void LoadGrdEnvProp();
  void LoadGrdOCadvect();
  void LoadGrdTransVel();
  void cmdEP_OK_Click();
  void cmdEP_Help_Click();

  WindowContext& app_;
};

}  // namespace kestrin
