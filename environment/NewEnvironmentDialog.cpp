#include "environment/NewEnvironmentDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentFocusChain.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentTabs.h"
#include "environment/FormParts.h"
#include "environment/EnvironmentEditor.h"
#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/MessageBoxes.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"

namespace kestrin {

using envform::Utf8;

NewEnvironmentDialog::NewEnvironmentDialog(WindowContext& app, EnvironmentEditor& editor, QWidget* parent)
    : QDialog(parent), app_(app), editor_(editor) {
  setObjectName(QStringLiteral("NewEnvironmentDialog"));

  lblTitle = new TitleBand(QStringLiteral("New Environmental Properties"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 8940, 255);

  lblNewEP = AddLabel(*this, QStringLiteral("lblNewEP"), QStringLiteral("Environment Name"), 240, 375, 1560);
  lblNewEP->setFont(DialogFont(true));
  txtNewEnv = AddBox(*this, QStringLiteral("txtNewEnv"), 1890, 360, 3165);
  nameField_ = new EntryField(*txtNewEnv);

  SSTab1 = new EnvironmentTabs(EnvironmentTabs::Variant::NewEnvironment, this);
  PlaceTwips(*SSTab1, 90, 885, 8685, 4695);

  cmdEP_OK = AddButton(*this, QStringLiteral("cmdEP_OK"), QStringLiteral("O&K"), 5400, 5880, 975, 375, true);
  cmdEP_Canc = AddButton(*this, QStringLiteral("cmdEP_Canc"), QStringLiteral("&Cancel"), 6600, 5880, 975,
                                  375, true);
  cmdEP_Help = AddButton(*this, QStringLiteral("cmdEP_Help"), QStringLiteral("&Help"), 7800, 5880, 975,
                                  375, true);
  connect(cmdEP_OK, &QPushButton::clicked, this, &NewEnvironmentDialog::cmdEP_OK_Click);
  connect(cmdEP_Canc, &QPushButton::clicked, this, &NewEnvironmentDialog::cmdEP_Canc_Click);
  connect(cmdEP_Help, &QPushButton::clicked, this, &NewEnvironmentDialog::cmdEP_Help_Click);

  checks_ = std::make_unique<EnvironmentChecks>(app_.State, *SSTab1, EnvironmentChecks::Rules::NewEnvironment);
  auto* chain = new EnvironmentFocusChain(*SSTab1, *txtNewEnv, *cmdEP_OK);
  std::vector<QWidget*> order = {cmdEP_OK, cmdEP_Canc, cmdEP_Help, txtNewEnv};
  for (QWidget* next = chain->Target(txtNewEnv, true); next != cmdEP_OK; next = chain->Target(order.back(), true))
    order.push_back(next);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  ApplyDialogChrome(*this, {.WidthTwips = 8895,
                            .HeightTwips = 6465,
                            .DefaultButton = cmdEP_OK,
                            .Cancel = [this] { cmdEP_Canc_Click(); }});
  Form_Load();
  cmdEP_OK->setFocus();
}

NewEnvironmentDialog::~NewEnvironmentDialog() = default;

void NewEnvironmentDialog::Form_Load() {
  const QString squared = Utf8(app_.State.Texts.SuperscriptTwo);
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  const auto& density = app_.State.EnvProp.Density;
  SSTab1->lblAreaHeading->setText(QStringLiteral("Area (m") + squared + QLatin1Char(')'));
  SSTab1->lblNote->setText(QStringLiteral("Note that 'air vapour' is ") + QStringLiteral("assumed to have a density of ") +
                           Utf8(FormatHashThreeDecimals(density[Compartment::Air][Phase::Air])) + QStringLiteral(" kg/m") + cubed +
                           QStringLiteral(" and ") + QStringLiteral("'pure' water has a density of ") +
                           Utf8(PlainSingle(kWaterDensity)) + QStringLiteral(" kg/m") + cubed);
  for (QLabel* label : SSTab1->lblAirDens) label->setText(QStringLiteral("-"));
  for (QLabel* label : SSTab1->lblWaterDens) label->setText(QStringLiteral("-"));
  SSTab1->fmDensity->setTitle(QStringLiteral("Densities for subcompartments (kg/m") + cubed + QLatin1Char(')'));
  SSTab1->setCurrentIndex(kTabDimensions);
}

void NewEnvironmentDialog::ErrorCheckName() {
  if (!txtNewEnv->text().isEmpty()) return;
  nameField_->SetFault();
  ShowMessage(messages::MsgIncomplete, messages::StyleExclamation, messages::TitleIncomplete);
  nameField_->SetFocus();
  app_.State.Sim.ErrFlag = True;
}

void NewEnvironmentDialog::cmdEP_OK_Click() {
  SetBusyPointer();
  auto& errFlag = app_.State.Sim.ErrFlag;
  errFlag = False;
  ErrorCheckName();
  if (errFlag == False) {
    checks_->ErrorCheckArea();
    if (errFlag == True) SSTab1->setCurrentIndex(kTabDimensions);
  }
  if (errFlag == False && checks_->RunTabChecks()) {
    editor_.lblTitle->SetNormal();
    UpdateEnvProp();
    done(QDialog::Accepted);
    ShowMessage(messages::MsgAddEnvPermanently, messages::StyleInformation, messages::TitleSaveToDB);
  }
  SetNormalPointer();
}

void NewEnvironmentDialog::UpdateEnvProp() {
  editor_.cboEnvName->setEditText(txtNewEnv->text());
  const auto& from = SSTab1->ValueBoxes();
  const auto& to = editor_.SSTab1->ValueBoxes();
  for (int n = 0; n < kEnvironmentValueCount; ++n) to[n]->setText(from[n]->text());
}

void NewEnvironmentDialog::cmdEP_Canc_Click() {
  editor_.lblTitle->SetNormal();
  done(QDialog::Rejected);
  SetNormalPointer();
}

void NewEnvironmentDialog::cmdEP_Help_Click() {
  cmdEP_OK->setFocus();
  ShowHelp(QStringLiteral("NEWENV"), lblTitle, this);
}

}  // namespace kestrin
