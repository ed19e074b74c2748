/*
 * Builds the entry dialog for a new chemical, checks what was typed and hands the texts to the
 * chemical editor. The chosen type decides which of three partitioning frames is shown, which of
 * their boxes are checked and which are copied. OK runs the checks, whose outcome comes back
 * through ErrFlag in the shared simulation state; while that stays clear the texts go to the
 * editor and the dialog closes. Each half-life box is tied to its Negligible tick, with PrevHL
 * holding the text that an untick brings back.
 */
#include "chemical/frmNewChem.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/OrvikCheckBox.h"
#include "chemical/frmChemProp.h"
#include "model/NumberText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "shell/ErrMsgs.h"
#include "shell/FieldChecks.h"
#include "shell/frmHelp.h"

namespace kestrin {

namespace {

// Reads a box directly, for checks made after CheckValue has moved on to a later box.
double LeadingValue(const QLineEdit* box) { return Val(box->text().toStdString()); }

}  // namespace

// The editor is the Qt parent, and both app and editor are kept as references, so both must
// outlive the dialog. Every control has to exist before the font pass, the tab chain and the event
// filters further down, which walk over what was built.
frmNewChem::frmNewChem(AppContext& app, frmChemProp& editor) : QDialog(&editor), app_(app), editor_(editor) {
  SetBusyPointer();
  setObjectName(QStringLiteral("frmNewChem"));
  // Carries the closing bracket, so a caption that uses it must end with the opening one.
  const QString degreeC = QString::fromStdString(app_.State.Texts.DegreeSign) + QStringLiteral("C)");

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
  // Index n stands for type n + 1, placed at 1080, 2040 and 3000 twips. The clicked signal, unlike
  // toggled, does not fire for the button that loses its mark, so ChooseType runs once for each
  // choice.
  for (int n = 0; n < 3; ++n) {
    options[n]->setObjectName(QStringLiteral("optType%1").arg(n + 1));
    PlaceTwips(*options[n], 1080 + 960 * n, 240, 900, 255);
    connect(options[n], &QRadioButton::clicked, this, [this, n] { ChooseType(n + 1); });
  }
  lblMolarMass = MakeLabel(QStringLiteral("Molar Mass (g/mol)"), Frame2, 240, 720);
  txtMolarMass = MakeBox(QStringLiteral("txtMolarMass"), Frame2, 2880, 600);
  lblTemperature = MakeLabel(QStringLiteral("Data Temperature (") + degreeC, Frame2, 240, 1110);
  lblTemperature->setObjectName(QStringLiteral("lblTemperature"));
  txtChemTemperature = MakeBox(QStringLiteral("txtChemTemperature"), Frame2, 2880, 1080);

  // The three type frames share the same top left corner, so no more than one of them may be
  // visible at a time.
  Frame1 = AddFrame(*this, QStringLiteral("Frame1"), QStringLiteral("Partitioning Data for Type 1"), 240,
                    2640, 4215, 3255);
  Frame3 = AddFrame(*this, QStringLiteral("Frame3"), QStringLiteral("Partition Coefficients for Type 2"), 240,
                     2640, 4215, 3735);
  Frame4 = AddFrame(*this, QStringLiteral("Frame4"), QStringLiteral("Partition Coefficients for Type 3"), 240,
                     2640, 4215, 3735);
  const std::array<QString, 4> type1Captions = {
      QStringLiteral("Water Solubility (g/m") + QString::fromStdString(app_.State.Texts.SuperscriptThree) +
          QStringLiteral(")"),
      QStringLiteral("Vapour Pressure (Pa)"), QStringLiteral("log Kow"), QStringLiteral("Melting Point  (") + degreeC};
  const std::array<const char*, 4> type1Names = {"Label7", "Label8", "Label9", "Label4"};
  const std::array<int, 4> type1Rows = {630, 1200, 1800, 2400};
  // Labels sit 30 twips below the top of their box to line up with its text: row 0 has the box at
  // 630 and the label at 660.
  for (int k = 0; k < 4; ++k) {
    type1Labels[k] = MakeLabel(type1Captions[k], Frame1, 240, type1Rows[k] + 30, 2600);
    type1Labels[k]->setObjectName(QLatin1String(type1Names[k]));
    txtChemT1Data[k] = MakeBox(Indexed("txtChemT1Data", k), Frame1, 2880, type1Rows[k]);
  }
  const std::array<const char*, 6> type2Captions = {
      "Air-Water (dimensionless ratio)", "Soil Solids-Water  (L/kg)", "Sediment Solids-Water  (L/kg)",
      "Suspended Particles-Water  (L/kg)", "Fish-Water  (L/kg)", "Aerosol-Water (dimensionless ratio)"};
  const std::array<const char*, 6> type3Captions = {"Water-Air", "Soil Solids-Air", "Sediment Solids-Air",
                                                    "Suspended Particles-Air", "Fish-Air", "Aerosol-Air"};
  // Types 2 and 3 have the same six-row layout, so one loop fills both frames; box k of either
  // lies at 480 + 480 * k, the last at 2880.
  for (int k = 0; k < 6; ++k) {
    MakeLabel(QString::fromLatin1(type2Captions[k]), Frame3, 240, 510 + 480 * k, 2600);
    txtChemT2Data[k] = MakeBox(Indexed("txtChemT2Data", k), Frame3, 2880, 480 + 480 * k);
    MakeLabel(QString::fromLatin1(type3Captions[k]), Frame4, 240, 510 + 480 * k, 2600);
    txtChemT3Data[k] = MakeBox(Indexed("txtChemT3Data", k), Frame4, 2880, 480 + 480 * k);
  }
  MakeLabel(QStringLiteral("Note that all values are dimensionless"), Frame4, 120, 3360, 3975)
      ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Frame5 = AddFrame(*this, QStringLiteral("Frame5"), QStringLiteral("Reaction Half-lives (h)"), 4680, 840,
                    4080, 3840);
  // Half-lives are numbered 1 to 7. Slot 0 is a blank that keeps caption and index in step, and no
  // controls are made for it, so loops over txtHL and chkHL must start at 1.
  const std::array<const char*, 8> halfLifeCaptions = {"",         "Air (gaseous)",       "Water (no susp. part.)",
                                                       "Soil",     "Sediment",            "Suspended Particles",
                                                       "Fish",     "Aerosol"};
  for (int i = 1; i <= 7; ++i) {
    const int top = 360 + 480 * (i - 1);
    MakeLabel(QString::fromLatin1(halfLifeCaptions[i]), Frame5, 120, top + 30, 1650);
    txtHL[i] = MakeBox(Indexed("txtHL", i), Frame5, 1800, top, 960);
    chkHL[i] = new OrvikCheckBox(Frame5);
    chkHL[i]->setObjectName(Indexed("chkHL", i));
    PlaceTwips(*chkHL[i], 2880, top + 15, 255, 255);
    MakeLabel(QStringLiteral("Negligible"), Frame5, 3120, top + 30, 900)->setObjectName(Indexed("lblNegligible", i));
    // The index is captured by value, so each handler keeps its own row after the loop has ended.
    connect(&EntryOf(txtHL[i]), &EntryField::Changed, this, [this, i] { txtHL_Change(i); });
    connect(chkHL[i], &OrvikCheckBox::Click, this, [this, i] { chkHL_Click(i); });
  }
  // Reaches just the children that exist at this point; a control added to a frame later would
  // miss the font.
  for (QGroupBox* frame : {Frame2, Frame1, Frame3, Frame4, Frame5})
    for (QWidget* child : frame->findChildren<QWidget*>()) child->setFont(DialogFont());
  // Hidden until a type is chosen. The half-life frame stays, as its data applies to all three
  // types.
  for (QGroupBox* frame : {Frame1, Frame3, Frame4}) frame->hide();

  cmdNC_OK = AddButton(*this, QStringLiteral("cmdNC_OK"), QStringLiteral("O&K"), 5520, 6000, 975,
                       kButtonHeight, true);
  // ChooseType enables OK, so a click on it comes after a type has been picked.
  cmdNC_OK->setEnabled(false);
  cmdNC_Canc = AddButton(*this, QStringLiteral("cmdNC_Canc"), QStringLiteral("&Cancel"), 6720, 6000, 975,
                         kButtonHeight, true);
  cmdNC_Help = AddButton(*this, QStringLiteral("cmdNC_Help"), QStringLiteral("&Help"), 7890, 6000, 975,
                         kButtonHeight, true);
  connect(cmdNC_OK, &QPushButton::clicked, this, &frmNewChem::cmdNC_OK_Click);
  connect(cmdNC_Canc, &QPushButton::clicked, this, &frmNewChem::cmdNC_Canc_Click);
  connect(cmdNC_Help, &QPushButton::clicked, this, &frmNewChem::cmdNC_Help_Click);

  // The chain links neighbours pairwise. Boxes of all three types are in it, since Qt passes over
  // hidden widgets when tabbing and just the shown frame takes part.
  std::vector<QWidget*> tabOrder = {cmdNC_OK, cmdNC_Canc, cmdNC_Help,   Text1,
                                    optType1, optType2,   optType3,     txtMolarMass,
                                    txtChemTemperature};
  tabOrder.insert(tabOrder.end(), txtChemT1Data.begin(), txtChemT1Data.end());
  tabOrder.insert(tabOrder.end(), txtChemT2Data.begin(), txtChemT2Data.end());
  tabOrder.insert(tabOrder.end(), txtChemT3Data.begin(), txtChemT3Data.end());
  // Two loops rather than one, so that Tab runs down all seven half-lives before it reaches the
  // first tick box.
  for (int i = 1; i <= 7; ++i) tabOrder.push_back(txtHL[i]);
  for (int i = 1; i <= 7; ++i) tabOrder.push_back(chkHL[i]);
  for (std::size_t n = 1; n < tabOrder.size(); ++n) setTabOrder(tabOrder[n - 1], tabOrder[n]);
  // Text boxes alone get the filter; radio buttons, tick boxes and push buttons keep their own
  // arrow key behaviour.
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

// Returns 0 while no type is picked. The buttons share a parent, so Qt lets at most one be checked
// and the order of the tests does not matter.
int frmNewChem::ChosenType() const {
  if (optType1->isChecked()) return 1;
  if (optType2->isChecked()) return 2;
  if (optType3->isChecked()) return 3;
  return 0;
}

// Changes visibility only: texts typed under another type stay in their hidden boxes and return if
// that type is picked again, but they are neither checked nor copied meanwhile.
void frmNewChem::ChooseType(int type) {
  Frame1->setVisible(type == 1);
  Frame3->setVisible(type == 2);
  Frame4->setVisible(type == 3);
  Frame5->setVisible(true);
  cmdNC_OK->setEnabled(true);
  Text1->setFocus();
}

void frmNewChem::cmdNC_OK_Click() {
  SetBusyPointer();
  // The flag is shared with the rest of the program and must be cleared first, or a fault left
  // from an earlier check would block this OK.
  app_.State.Sim.ErrFlag = False;
  CheckErr();
  if (app_.State.Sim.ErrFlag != True) {
    editor_.lblTitle->SetNormal();
    UpdateChemProp();
    // The dialog is closed and the pointer restored before the message, so the message does not
    // appear over an open dialog or with a busy pointer.
    accept();
    SetNormalPointer();
    ShowMessageRecorded(app_.State, ErrMsgs::MsgAddChemPermanently, ErrMsgs::StyleInformation,
                        ErrMsgs::TitleSaveToDB);
  }
  SetNormalPointer();
}

void frmNewChem::cmdNC_Canc_Click() {
  editor_.lblTitle->SetNormal();
  reject();
  SetNormalPointer();
}

void frmNewChem::cmdNC_Help_Click() {
  ShowHelp(QStringLiteral("NEWCHEM"), lblTitle, this);
}

// The checks in their order; the first fault ends them with ErrFlag set.
void frmNewChem::CheckErr() {
  SimulationState& s = app_.State;
  const int style = ErrMsgs::StyleExclamation;
  if (Text1->text().isEmpty()) {
    ShowFieldError(s, EntryOf(Text1), ErrMsgs::TitleIncomplete, ErrMsgs::MsgIncomplete, style, false);
    return;
  }
  // CheckNumberField must come first: it leaves the box's number in Sim.CheckValue, which the sign
  // tests below read.
  EntryField& molarMass = EntryOf(txtMolarMass);
  if (!CheckNumberField(s, molarMass)) return;
  if (s.Sim.CheckValue == 0) {
    ShowFieldError(s, molarMass, ErrMsgs::TitleZero, ErrMsgs::MsgZero, style, true);
    return;
  }
  if (s.Sim.CheckValue < 0) {
    ShowFieldError(s, molarMass, ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, style, true);
    return;
  }
  EntryField& temperature = EntryOf(txtChemTemperature);
  if (!CheckNumberField(s, temperature)) return;
  // CheckValue now holds the temperature, no longer the molar mass. The bound itself is refused as
  // well.
  if (s.Sim.CheckValue <= chemicals::kAbsoluteZeroCelsius) {
    ShowFieldError(s, temperature, ErrMsgs::TitleBounds, ErrMsgs::MsgAbsoluteZero, style, true);
    return;
  }
  // Just the chosen type's boxes are checked, so blanks in the hidden frames do not block OK. A
  // fault here also ends the run before the half-lives.
  switch (ChosenType()) {
    case 1:
      if (!CheckErrT1()) return;
      break;
    case 2:
      if (!CheckErrT23(txtChemT2Data, false)) return;
      break;
    case 3:
      if (!CheckErrT23(txtChemT3Data, true)) return;
      break;
    default:
      break;
  }
  // The result can be dropped because this is the last check; the caller looks at ErrFlag.
  CheckErrHLife();
}

// Type 1 in three passes: the number check of all four boxes, then the sign
// rules of solubility and vapour pressure, then the range of log Kow.
bool frmNewChem::CheckErrT1() {
  SimulationState& s = app_.State;
  const int style = ErrMsgs::StyleExclamation;
  // Each call overwrites CheckValue, so after this pass it holds box 3, and the later passes read
  // their boxes again. A number fault in box 3 is therefore reported before a zero in box 0.
  for (QLineEdit* box : txtChemT1Data) {
    if (!CheckNumberField(s, EntryOf(box))) return false;
  }
  // Box 0 is solubility and box 1 vapour pressure. Melting point, box 3, has no range rule and may
  // be zero or negative.
  for (int k = 0; k <= 1; ++k) {
    const double value = LeadingValue(txtChemT1Data[k]);
    if (value == 0) {
      ShowFieldError(s, EntryOf(txtChemT1Data[k]), ErrMsgs::TitleZero, ErrMsgs::MsgZero, style, true);
      return false;
    }
    if (value < 0) {
      ShowFieldError(s, EntryOf(txtChemT1Data[k]), ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, style, true);
      return false;
    }
  }
  const double logKow = LeadingValue(txtChemT1Data[2]);
  // Both ends are accepted: -3 and 12 pass, 12.1 is refused.
  if (logKow < -3 || logKow > 12) {
    ShowFieldError(s, EntryOf(txtChemT1Data[2]), ErrMsgs::TitleBounds, ErrMsgs::MsgLogKow, style, true);
    return false;
  }
  return true;
}

// Types 2 and 3 box by box: a number, not negative, not 0 but for box 0. The
// type-3 sign is read by the locale conversion of the whole text.
bool frmNewChem::CheckErrT23(const std::array<QLineEdit*, 6>& boxes, bool signByLocale) {
  SimulationState& s = app_.State;
  const int style = ErrMsgs::StyleExclamation;
  // One pass is enough here, as each box is judged while CheckValue still belongs to it.
  for (int k = 0; k < 6; ++k) {
    EntryField& box = EntryOf(boxes[k]);
    if (!CheckNumberField(s, box)) return false;
    // A text the locale conversion cannot read counts as 0, hence as not negative. The zero rule
    // below uses CheckValue for both types.
    const double sign = signByLocale ? LocaleNumber(boxes[k]->text().toStdString()).value_or(0) : s.Sim.CheckValue;
    if (sign < 0) {
      ShowFieldError(s, box, ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, style, true);
      return false;
    }
    // A 0 in box 0 passes, while a 0 in box 3 is refused.
    if (k > 0 && s.Sim.CheckValue == 0) {
      ShowFieldError(s, box, ErrMsgs::TitleZero, ErrMsgs::MsgZero, style, true);
      return false;
    }
  }
  return true;
}

// Ticked rows get no exemption: the negligible text goes through the same checks as a typed
// number. A zero is shown in the information style, yet it still stops OK like any other fault.
bool frmNewChem::CheckErrHLife() {
  SimulationState& s = app_.State;
  for (int i = 1; i <= 7; ++i) {
    EntryField& box = EntryOf(txtHL[i]);
    if (!CheckNumberField(s, box)) return false;
    if (s.Sim.CheckValue < 0) {
      ShowFieldError(s, box, ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, ErrMsgs::StyleExclamation, true);
      return false;
    }
    if (s.Sim.CheckValue == 0) {
      ShowFieldError(s, box, ErrMsgs::TitleZero, ErrMsgs::MsgHalfLife, ErrMsgs::StyleInformation, true);
      return false;
    }
  }
  return true;
}

// The typed texts go into the editor as if typed there; the editor's own
// change handling runs on each.
void frmNewChem::UpdateChemProp() {
  editor_.SetNameText(Text1->text());
  editor_.ForgetShownRecord();
  // Falls back to type 3 without a choice, which matches the final else of the copying below.
  const int type = ChosenType() != 0 ? ChosenType() : 3;
  editor_.Label4->setText(QString::number(type));
  // The names differ between the dialogs: Text1 is the chemical name here but the molar mass in
  // the editor, and Text2 there takes the temperature.
  SetBoxText(editor_.Text1, txtMolarMass->text());
  SetBoxText(editor_.Text2, txtChemTemperature->text());
  editor_.ShowTypeFrame(type);
  // Copies the chosen type's boxes alone; those of the other two types in the editor are not
  // written here.
  if (type == 1)
    for (int k = 0; k < 4; ++k) SetBoxText(editor_.txtChemT1Data[k], txtChemT1Data[k]->text());
  else if (type == 2)
    for (int k = 0; k < 6; ++k) SetBoxText(editor_.txtChemT2Data[k], txtChemT2Data[k]->text());
  else
    for (int k = 0; k < 6; ++k) SetBoxText(editor_.txtChemT3Data[k], txtChemT3Data[k]->text());
  for (int i = 1; i <= 7; ++i) {
    SetBoxText(editor_.txtHL[i], txtHL[i]->text());
    // Any tick value other than 1 arrives in the editor as 0.
    editor_.chkHL[i]->SetValue(chkHL[i]->Value() == 1 ? 1 : 0);
  }
}

// Box, tick and kept text must come from the same row, because chkHL_Click puts PrevHL[i] back
// when that row is unticked.
void frmNewChem::txtHL_Change(int i) {
  FollowHalfLifeText(*txtHL[i], *chkHL[i], PrevHL[i]);
}

// Here an untick also moves the focus, to the box's own half-life.
void frmNewChem::chkHL_Click(int i) {
  if (chkHL[i]->Value() == 1) {
    txtHL[i]->setText(chemicals::NegligibleText());
    // Moves on to the next half-life and wraps at the end: row 3 goes to 4, row 7 to 1.
    txtHL[i % 7 + 1]->setFocus();
  } else {
    txtHL[i]->setText(PrevHL[i]);
    txtHL[i]->setFocus();
  }
}

// Returning true swallows the arrow key before the text box sees it; other keys, and arrows from a
// field outside the walk, take the normal route.
bool frmNewChem::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && MoveFocusByKey(watched, key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Up and Down walk the fields; a target that cannot take the focus (OK while
// no type is chosen) leaves the focus where it is.
bool frmNewChem::MoveFocusByKey(QObject* field, int key) {
  const bool up = key == Qt::Key_Up;
  const int type = ChosenType();
  // The ends of the chosen type's column join it to the temperature above and the half-lives
  // below. Both are null without a type. The cast gives the conditional a common pointer type.
  QWidget* firstOfType = type == 1 ? static_cast<QWidget*>(txtChemT1Data[0])
                         : type == 2 ? txtChemT2Data[0]
                         : type == 3 ? txtChemT3Data[0]
                                     : nullptr;
  QWidget* lastOfType = type == 1 ? static_cast<QWidget*>(txtChemT1Data[3])
                        : type == 2 ? txtChemT2Data[5]
                        : type == 3 ? txtChemT3Data[5]
                                    : nullptr;
  QWidget* target = nullptr;
  // Tells whether the field belongs to the walk, apart from whether a target was found: a known
  // field with no usable target still consumes the key.
  bool known = true;
  if (field == Text1) {
    // Cancel is the upper end of the walk and OK the lower. Neither has the event filter, so the
    // walk does not continue from them.
    target = up ? static_cast<QWidget*>(cmdNC_Canc) : txtMolarMass;
  } else if (field == txtMolarMass) {
    target = up ? Text1 : txtChemTemperature;
  } else if (field == txtChemTemperature) {
    // Without a type the target is null and Down leaves the focus on the temperature.
    target = up ? txtMolarMass : firstOfType;
  } else {
    known = false;
    // Handles a column of any length. With four boxes, Down from 1 goes to 2 and from 3 to the
    // first half-life; Up from 0 goes to the temperature.
    auto walk = [&](const auto& boxes) {
      const int last = static_cast<int>(boxes.size()) - 1;
      for (int k = 0; k <= last; ++k) {
        if (field != boxes[k]) continue;
        known = true;
        if (up) target = k == 0 ? static_cast<QWidget*>(txtChemTemperature) : boxes[k - 1];
        else target = k == last ? static_cast<QWidget*>(txtHL[1]) : boxes[k + 1];
      }
    };
    walk(txtChemT1Data);
    walk(txtChemT2Data);
    walk(txtChemT3Data);
    for (int i = 1; i <= 7 && !known; ++i) {
      if (field != txtHL[i]) continue;
      known = true;
      // Up from the first half-life enters the chosen type's column at its end: box 3 for type 1,
      // box 5 for types 2 and 3.
      if (up) target = i == 1 ? lastOfType : txtHL[i - 1];
      else target = i == 7 ? static_cast<QWidget*>(cmdNC_OK) : txtHL[i + 1];
    }
  }
  if (!known) return false;
  // isVisibleTo asks about visibility within the dialog, so a box in a hidden frame is refused.
  if (target != nullptr && target->isEnabled() && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace kestrin
