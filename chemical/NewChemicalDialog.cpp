#include "chemical/NewChemicalDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chemical/ChemicalChecks.h"
#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/NegligibleCheckBox.h"
#include "chemical/ChemicalEditor.h"
#include "platform/MessageBoxes.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"

namespace kestrin {

NewChemicalDialog::NewChemicalDialog(WindowContext& app, ChemicalEditor& editor)
    : QDialog(&editor),
      fields_(ChemicalFields::Variant::NewChemical, app.State.Texts, PrevHL),
      app_(app),
      editor_(editor) {
  SetBusyPointer();
  setObjectName(QStringLiteral("NewChemicalDialog"));

  lblTitle = new TitleBand(QStringLiteral("New Chemical"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 9360, 255);

  Label2 = MakeLabel(QStringLiteral("Chemical Name"), this, 240, 390);
  Label2->setFont(DialogFont(true));
  Label2->adjustSize();
  Text1 = MakeBox(QStringLiteral("Text1"), this, 1680, 360, 2700);

  Frame2 = AddFrame(*this, QStringLiteral("Frame2"), QString(), 240, 825, 4215, 1695);
  Label3 = MakeLabel(QStringLiteral("Chemical "), Frame2, 240, 270);
  optType1 = new QRadioButton(QStringLiteral("Type &1"), Frame2);
  optType2 = new QRadioButton(QStringLiteral("Type &2"), Frame2);
  optType3 = new QRadioButton(QStringLiteral("Type &3"), Frame2);
  const std::array<QRadioButton*, 3> options = {optType1, optType2, optType3};
  for (int n = 0; n < 3; ++n) {
    options[n]->setObjectName(QStringLiteral("optType%1").arg(n + 1));
    PlaceTwips(*options[n], 1080 + 960 * n, 240, 900, 255);
    connect(options[n], &QRadioButton::clicked, this, [this, n] { ChooseType(n + 1); });
  }
  fields_.BuildPropertyRows(*Frame2);
  fields_.BuildFrames(*this);
  txtMolarMass = fields_.molarMass;
  lblTemperature = fields_.temperatureLabel;
  txtChemTemperature = fields_.temperature;
  Frame1 = fields_.typeFrames[1];
  Frame3 = fields_.typeFrames[2];
  Frame4 = fields_.typeFrames[3];
  Frame5 = fields_.halfLifeFrame;
  type1Labels = fields_.type1Labels;
  txtChemT1Data = fields_.type1Boxes;
  txtChemT2Data = fields_.type2Boxes;
  txtChemT3Data = fields_.type3Boxes;
  txtHL = fields_.halfLives;
  chkHL = fields_.negligible;
  for (int i = 1; i <= 7; ++i) connect(chkHL[i], &NegligibleCheckBox::Click, this, [this, i] { chkHL_Click(i); });
  for (QWidget* child : Frame2->findChildren<QWidget*>()) child->setFont(DialogFont());

  cmdNC_OK = AddButton(*this, QStringLiteral("cmdNC_OK"), QStringLiteral("O&K"), 5520, 6000, 975,
                       kButtonHeight, true);
  cmdNC_OK->setEnabled(false);
  cmdNC_Canc = AddButton(*this, QStringLiteral("cmdNC_Canc"), QStringLiteral("&Cancel"), 6720, 6000, 975,
                         kButtonHeight, true);
  cmdNC_Help = AddButton(*this, QStringLiteral("cmdNC_Help"), QStringLiteral("&Help"), 7890, 6000, 975,
                         kButtonHeight, true);
  connect(cmdNC_OK, &QPushButton::clicked, this, &NewChemicalDialog::cmdNC_OK_Click);
  connect(cmdNC_Canc, &QPushButton::clicked, this, &NewChemicalDialog::cmdNC_Canc_Click);
  connect(cmdNC_Help, &QPushButton::clicked, this, &NewChemicalDialog::cmdNC_Help_Click);

  std::vector<QWidget*> tabOrder = {cmdNC_OK, cmdNC_Canc, cmdNC_Help,   Text1,
                                    optType1, optType2,   optType3,     txtMolarMass,
                                    txtChemTemperature};
  tabOrder.insert(tabOrder.end(), txtChemT1Data.begin(), txtChemT1Data.end());
  tabOrder.insert(tabOrder.end(), txtChemT2Data.begin(), txtChemT2Data.end());
  tabOrder.insert(tabOrder.end(), txtChemT3Data.begin(), txtChemT3Data.end());
  for (int i = 1; i <= 7; ++i) tabOrder.push_back(txtHL[i]);
  for (int i = 1; i <= 7; ++i) tabOrder.push_back(chkHL[i]);
  for (std::size_t n = 1; n < tabOrder.size(); ++n) setTabOrder(tabOrder[n - 1], tabOrder[n]);
  for (QWidget* field : tabOrder) {
    if (qobject_cast<QLineEdit*>(field) != nullptr) field->installEventFilter(this);
  }

  ApplyDialogChrome(*this, {.WidthTwips = 9030,
                            .HeightTwips = 6585,
                            .DefaultButton = cmdNC_OK,
                            .Cancel = [this] { cmdNC_Canc_Click(); }});
  cmdNC_Canc->setFocus();
  SetNormalPointer();
}

int NewChemicalDialog::ChosenType() const {
  if (optType1->isChecked()) return 1;
  if (optType2->isChecked()) return 2;
  if (optType3->isChecked()) return 3;
  return 0;
}

void NewChemicalDialog::ChooseType(int type) {
  fields_.ShowTypeFrame(type);
  Frame5->setVisible(true);
  cmdNC_OK->setEnabled(true);
  Text1->setFocus();
}

void NewChemicalDialog::cmdNC_OK_Click() {
  SetBusyPointer();
  app_.State.Sim.ErrFlag = False;
  CheckErr();
  if (app_.State.Sim.ErrFlag != True) {
    editor_.lblTitle->SetNormal();
    UpdateChemProp();
    accept();
    SetNormalPointer();
    ShowMessage(messages::MsgAddChemPermanently, messages::StyleInformation,
                        messages::TitleSaveToDB);
  }
  SetNormalPointer();
}

void NewChemicalDialog::cmdNC_Canc_Click() {
  editor_.lblTitle->SetNormal();
  reject();
  SetNormalPointer();
}

void NewChemicalDialog::cmdNC_Help_Click() {
  ShowHelp(QStringLiteral("NEWCHEM"), lblTitle, this);
}

// The checks in their order; the first fault ends them with ErrFlag set.
void NewChemicalDialog::CheckErr() {
  SimulationState& s = app_.State;
  const int style = messages::StyleExclamation;
  if (Text1->text().isEmpty()) {
    ShowFieldError(s, EntryOf(Text1), messages::TitleIncomplete, messages::MsgIncomplete, style, false);
    return;
  }
  ChemicalChecks(s, fields_, ChemicalChecks::Rules::NewChemical).Run(ChosenType());
}

// The typed texts go into the editor as if typed there; the editor's own
// change handling runs on each.
void NewChemicalDialog::UpdateChemProp() {
  editor_.SetNameText(Text1->text());
  editor_.ForgetShownRecord();
  const int type = ChosenType() != 0 ? ChosenType() : 3;
  editor_.Label4->setText(QString::number(type));
  SetBoxText(editor_.Text1, txtMolarMass->text());
  SetBoxText(editor_.Text2, txtChemTemperature->text());
  editor_.ShowTypeFrame(type);
  if (type == 1)
    for (int k = 0; k < 4; ++k) SetBoxText(editor_.txtChemT1Data[k], txtChemT1Data[k]->text());
  else if (type == 2)
    for (int k = 0; k < 6; ++k) SetBoxText(editor_.txtChemT2Data[k], txtChemT2Data[k]->text());
  else
    for (int k = 0; k < 6; ++k) SetBoxText(editor_.txtChemT3Data[k], txtChemT3Data[k]->text());
  for (int i = 1; i <= 7; ++i) {
    SetBoxText(editor_.txtHL[i], txtHL[i]->text());
    editor_.chkHL[i]->SetValue(chkHL[i]->Value() == 1 ? 1 : 0);
  }
}

// Here an untick also moves the focus, to the box's own half-life.
void NewChemicalDialog::chkHL_Click(int i) {
  if (chkHL[i]->Value() == 1) {
    txtHL[i]->setText(chemicals::NegligibleText());
    txtHL[i % 7 + 1]->setFocus();
  } else {
    txtHL[i]->setText(PrevHL[i]);
    txtHL[i]->setFocus();
  }
}

bool NewChemicalDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && MoveFocusByKey(watched, key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Up and Down walk the fields from the name box; a target that cannot take
// the focus (OK while no type is chosen) leaves the focus where it is.
bool NewChemicalDialog::MoveFocusByKey(QObject* field, int key) {
  if (field == Text1) {
    QWidget* target = key == Qt::Key_Up ? static_cast<QWidget*>(cmdNC_Canc) : txtMolarMass;
    if (target->isEnabled() && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return fields_.MoveFocusByKey(field, key, ChosenType(), *Text1, *cmdNC_OK, *this);
}

}  // namespace kestrin
