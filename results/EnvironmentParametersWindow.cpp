#include "results/EnvironmentParametersWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "model/Compartments.h"
#include "output/NumberForms.h"
#include "output/OutputCaptions.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "results/GridSetup.h"
#include "results/OutputControls.h"
#include "results/TabControl.h"

namespace kestrin {

namespace {

enum Tab { kDimensions, kOrgCarbon, kTransport };

// The dimensions table lines its captions up: a bulk row " Air:   Bulk",
// " Water: Bulk" (the compartment's name and colon padded to seven places),
// the air and water phases indented by eight blanks, the soil and sediment
// phases by seven.
std::string DimensionCaption(const CompartmentRow& row) {
  if (!row.IsBulk()) {
    const bool airOrWater = row.compartment <= Compartment::Water;
    return std::string(airOrWater ? 8 : 7, ' ') + row.name;
  }
  std::string head = std::string(row.name) + ":";
  head.resize(std::max<std::size_t>(head.size() + 1, 7), ' ');
  return " " + head + "Bulk";
}

}  // namespace

EnvironmentParametersWindow::EnvironmentParametersWindow(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("EnvironmentParametersWindow"));
  setFont(DialogFont());

  titleBand_ = AddTitleBand(*this, QStringLiteral("Environmental Parameters "), 0, -15, 9510);

  environmentNameGroup_ = AddNameGroup(*this, QStringLiteral("environmentNameGroup"), 5640, 360, 3615);
  environmentNameLabel_ =
      AddNameLabel(*environmentNameGroup_, QStringLiteral("environmentNameLabel"), 135, 180, 3375);

  parameterTabs_ = new TabControl(3, 375, this);
  parameterTabs_->setObjectName(QStringLiteral("parameterTabs"));
  PlaceTwips(*parameterTabs_, 150, 960, 9120, 5085);
  parameterTabs_->SetCaption(kDimensions, QStringLiteral("D&imensions && Densities"));
  parameterTabs_->SetCaption(kOrgCarbon, QStringLiteral("O&rg Carbon && Advection"));
  parameterTabs_->SetCaption(kTransport, QStringLiteral("Transport &Velocities"));

  // Each grid is placed at its top left; its loader sets its size.
  dimensionsGrid_ = AddPageGrid(*parameterTabs_->Page(kDimensions), QStringLiteral("dimensionsGrid"));
  parameterTabs_->Place(*dimensionsGrid_, kDimensions, 1440, 600, 6500, 3840);
  organicCarbonGrid_ = AddPageGrid(*parameterTabs_->Page(kOrgCarbon), QStringLiteral("organicCarbonGrid"));
  residenceTimeGrid_ = AddPageGrid(*parameterTabs_->Page(kOrgCarbon), QStringLiteral("residenceTimeGrid"));
  parameterTabs_->Place(*organicCarbonGrid_, kOrgCarbon, 840, 1560, 3300, 1680);
  parameterTabs_->Place(*residenceTimeGrid_, kOrgCarbon, 5160, 1920, 3000, 1440);
  for (int i = 0; i < 3; ++i)
    headingLabels_[i] =
        AddPageLabel(*parameterTabs_->Page(kOrgCarbon), QStringLiteral("headingLabel%1").arg(i));
  parameterTabs_->Place(*headingLabels_[0], kOrgCarbon, 840, 1080, 3300, 255);
  parameterTabs_->Place(*headingLabels_[1], kOrgCarbon, 3240, 4680, 3300, 255);
  parameterTabs_->Place(*headingLabels_[2], kOrgCarbon, 5160, 1560, 3000, 255);
  transportVelocityGrid_ =
      AddPageGrid(*parameterTabs_->Page(kTransport), QStringLiteral("transportVelocityGrid"));
  parameterTabs_->Place(*transportVelocityGrid_, kTransport, 2280, 720, 4600, 3120);
  scavengingGrid_ = AddPageGrid(*parameterTabs_->Page(kTransport), QStringLiteral("scavengingGrid"));
  parameterTabs_->Place(*scavengingGrid_, kTransport, 2745, 4200, 4000, 240);

