#include "dialogs/EmissionsDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/SnapshotValues.h"
#include "common/HelpViewer.h"

namespace kestrin {
namespace {

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                  int width) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setFont(DialogFont());
  PlaceTwips(*label, left, top, width, 255);
  return label;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int left,
                        int top, int width) {
  auto* button = new CommandButton(caption, parent);
  button->setObjectName(name);
  PlaceTwips(*button, left, top, width, 375);
  return button;
}

}  // namespace

EmissionsDialog::EmissionsDialog(WindowContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  SetBusyPointer();
  setObjectName(QStringLiteral("EmissionsDialog"));

  lblTitle = new TitleBand(QStringLiteral("Emissions and Inflows"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, -15, 0, 4785, 255);

  fmEmisRate = new QGroupBox(QStringLiteral("Emission Rate (kg/h)"), this);
  fmEmisRate->setObjectName(QStringLiteral("fmEmisRate"));
  PlaceTwips(*fmEmisRate, 285, 480, 4095, 2445);
  lblEmissAir = MakeLabel(QStringLiteral("lblEmissAir"), QStringLiteral("Into Air"), fmEmisRate, 330, 360, 2235);
  lblEmissWater = MakeLabel(QStringLiteral("lblEmissWater"), QStringLiteral("Into Water"), fmEmisRate, 330, 870, 2235);
  lblEmissSoil = MakeLabel(QStringLiteral("lblEmissSoil"), QStringLiteral("Into Soil"), fmEmisRate, 330, 1380, 2235);
  lblSed = MakeLabel(QStringLiteral("lblSed"), QStringLiteral("Into Sediment"), fmEmisRate, 330, 1890, 2235);
  const int rateTops[5] = {0, 330, 825, 1365, 1905};
  const int rateLefts[5] = {0, 2685, 2685, 2685, 2686};
  for (int i = 1; i <= 4; ++i) {
    txtEmisRate[i] =
        AddBox(*fmEmisRate, QStringLiteral("txtEmisRate(%1)").arg(i), rateLefts[i], rateTops[i], 975);
    emisRateField_[i] = new EntryField(*txtEmisRate[i]);
  }

  fmAdvConc = new QGroupBox(QStringLiteral("Advective Inflow Concentrations "), this);
  fmAdvConc->setObjectName(QStringLiteral("fmAdvConc"));
  PlaceTwips(*fmAdvConc, 285, 3120, 4095, 1515);
  Label25 = MakeLabel(QStringLiteral("Label25"), QString(), fmAdvConc, 375, 360, 2280);
  Label24 = MakeLabel(QStringLiteral("Label24"), QStringLiteral("Concentration in Water (ng/L)"), fmAdvConc, 360, 885, 2295);
  const int concTops[3] = {0, 360, 795};
  for (int i = 1; i <= 2; ++i) {
    txtConc[i] = AddBox(*fmAdvConc, QStringLiteral("txtConc(%1)").arg(i), 2685, concTops[i], 975);
    concField_[i] = new EntryField(*txtConc[i]);
  }

  cmdE_DefEmissVal = MakeButton(QStringLiteral("cmdE_DefEmissVal"), QStringLiteral("Sample &Values"), this, 2880, 4800, 1455);
  cmdE_OK = MakeButton(QStringLiteral("cmdE_OK"), QStringLiteral("O&K"), this, 960, 5400, 975);
  cmdE_Canc = MakeButton(QStringLiteral("cmdE_Canc"), QStringLiteral("&Cancel"), this, 2160, 5400, 975);
  cmdE_Help = MakeButton(QStringLiteral("cmdE_Help"), QStringLiteral("&Help"), this, 3360, 5400, 975);
  connect(cmdE_DefEmissVal, &QPushButton::clicked, this, &EmissionsDialog::cmdE_DefEmissVal_Click);
  connect(cmdE_OK, &QPushButton::clicked, this, &EmissionsDialog::cmdE_OK_Click);
  connect(cmdE_Canc, &QPushButton::clicked, this, &EmissionsDialog::cmdE_Canc_Click);
  connect(cmdE_Help, &QPushButton::clicked, this, &EmissionsDialog::cmdE_Help_Click);

  // The arrow keys move along five of the boxes; the sediment box takes none.
  for (int i : {1, 2, 3}) txtEmisRate[i]->installEventFilter(this);
  for (int i : {1, 2}) txtConc[i]->installEventFilter(this);

  ApplyDialogChrome(*this, {.WidthTwips = 4695,
                            .HeightTwips = 5910,
                            .DefaultButton = cmdE_OK,
                            .Cancel = [this] { cmdE_Canc_Click(); },
                            .Font = DialogFont(true)});

  Label25->setText(QStringLiteral("Concentration in Air (ng/m") +
                   QString::fromStdString(app_.State.Texts.SuperscriptThree) + QStringLiteral(")"));
  InitializeValues_EM();
  SetFormValues_EM();
  app_.State.Sim.RecordPrev = True;
  PrevValuesEmis();
  SetNormalPointer();
}

std::array<EntryField*, 6> EmissionsDialog::Boxes() const {
  return {emisRateField_[1], emisRateField_[2], emisRateField_[3],
          emisRateField_[4], concField_[1],     concField_[2]};
}

void EmissionsDialog::PrevValuesEmis() {
  auto& section = app_.Prev.Emis;
  ServeSnapshotRequest(
      app_.State.Sim,
      [&] {
        for (int i = 1; i <= 4; ++i) section.EmisRate[i] = StoredNumber(emisRateField_[i]->Text());
        for (int i = 1; i <= 2; ++i) section.Conc[i] = StoredNumber(concField_[i]->Text());
      },
      [&] {
        for (int i = 1; i <= 4; ++i) emisRateField_[i]->SetText(RestoredText(section.EmisRate[i]));
        for (int i = 1; i <= 2; ++i) concField_[i]->SetText(RestoredText(section.Conc[i]));
      });
}

void EmissionsDialog::cmdE_OK_Click() {
  SetBusyPointer();
  app_.State.Sim.ErrFlag = False;
  CheckErr_EM();
  if (app_.State.Sim.ErrFlag == False) {
    beforeSample_.reset();
    accept();
    if (app_.Main != nullptr) app_.Main->EmissionsAccepted();
    AssignValues();
  }
  SetNormalPointer();
}

void EmissionsDialog::CheckErr_EM() {
  SimulationState& state = app_.State;
  for (EntryField* box : Boxes()) {
    const std::optional<double> number = CheckNumberField(state, *box);
    if (!number) return;
    if (*number < 0) {
      ShowFieldError(state, *box, messages::TitleNegative, messages::MsgNegative,
                     messages::StyleExclamation, true);
      return;
    }
  }
  double total = 0;
  for (EntryField* box : Boxes()) total += Val(box->Text().toStdString());
  if (total == 0) ShowGroupError(state, {}, messages::TitleTotalZero, messages::MsgAtLeastOne, nullptr);
}

void EmissionsDialog::cmdE_Canc_Click() {
  app_.State.Sim.RestorePrev = True;
  PrevValuesEmis();
  if (beforeSample_) {
    app_.State.Emis.EmisRate = beforeSample_->EmisRate;
    app_.State.Emis.AdvConc = beforeSample_->AdvConc;
    beforeSample_.reset();
  }
  reject();
  if (app_.Main != nullptr && app_.Main->StepIconVisible(4)) app_.Main->FocusButton(MainButton::RunSm);
}

// The snapshot is left as it was at the opening, and only the first click
// keeps the state's values, so that Cancel returns texts and state to the
// opening however often the sample values were written.
void EmissionsDialog::cmdE_DefEmissVal_Click() {
  SetBusyPointer();
  if (!beforeSample_) beforeSample_ = EmissionInputs{app_.State.Emis.EmisRate, app_.State.Emis.AdvConc};
  SampleValues_EM();
  SetFormValues_EM();
  cmdE_OK->setFocus();
  SetNormalPointer();
}

void EmissionsDialog::cmdE_Help_Click() {
  cmdE_OK->setFocus();
  ShowHelp(QStringLiteral("EMISSIONS"), lblTitle, this);
}

void EmissionsDialog::SetFormValues_EM() {
  const EmisData& emis = app_.State.Emis;
  for (int i = 1; i <= 4; ++i)
    emisRateField_[i]->SetText(QString::fromStdString(FormatNumber(emis.EmisRate[i])));
  for (int i = 1; i <= 2; ++i)
    concField_[i]->SetText(QString::fromStdString(FormatNumber(emis.AdvConc[i])));
}

void EmissionsDialog::InitializeValues_EM() {
  EmisData& emis = app_.State.Emis;
  for (int i = 1; i <= 4; ++i) emis.EmisRate[i] = 0;
  for (int i = 1; i <= 2; ++i) emis.AdvConc[i] = 0;
}

void EmissionsDialog::SampleValues_EM() {
  EmisData& emis = app_.State.Emis;
  emis.EmisRate[1] = 1000;
  emis.EmisRate[2] = 1000;
  emis.EmisRate[3] = 1000;
  emis.EmisRate[4] = 0;
  emis.AdvConc[1] = 0;
  emis.AdvConc[2] = 0;
}

void EmissionsDialog::AssignValues() {
  std::array<double, 5> rates{};
  std::array<double, 3> concentrations{};
  for (int i = 1; i <= 4; ++i) rates[i] = Val(emisRateField_[i]->Text().toStdString());
  for (int i = 1; i <= 2; ++i) concentrations[i] = Val(concField_[i]->Text().toStdString());
  AcceptEmissions(app_.State, rates, concentrations);
}

bool EmissionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Down && key != Qt::Key_Up) return QDialog::eventFilter(watched, event);

  // The cycle: air, water, soil emission, air concentration, water concentration.
  const std::array<QLineEdit*, 5> cycle = {txtEmisRate[1], txtEmisRate[2], txtEmisRate[3],
                                           txtConc[1], txtConc[2]};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (cycle[i] != watched) continue;
    const std::size_t next = key == Qt::Key_Down ? (i + 1) % cycle.size()
                                                 : (i + cycle.size() - 1) % cycle.size();
    cycle[next]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kestrin

namespace kestrin {

void EmissionsDialog::StoreSnapshot() {
  app_.State.Sim.RecordPrev = True;
  PrevValuesEmis();
}

}  // namespace kestrin