  const OutputButtons buttons = AddOutputButtons(*this, context_,
                                                 {.Left = 7080,
                                                  .Top = 6240,
                                                  .HelpTopic = QStringLiteral("ENVPARA"),
                                                  .Band = titleBand_,
                                                  .NextStep = MainButton::Results});
  okButton_ = buttons.Ok;
  helpButton_ = buttons.Help;

  DialogChrome chrome;
  chrome.WidthTwips = 9495;
  chrome.HeightTwips = 6705;
  chrome.DefaultButton = okButton_;
  chrome.CloseButton = okButton_;
  ApplyDialogChrome(*this, chrome);
  FillTables();
}

void EnvironmentParametersWindow::FillTables() {
  const BusyPointer busy;
  environmentNameLabel_->ShowWhole(Utf8(context_.State.Sim.CurrentEnvName));
  for (Grid* grid : {dimensionsGrid_, organicCarbonGrid_, residenceTimeGrid_, transportVelocityGrid_})
    grid->SetBackColor(BackgroundBehind(*grid));
  LoadDimensions();
  LoadOrganicCarbonAndAdvection();
  LoadTransportVelocities();
  parameterTabs_->SetTab(kDimensions);
}

void EnvironmentParametersWindow::LoadDimensions() {
  const SimulationState& s = context_.State;
  const auto& e = s.EnvProp;
  const auto& p = s.EnvPara;
  const QString square = Utf8(s.Texts.SuperscriptTwo);
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  Grid& g = *dimensionsGrid_;
  g.SetRows(16);
  g.SetCols(7);
  g.SetColWidth(0, 1500);
  for (int col = 1; col <= 5; ++col) g.SetColWidth(col, 1000);
  AlignColumns(g, 1, 5);
  SizeGrid(g, 6500);

  const QString heads[][5] = {
      {"  Area", "    Depth", "  Volume", "    Volume", "       Density"},
      {"   m" + square, "      m", "   Fractions", "     m" + cube, "        kg/m" + cube}};
  for (int row = 0; row < 2; ++row)
    for (int col = 1; col <= 5; ++col) g.SetText(row, col, heads[row][col - 1]);

  const QString dash = QStringLiteral("-");
  // A bulk row: area, depth, no fraction, volume, bulk density.
  auto bulk = [&](int row, const std::string& label, int c) {
    const QString cells[] = {QString::fromStdString(label), Formatted(e.Area[c]),
                             Formatted(e.Depth[c]),         dash,
                             Formatted(p.Volume[c]),        Formatted(p.BulkDensity[c])};
    for (int col = 0; col <= 5; ++col) g.SetText(row, col, cells[col]);
  };
  // A phase row: its fraction (given as text), phase volume and density.
  auto phase = [&](int row, const std::string& label, int c, int ph, const QString& fraction) {
    const QString cells[] = {
        QString::fromStdString(label), dash, dash, fraction, Formatted(p.PhaseVolume[c][ph]),
        Formatted(e.Density[c][ph])};
    for (int col = 0; col <= 5; ++col) g.SetText(row, col, cells[col]);
  };
  // Without water the water phases' fractions show 0, whatever is stored.
  auto waterFraction = [&](int ph) {
    return p.Volume[Compartment::Water] == 0 ? QStringLiteral("0")
                                             : Formatted(e.VolFract[Compartment::Water][ph]);
  };

  for (int i = 0; i < 14; ++i) {
    const CompartmentRow& r = kCompartmentRows[i];
    const int row = 2 + i;
    const std::string label = DimensionCaption(r);
    if (r.IsBulk())
      bulk(row, label, r.compartment);
    else if (!r.enteredFraction)
      phase(row, label, r.compartment, r.phase, dash);
    else if (r.compartment == Compartment::Water)
      phase(row, label, r.compartment, r.phase, waterFraction(r.phase));
    else
      phase(row, label, r.compartment, r.phase, Formatted(e.VolFract[r.compartment][r.phase]));
  }
}

void EnvironmentParametersWindow::LoadOrganicCarbonAndAdvection() {
  const auto& e = context_.State.EnvProp;
  const auto& p = context_.State.EnvPara;
  headingLabels_[0]->hide();
  headingLabels_[1]->hide();
  headingLabels_[2]->setText(QStringLiteral("Advection Residence Times"));
  headingLabels_[2]->adjustSize();

  Grid& carbon = *organicCarbonGrid_;
  carbon.SetRows(7);
  carbon.SetCols(3);
  carbon.SetColWidth(0, 2400);
  carbon.SetColWidth(1, 900);
  AlignColumns(carbon, 1, 1);
  SizeGrid(carbon, 3300);
  carbon.SetText(0, 0, QStringLiteral("Organic Carbon Mass Fraction"));
  carbon.SetText(0, 1, QStringLiteral("  g/g"));
  carbon.SetText(2, 0, QStringLiteral("  Soil Solids"));
  carbon.SetText(2, 1, Formatted(e.OrgCarb[3]));
  carbon.SetText(3, 0, QStringLiteral("  Sediment Solids"));
  carbon.SetText(3, 1, Formatted(e.OrgCarb[4]));
  carbon.SetText(4, 0, QStringLiteral("  Susp. Particles"));
  carbon.SetText(4, 1, Formatted(e.OrgCarb[5]));
  carbon.SetText(6, 0, QStringLiteral("Fish Lipid Mass Fraction   g/g"));
  carbon.SetText(6, 1, Formatted(e.Lipid));

  Grid& times = *residenceTimeGrid_;
  times.SetRows(6);
  times.SetCols(4);
  times.SetColWidth(0, 1000);
  times.SetColWidth(1, 900);
  times.SetColWidth(2, 900);
  AlignColumns(times, 1, 2);
  SizeGrid(times, 3000);
  times.SetText(0, 1, QStringLiteral("         h"));
  times.SetText(0, 2, QStringLiteral("            d"));
  for (int c = Compartment::Air; c <= Compartment::Sediment; ++c) {
    times.SetText(c, 0, " " + QLatin1String(kCompartmentNames[c]));
    // Soil has no advection.
    const bool soil = c == Compartment::Soil;
    times.SetText(c, 1, soil ? QStringLiteral("-") : Formatted(e.AdvResTime[c]));
    times.SetText(c, 2, soil ? QStringLiteral("-") : Formatted(p.AdvResTime_d[c]));
  }
}

void EnvironmentParametersWindow::LoadTransportVelocities() {
  const auto& e = context_.State.EnvProp;
  const auto& p = context_.State.EnvPara;
  Grid& g = *transportVelocityGrid_;
  g.SetRows(Velocity::Count + 1);
  g.SetCols(3);
  g.SetColWidth(0, 2600);
  g.SetColWidth(1, 1000);
  g.SetColWidth(2, 1000);
  AlignColumns(g, 1, 2, GridAlignment::LeftCenter);
  SizeGrid(g, 4600);
  g.SetText(0, 1, QStringLiteral("m/h"));
  g.SetText(0, 2, QStringLiteral("m/y"));
  for (int i = 1; i <= Velocity::Count; ++i) {
    g.SetText(i, 0, QLatin1String(kVelocityOutputNames[i]));
    g.SetText(i, 1, Formatted(e.TransVel[i]));
    g.SetText(i, 2, Formatted(p.TransVel_my[i]));
  }

  Grid& scavenging = *scavengingGrid_;
  scavenging.SetBackColor(BackgroundBehind(scavenging));
  scavenging.SetRows(1);
  scavenging.SetCols(2);
  scavenging.SetColWidth(0, 2500);
  scavenging.SetColWidth(1, 1500);
  AlignColumns(scavenging, 1, 1, GridAlignment::LeftCenter);
  SizeGrid(scavenging, 4000);
  scavenging.SetText(0, 0, QStringLiteral("Scavenging ratio (unitless)"));
  scavenging.SetText(0, 1, Formatted(e.Scavenging));
}

}  // namespace kestrin
