/*
 * Lets a user pick, type, check, save and delete a chemical, with the controls themselves holding
 * the working copy. The constructor builds the controls, loads the table and takes a snapshot,
 * which Cancel writes back; picking a name shows its record. OK runs CheckFields and passes the
 * texts on as numbers through AssignVar, while Save and Delete look the name up with Search_DB,
 * weigh a stored one with CompareFields and open a dialog. The methods talk through flags in
 * app_.State.Sim (ErrFlag, CheckValue, NameFound, RecMatches, DBAction) and through the current
 * record of dBKestrin, so the order of their calls matters.
 */
#include "chemical/frmChemProp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/OrvikCheckBox.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmDBMessChem.h"
#include "chemical/frmNewChem.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "shell/ErrMsgs.h"
#include "shell/FieldChecks.h"
#include "shell/SnapshotRequests.h"
#include "shell/frmHelp.h"

namespace kestrin {

namespace {

// Ends with the closing parenthesis, so a caller supplies only the opening one: with "°" as
// DegreeSign, "Data Temperature (" becomes "Data Temperature (°C)".
QString DegreeCelsius(const AppContext& app) {
  return QString::fromStdString(app.State.Texts.DegreeSign) + QStringLiteral("C)");
}

}  // namespace

// The steps depend on each other: ApplyDialogChrome needs the OK button that BuildControls makes,
// LoadTable writes into the finished controls, and the snapshot and the untick texts are taken
// from what LoadTable left on show.
frmChemProp::frmChemProp(AppContext& app, QWidget* parent)
    : QDialog(parent), dBKestrin(DataConnection::UniqueName(QStringLiteral("frmChemProp"))), app_(app) {
  setObjectName(QStringLiteral("frmChemProp"));
  app_.State.Sim.DBAction.clear();
  app_.State.Sim.ErrFlag = False;
  BuildControls();
  ApplyDialogChrome(*this, {.WidthTwips = 9030,
                            .HeightTwips = 6585,
                            .DefaultButton = cmdCPOK,
                            .Cancel = [this] { cdmCPCanc_Click(); }});
  SetBusyPointer();
  LoadTable();
  // Asks PrevValuesChem for a snapshot rather than a restore. It is taken even when the table
  // could not be read, so Cancel has a state to go back to then too.
  app_.State.Sim.RecordPrev = True;
  PrevValuesChem();
  SetNormalPointer();
  RecordPreviousValues();
}

void frmChemProp::BuildControls() {
  lblTitle = new TitleBand(QStringLiteral("frmChemProp"), QStringLiteral("Chemical Properties"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, -15, 0, 9045, 255);

  Label2 = MakeLabel(QStringLiteral("Chemical Name"), this, 315, 345);
  Label2->setFont(DialogFont(true));
  Label2->adjustSize();

  cbochemname = new QComboBox(this);
  cbochemname->setObjectName(QStringLiteral("cbochemname"));
  cbochemname->setEditable(true);
  // A typed name stands as typed: no completion, no insertion, and Enter
  // does not pick a list entry that matches it.
  cbochemname->setCompleter(nullptr);
  cbochemname->setInsertPolicy(QComboBox::NoInsert);
  cbochemname->setDuplicatesEnabled(true);
  cbochemname->setEditText(QStringLiteral("cbochemname"));
  PlaceTwips(*cbochemname, 1800, 360, 3255, 315);
  new EntryField(*cbochemname);
  // Qt sends activated only when the user chooses an entry, so filling the list or setting the
  // text from code loads no record by itself.
  connect(cbochemname, &QComboBox::activated, this, [this] { cbochemname_Click(); });

  cmdNewChem = AddButton(*this, QStringLiteral("cmdNewChem"), QStringLiteral("&New Chemical"), 7320, 360,
                         1455, kButtonHeight, false);
  connect(cmdNewChem, &QPushButton::clicked, this, &frmChemProp::cmdNewChem_Click);

  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  PlaceTwips(*Frame2, 240, 840, 4215, 1695);
  Label3 = MakeLabel(QStringLiteral("Chemical Type"), Frame2, 360, 255);
  // The shown type lives in this caption and CurrentType() reads it back. The starting "5" matches
  // none of the three types, so the editor counts as having no type until 1, 2 or 3 is written
  // here.
  Label4 = MakeLabel(QStringLiteral("5"), Frame2, 2565, 240, 600);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label6 = MakeLabel(QStringLiteral("Molar Mass (g/mol)"), Frame2, 360, 750);
  Text1 = MakeBox(QStringLiteral("Text1"), Frame2, 2505, 720);
  Label7 = MakeLabel(QStringLiteral("label7"), Frame2, 360, 1125, 2100);
  Label7->setObjectName(QStringLiteral("Label7"));
  Text2 = MakeBox(QStringLiteral("Text2"), Frame2, 2505, 1095);

  FrameType1 = new QGroupBox(QStringLiteral("Partitioning Data for Type 1"), this);
  FrameType1->setObjectName(QStringLiteral("FrameType1"));
  PlaceTwips(*FrameType1, 240, 2640, 4215, 3255);
  FrameType2 = new QGroupBox(QStringLiteral("Partition Coefficients for Type 2"), this);
  FrameType2->setObjectName(QStringLiteral("FrameType2"));
  PlaceTwips(*FrameType2, 240, 2640, 4215, 3735);
  FrameType3 = new QGroupBox(QStringLiteral("Partition Coefficients for Type 3"), this);
  FrameType3->setObjectName(QStringLiteral("FrameType3"));
  PlaceTwips(*FrameType3, 240, 2640, 4215, 3735);

  // Captions 0 and 3 are provisional: SetFormValues replaces them when it shows a type 1 record,
  // because the raised three and the degree sign come from State.Texts.
  const std::array<const char*, 4> type1Captions = {"water solubility g/m3", "Vapour Pressure (Pa)", "Log Kow",
                                                    "melt point (C)"};
  const std::array<const char*, 4> type1Names = {"Label8", "Label9", "Label10", "Label26"};
  // The index k ties a box to its meaning: the field lists in SetFormValues, CompareFields and
  // ReloadFromTable, the limits in CheckFields and the members set in AssignVar go by the same
  // order, so a box moved here must be moved in all of them.
  for (int k = 0; k < 4; ++k) {
    type1Labels[k] = MakeLabel(QString::fromLatin1(type1Captions[k]), FrameType1, 240, 830 + 480 * k, 2600);
    type1Labels[k]->setObjectName(QLatin1String(type1Names[k]));
    txtChemT1Data[k] = MakeBox(Indexed("txtChemT1Data", k), FrameType1, 2880, 800 + 480 * k);
  }
  const std::array<const char*, 6> type2Captions = {
      "Air-Water (dimensionless ratio)", "Soil Solids-Water  (L/kg)", "Sediment Solids-Water  (L/kg)",
      "Suspended Particles-Water  (L/kg)", "Fish-Water  (L/kg)", "Aerosol-Water (dimensionless ratio)"};
  const std::array<const char*, 6> type3Captions = {"Water-Air", "Soil Solids-Air", "Sediment Solids-Air",
                                                    "Suspended Particles-Air", "Fish-Air", "Aerosol-Air"};
  for (int k = 0; k < 6; ++k) {
    type2Labels[k] = MakeLabel(QString::fromLatin1(type2Captions[k]), FrameType2, 240, 510 + 480 * k, 2600);
    type2Labels[k]->setObjectName(QStringLiteral("Label%1").arg(12 + k));
    txtChemT2Data[k] = MakeBox(Indexed("txtChemT2Data", k), FrameType2, 2880, 480 + 480 * k);
    type3Labels[k] = MakeLabel(QString::fromLatin1(type3Captions[k]), FrameType3, 240, 510 + 480 * k, 2600);
    type3Labels[k]->setObjectName(QStringLiteral("Label%1").arg(18 + k));
    txtChemT3Data[k] = MakeBox(Indexed("txtChemT3Data", k), FrameType3, 2880, 480 + 480 * k);
  }
  Label25 = MakeLabel(QStringLiteral("Note that all values are dimensionless"), FrameType3, 120, 3360, 3975);
  Label25->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (QGroupBox* frame : {FrameType1, FrameType2, FrameType3}) {
    // Children without a font of their own inherit the frame's, so the title's font is set first
    // and every child is then given the ordinary one. The loop has to come after the rows are
    // made, since findChildren sees only what exists by then.
    frame->setFont(DialogFont(true));
    for (QWidget* child : frame->findChildren<QWidget*>()) child->setFont(DialogFont());
    frame->hide();
  }

  Frame1 = new QGroupBox(QStringLiteral("Reaction Half-lives (h)"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFont(DialogFont(true));
  PlaceTwips(*Frame1, 4680, 840, 4080, 3840);
  const std::array<const char*, 8> halfLifeCaptions = {"",         "Air (gaseous)",       "Water (no sus. part.)",
                                                       "Soil",     "Sediment",            "Suspended Particles",
                                                       "Fish",     "Aerosol"};
  for (int i = 1; i <= 7; ++i) {
    const int top = 360 + 480 * (i - 1);
    halfLifeLabels[i] = MakeLabel(QString::fromLatin1(halfLifeCaptions[i]), Frame1, 120, top + 30, 1650);
    halfLifeLabels[i]->setObjectName(QStringLiteral("Label%1").arg(27 + i));
    txtHL[i] = MakeBox(Indexed("txtHL", i), Frame1, 1800, top, 960);
    chkHL[i] = new OrvikCheckBox(Frame1);
    chkHL[i]->setObjectName(Indexed("chkHL", i));
    PlaceTwips(*chkHL[i], 2880, top + 15, 255, 255);
    lblNegligible[i] = MakeLabel(QStringLiteral("Negligible"), Frame1, 3120, top + 30, 900);
    lblNegligible[i]->setObjectName(Indexed("lblNegligible", i));
    // Connected only once the row's text box and tick box both exist, as txtHL_Change hands both
    // to FollowHalfLifeText. The lambda captures i by value and so keeps the number of its own
    // row.
    connect(&EntryOf(txtHL[i]), &EntryField::Changed, this, [this, i] { txtHL_Change(i); });
    connect(chkHL[i], &OrvikCheckBox::Click, this, [this, i] { chkHL_Click(i); });
  }
  for (QWidget* child : Frame1->findChildren<QWidget*>()) child->setFont(DialogFont());

  frDatabase = new QGroupBox(QStringLiteral("Database Operations"), this);
  frDatabase->setObjectName(QStringLiteral("frDatabase"));
  PlaceTwips(*frDatabase, 4680, 4800, 4080, 1050);
  cmdSave = AddButton(*frDatabase, QStringLiteral("cmdSave"), QStringLiteral("&Save"), 840, 405, 1095,
                      kButtonHeight, false);
  cmdDBDel = AddButton(*frDatabase, QStringLiteral("cmdDBDel"), QStringLiteral("&Delete"), 2160, 405, 1095,
                       kButtonHeight, false);
  connect(cmdSave, &QPushButton::clicked, this, &frmChemProp::cmdSave_Click);
  connect(cmdDBDel, &QPushButton::clicked, this, &frmChemProp::cmdDBDel_Click);

  cmdCPOK = AddButton(*this, QStringLiteral("cmdCPOK"), QStringLiteral("O&K"), 5040, 6000, 1095,
                      kButtonHeight, true);
  cdmCPCanc = AddButton(*this, QStringLiteral("cdmCPCanc"), QStringLiteral("&Cancel"), 6360, 6000, 1095,
                        kButtonHeight, true);
  cmdCPHelp = AddButton(*this, QStringLiteral("cmdCPHelp"), QStringLiteral("&Help"), 7635, 6000, 1095,
                        kButtonHeight, true);
  connect(cmdCPOK, &QPushButton::clicked, this, &frmChemProp::cmdCPOK_Click);
  connect(cdmCPCanc, &QPushButton::clicked, this, &frmChemProp::cdmCPCanc_Click);
  connect(cmdCPHelp, &QPushButton::clicked, this, &frmChemProp::cmdCPHelp_Click);

  // The arrow keys walk the entry fields; the type-1 boxes also lose a fault
  // highlight when they lose the focus.
  for (QLineEdit* box : {Text1, Text2}) box->installEventFilter(this);
  for (QLineEdit* box : txtChemT1Data) box->installEventFilter(this);
  for (QLineEdit* box : txtChemT2Data) box->installEventFilter(this);
  for (QLineEdit* box : txtChemT3Data) box->installEventFilter(this);
  for (int i = 1; i <= 7; ++i) txtHL[i]->installEventFilter(this);
}

// Compares the caption as text, so just "1", "2" and "3" count; a caption such as "5" or "1.0", or
// an empty one, gives 0, which stands for no type.
int frmChemProp::CurrentType() const {
  const QString caption = Label4->text();
  if (caption == QLatin1String("1")) return 1;
  if (caption == QLatin1String("2")) return 2;
  if (caption == QLatin1String("3")) return 3;
  return 0;
}

void frmChemProp::ShowTypeFrame(int type) {
  if (type < 1 || type > 3) return;
  FrameType1->setVisible(type == 1);
  FrameType2->setVisible(type == 2);
  FrameType3->setVisible(type == 3);
}

// The list keeps itself in alphabetical order, letter case ignored; a name
// goes after the names it equals.
void frmChemProp::AddNameSorted(const QString& name) {
  // Passing over equal names puts a newcomer behind them: "benzene" added to "Benzene" and
  // "Toluene" goes to index 1. An empty list, or a name after all others, makes index equal
  // count(), which insertItem takes as an append.
  int index = 0;
  while (index < cbochemname->count() && cbochemname->itemText(index).compare(name, Qt::CaseInsensitive) <= 0)
    ++index;
  cbochemname->insertItem(index, name);
}

// Visits the whole table and skips records without a readable name. It leaves the recordset past
// its last record, so both callers move to a record again before they read a field.
void frmChemProp::FillNameList() {
  for (dBKestrin.MoveFirst(); !dBKestrin.Eof(); dBKestrin.MoveNext()) {
    if (const auto name = chemicals::CurrentName(dBKestrin)) AddNameSorted(*name);
  }
}

void frmChemProp::LoadTable() {
  if (!chemicals::BindAndRequery(dBKestrin, app_.State.Sim.DBName)) {
    // The one message of a missing or unreadable database: the editor opens
    // with an empty list, and a chemical can still be typed.
    SetNormalPointer();
    ShowMessageRecorded(app_.State,
                        dBKestrin.Error() +
                            QStringLiteral("\r\n\r\nThe list of stored chemicals stays empty. A chemical "
                                           "can still be typed with \"New Chemical\"."),
                        ErrMsgs::StyleExclamation, QStringLiteral("Chemical Database"));
    SetBusyPointer();
    cbochemname->setEditText(QString());
    return;
  }
  const std::optional<QString> firstName = chemicals::CurrentName(dBKestrin);
  FillNameList();
  // Set after the fill: the first entry inserted into an empty combo box becomes current and would
  // otherwise leave its name in the edit line.
  cbochemname->setEditText(firstName.value_or(QString()));
  dBKestrin.MoveFirst();
  SetFormValues();
}

// Shows the current record; stops at the first field that cannot be shown,
// leaving the controls after it as they were.
bool frmChemProp::SetFormValues() {
  using chemicals::StoredText;
  const auto type = StoredText(dBKestrin.Field(QStringLiteral("Type")));
  if (!type) return false;
  // Written before the rest because the switch at the end asks CurrentType(), which reads this
  // caption.
  Label4->setText(*type);
  const auto molarMass = StoredText(dBKestrin.Field(QStringLiteral("MW")));
  if (!molarMass) return false;
  Text1->setText(*molarMass);
  Label7->setText(QStringLiteral("Data Temperature (") + DegreeCelsius(app_));
  const auto temperature = StoredText(dBKestrin.Field(QStringLiteral("PropertyTemp")));
  if (!temperature) return false;
  Text2->setText(*temperature);

  for (int i = 1; i <= 7; ++i) {
    const auto stored = dBKestrin.Field(chemicals::kHalfLifeFields[i]);
    const auto value = chemicals::StoredNumber(stored);
    if (!value) return false;
    // Equality is the test here, so a stored value above the limit is shown as stored with its box
    // unticked, while the same value typed by hand ticks it.
    if (*value == chemicals::kNegligibleHalfLife) {
      chkHL[i]->SetValue(1);
      txtHL[i]->setText(QString::fromStdString(Module2::FormatNumber(*value)));
    } else {
      // The tick is cleared after the text is set, so the box ends unticked whatever the change of
      // text did to it through txtHL_Change.
      txtHL[i]->setText(*StoredText(stored));
      chkHL[i]->SetValue(0);
    }
  }

  // Generic over the arrays, since type 1 has four boxes and types 2 and 3 have six. It stops at
  // the first field that gives no text, when the boxes before it already show the new record.
  auto fill = [this](const auto& boxes, const auto& fields) {
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      const auto text = StoredText(dBKestrin.Field(fields[k]));
      if (!text) return false;
      boxes[k]->setText(*text);
    }
    return true;
  };
  switch (CurrentType()) {
    case 1:
      ShowTypeFrame(1);
      type1Labels[0]->setText(QStringLiteral("Water Solubility (g/m") +
                              QString::fromStdString(app_.State.Texts.SuperscriptThree) + QStringLiteral(")"));
      type1Labels[3]->setText(QStringLiteral("Melting Point  (") + DegreeCelsius(app_));
      return fill(txtChemT1Data, chemicals::kType1Fields);
    case 2:
      ShowTypeFrame(2);
      return fill(txtChemT2Data, chemicals::kType2Fields);
    case 3:
      ShowTypeFrame(3);
      return fill(txtChemT3Data, chemicals::kType3Fields);
    default:
      return true;
  }
}

void frmChemProp::cbochemname_Click() {
  EntryOf(cbochemname).SetNormal();
  const QString name = cbochemname->currentText();
  if (name.isEmpty()) return;
  SetBusyPointer();
  // Reads the table afresh before looking for the exact name picked. RecordPreviousValues has to
  // come after SetFormValues, or an untick would write back a half-life of the chemical shown
  // before.
  dBKestrin.Requery();
  chemicals::FindExactly(dBKestrin, name);
  SetFormValues();
  RecordPreviousValues();
  SetNormalPointer();
}

// CheckFields reports a fault by setting ErrFlag, so the flag is cleared first; one left over from
// an earlier attempt would block OK. accept() closes the window but leaves its controls in place
// for AssignVar to read, and the main window is told last, after AcceptChemical has run.
void frmChemProp::cmdCPOK_Click() {
  app_.State.Sim.ErrFlag = False;
  SetBusyPointer();
  CheckFields();
  if (app_.State.Sim.ErrFlag == False) {
    accept();
    AssignVar();
    app_.State.Sim.DBAction.clear();
    if (app_.Main != nullptr) app_.Main->ChemicalAccepted();
  }
  SetNormalPointer();
  RecordPreviousValues();
}

// Expects texts that passed CheckFields, because the result of Val is taken without a test. Only
// the partitioning members of the shown type are set; the others keep the values a new
// ChemicalInput starts with, so numbers left in a hidden frame do not reach the simulation.
void frmChemProp::AssignVar() {
  auto number = [](const QLineEdit* box) { return Val(box->text().toStdString()); };
  ChemicalInput chemical;
  chemical.Name = cbochemname->currentText().toStdString();
  chemical.MW = number(Text1);
  chemical.PropertyTemp = number(Text2);
  chemical.ChemType = Val(Label4->text().toStdString());
  for (int i = 1; i <= 7; ++i) chemical.HL[i] = number(txtHL[i]);
  switch (CurrentType()) {
    case 1:
      chemical.S = number(txtChemT1Data[0]);
      chemical.VP = number(txtChemT1Data[1]);
      chemical.LogKow = number(txtChemT1Data[2]);
      chemical.MP = number(txtChemT1Data[3]);
      break;
    case 2:
      chemical.Kaw = number(txtChemT2Data[0]);
      chemical.Ksoil_wat = number(txtChemT2Data[1]);
      chemical.Ksed_wat = number(txtChemT2Data[2]);
      chemical.Kpart_wat = number(txtChemT2Data[3]);
      chemical.BCF_Fish = number(txtChemT2Data[4]);
      chemical.Kaer_wat = number(txtChemT2Data[5]);
      break;
    case 3:
      chemical.KWat_air = number(txtChemT3Data[0]);
      chemical.Ksoil_air = number(txtChemT3Data[1]);
      chemical.Ksed_air = number(txtChemT3Data[2]);
      chemical.Kpart_air = number(txtChemT3Data[3]);
      chemical.KFish_air = number(txtChemT3Data[4]);
      chemical.Kaer_air = number(txtChemT3Data[5]);
      break;
    default:
      break;
  }
  AcceptChemical(app_.State, chemical);
}

void frmChemProp::cdmCPCanc_Click() {
  // Turns PrevValuesChem around to write the snapshot back. The untick texts are recorded after
  // that, so they match the restored half-lives and not the discarded edits.
  app_.State.Sim.RestorePrev = True;
  PrevValuesChem();
  app_.State.Sim.DBAction.clear();
  RecordPreviousValues();
  reject();
  if (app_.Main != nullptr && app_.Main->StepIconVisible(2)) app_.Main->FocusButton(MainButton::EnvP);
}

void frmChemProp::cmdCPHelp_Click() {
  lblTitle->SetGrey();
  cmdCPOK->setFocus();
  app_.State.Sim.HelpTopic = "CHEMPROP";
  ShowHelp(app_, HelpViewer::Large, this);
}

void frmChemProp::cmdNewChem_Click() {
  lblTitle->SetGrey();
  frmNewChem dialog(app_, *this);
  RunModal(dialog);
}

// The checks of OK and Save: the first fault is reported on its field and
// ends the check with ErrFlag set.
void frmChemProp::CheckFields() {
  // CheckNumberField leaves the number it read in Sim.CheckValue, so the limit tests on a field
  // must run before the next field overwrites it. Callers clear ErrFlag beforehand and look at it
  // afterwards, as nothing is returned.
  SimulationState& s = app_.State;
  const int style = ErrMsgs::StyleExclamation;

  // Without a type no partitioning data are shown, and none could be handed
  // over or stored.
  if (CurrentType() == 0) {
    ShowMessageRecorded(s, ErrMsgs::MsgNoType, style, ErrMsgs::TitleNoType);
    cmdNewChem->setFocus();
    // Set by hand because this fault belongs to no entry field and so does not go through
    // ShowFieldError.
    s.Sim.ErrFlag = True;
    return;
  }

  if (cbochemname->currentText().isEmpty()) {
    ShowFieldError(s, EntryOf(cbochemname), ErrMsgs::TitleIncomplete, ErrMsgs::MsgIncomplete, style, false);
    return;
  }

  if (!CheckNumberField(s, EntryOf(Text1))) return;
  if (s.Sim.CheckValue == 0) {
    ShowFieldError(s, EntryOf(Text1), ErrMsgs::TitleZero, ErrMsgs::MsgZero, style, true);
    return;
  }
  if (LocaleNumber(Text1->text().toStdString()).value_or(0) < 0) {
    ShowFieldError(s, EntryOf(Text1), ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, style, true);
    return;
  }

  if (!CheckNumberField(s, EntryOf(Text2))) return;
  // The limit itself is refused as well; only temperatures above absolute zero pass.
  if (s.Sim.CheckValue <= chemicals::kAbsoluteZeroCelsius) {
    ShowFieldError(s, EntryOf(Text2), ErrMsgs::TitleBounds, ErrMsgs::MsgAbsoluteZero, style, true);
    return;
  }

  switch (CurrentType()) {
    case 1:
      // Boxes 0 and 1 must be above 0, box 2 must lie from -3 to 12 with both ends allowed, and
      // box 3 may be any number. A log Kow of 12 passes and 12.5 fails, while a melting point of
      // -95 is accepted.
      for (int k = 0; k < 4; ++k) {
        EntryField& box = EntryOf(txtChemT1Data[k]);
        if (!CheckNumberField(s, box)) return;
        const double value = s.Sim.CheckValue;
        if (k <= 1 && value < 0) {
          ShowFieldError(s, box, ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, style, true);
          return;
        }
        if (k <= 1 && value == 0) {
          ShowFieldError(s, box, ErrMsgs::TitleZero, ErrMsgs::MsgZero, style, true);
          return;
        }
        if (k == 2 && (value < -3 || value > 12)) {
          ShowFieldError(s, box, ErrMsgs::TitleBounds, ErrMsgs::MsgLogKow, style, true);
          return;
        }
      }
      break;
    case 2:
      for (int k = 0; k < 6; ++k) {
        // The air-water ratio in box 0 may be 0; the other five must be above it.
        if (!CheckTypeBox(txtChemT2Data[k], k == 0)) return;
      }
      break;
    case 3:
      for (int k = 0; k < 6; ++k) {
        if (!CheckTypeBox(txtChemT3Data[k], k == 0)) return;
      }
      break;
  }

  // All seven are checked whatever the type. Zero gets a message of its own in the information
  // style but ends the check just as a negative value does; a negligible half-life is entered as a
  // very large number instead.
  for (int i = 1; i <= 7; ++i) {
    EntryField& box = EntryOf(txtHL[i]);
    if (!CheckNumberField(s, box)) return;
    if (s.Sim.CheckValue < 0) {
      ShowFieldError(s, box, ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, style, true);
      return;
    }
    if (s.Sim.CheckValue == 0) {
      ShowFieldError(s, box, ErrMsgs::TitleZero, ErrMsgs::MsgHalfLife, ErrMsgs::StyleInformation, true);
      return;
    }
  }
}

// A box of type 2 or 3: a number, not negative, and not 0 unless mayBeZero.
bool frmChemProp::CheckTypeBox(QLineEdit* box, bool mayBeZero) {
  SimulationState& s = app_.State;
  EntryField& field = EntryOf(box);
  // False tells the caller that the fault is already reported, so it only has to stop.
  if (!CheckNumberField(s, field)) return false;
  if (s.Sim.CheckValue < 0) {
    ShowFieldError(s, field, ErrMsgs::TitleNegative, ErrMsgs::MsgNegative, ErrMsgs::StyleExclamation, true);
    return false;
  }
  if (!mayBeZero && s.Sim.CheckValue == 0) {
    ShowFieldError(s, field, ErrMsgs::TitleZero, ErrMsgs::MsgZero, ErrMsgs::StyleExclamation, true);
    return false;
  }
  return true;
}

// Three outcomes follow from the lookup: a new name opens frmConfirmChem with "ADD", a stored name
// with equal values only brings a message, and a stored name with other values opens frmDBMessChem
// with "SAVE". For example, "benzene" with a changed molar mass finds a stored "Benzene" and leads
// to "SAVE".
void frmChemProp::cmdSave_Click() {
  SimState& sim = app_.State.Sim;
  sim.ErrFlag = False;
  SetBusyPointer();
  CheckFields();
  if (sim.ErrFlag == False) {
    sim.DBAction.clear();
    Search_DB();
    if (sim.NameFound == True) {
      // Needs the record that Search_DB left current, so nothing may move the recordset between
      // the two calls.
      CompareFields();
      if (sim.RecMatches == True) {
        SetNormalPointer();
        ShowMessageRecorded(app_.State, ErrMsgs::MsgChemExists, ErrMsgs::StyleExclamation,
                            ErrMsgs::TitleCannotSaveChem);
        sim.DBAction.clear();
      } else {
        sim.DBAction = "SAVE";
        lblTitle->SetGrey();
        SetNormalPointer();
        frmDBMessChem dialog(app_, *this);
        RunModal(dialog);
      }
    } else {
      sim.DBAction = "ADD";
      lblTitle->SetGrey();
      SetNormalPointer();
      frmConfirmChem dialog(app_, *this);
      RunModal(dialog);
    }
  }
  SetNormalPointer();
}

void frmChemProp::cmdDBDel_Click() {
  SimState& sim = app_.State.Sim;
  sim.DBAction.clear();
  Search_DB();
  if (sim.NameFound == True) {
    CompareFields();
    // "DELETE_DB" needs both a stored name and equal values; a name stored with other values is
    // treated like one that is not stored at all. No field check comes first, so a form with
    // faulty entries also gets as far as the confirmation.
    sim.DBAction = sim.RecMatches == True ? "DELETE_DB" : "DELETE_SIM";
  } else {
    sim.DBAction = "DELETE_SIM";
  }
  lblTitle->SetGrey();
  frmConfirmChem dialog(app_, *this);
  RunModal(dialog);
}

// Whether the editor's name is stored, letter case ignored; the record found
// stays current for the comparison. An unreadable table holds no name.
void frmChemProp::Search_DB() {
  SimState& sim = app_.State.Sim;
  // Starts at False so that a failed lookup does not leave the answer of an earlier search
  // standing.
  sim.NameFound = False;
  SetBusyPointer();
  chemicals::BindAndRequery(dBKestrin, sim.DBName);
  if (chemicals::FindIgnoringCase(dBKestrin, cbochemname->currentText())) sim.NameFound = True;
  SetNormalPointer();
}

// Whether every compared value of the editor equals the stored record's, as
// numbers; a stored field without a value counts as equal, and an editor text
// whose number does not fit a double as different.
void frmChemProp::CompareFields() {
  // Requires the record found by Search_DB to be current. The name is not compared, so "benzene"
  // and "Benzene" with equal numbers count as the same record.
  SimState& sim = app_.State.Sim;
  sim.RecMatches = True;
  SetBusyPointer();
  // Compares numbers rather than texts, so "78.110" equals a stored 78.11. There is no tolerance:
  // "78.1" differs from it.
  auto differs = [this](const QString& field, const QString& text) {
    const auto stored = chemicals::StoredNumber(dBKestrin.Field(field));
    if (!stored) return false;
    const auto shown = LeadingNumber(text.toStdString());
    return !shown || *shown != *stored;
  };
  auto anyDiffers = [&](const auto& fields, const auto& boxes) {
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      if (differs(fields[k], boxes[k]->text())) return true;
    }
    return false;
  };

  std::vector<std::pair<QString, QString>> common = {{QStringLiteral("Type"), Label4->text()},
                                                     {QStringLiteral("MW"), Text1->text()},
                                                     {QStringLiteral("PropertyTemp"), Text2->text()}};
  for (int i = 1; i <= 7; ++i) common.emplace_back(chemicals::kHalfLifeFields[i], txtHL[i]->text());
  for (const auto& [field, text] : common) {
    if (differs(field, text)) {
      sim.RecMatches = False;
      break;
    }
  }
  bool typeDiffers = false;
  // Only the shown type's partitioning data are compared. Both passes can only turn RecMatches
  // from True to False, so neither can undo a difference the other found.
  switch (CurrentType()) {
    case 1: typeDiffers = anyDiffers(chemicals::kType1Fields, txtChemT1Data); break;
    case 2: typeDiffers = anyDiffers(chemicals::kType2Fields, txtChemT2Data); break;
    case 3: typeDiffers = anyDiffers(chemicals::kType3Fields, txtChemT3Data); break;
    default: break;
  }
  if (typeDiffers) sim.RecMatches = False;
  SetNormalPointer();
}

// Sets what an untick puts back for the half-lives now on show. A ticked row gets an empty text,
// since the value it had before the tick is not known here; unticking it then clears the box.
void frmChemProp::RecordPreviousValues() {
  for (int i = 1; i <= 7; ++i) PrevHL[i] = chkHL[i]->Value() == 1 ? QString() : txtHL[i]->text();
}

// A half-life of 1E+11 or more ticks its box; below that the box is
// unticked and the text is the one an untick will write back.
void frmChemProp::txtHL_Change(int i) {
  FollowHalfLifeText(*txtHL[i], *chkHL[i], PrevHL[i]);
}

void frmChemProp::chkHL_Click(int i) {
  if (chkHL[i]->Value() == 1) {
    // Saved before the next line overwrites the box, so a later untick can bring the text back.
    PrevHL[i] = txtHL[i]->text();
    txtHL[i]->setText(chemicals::NegligibleText());
    // The remainder wraps the rows round: row 3 leads to row 4, and row 7 to 7 % 7 + 1 = 1.
    txtHL[i % 7 + 1]->setFocus();
  } else {
    txtHL[i]->setText(PrevHL[i]);
  }
}

bool frmChemProp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true ends the event here, so the edit box does not see an arrow key that belongs
    // to the walk.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && MoveFocusByKey(watched, key)) return true;
  } else if (event->type() == QEvent::FocusOut) {
    for (QLineEdit* box : txtChemT1Data) {
      if (watched == box) EntryOf(box).SetNormal();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Up and Down walk the fields in screen order: name, molar mass, data
// temperature, the current type's boxes, the half-lives, Save. A target that
// cannot take the focus is skipped and the key does nothing.
bool frmChemProp::MoveFocusByKey(QObject* field, int key) {
  const bool up = key == Qt::Key_Up;
  const int type = CurrentType();
  // Null stands for no type: Down from the data temperature and Up from the first half-life then
  // have no target and leave the focus alone.
  auto firstOfType = [&]() -> QWidget* {
    switch (type) {
      case 1: return txtChemT1Data[0];
      case 2: return txtChemT2Data[0];
      case 3: return txtChemT3Data[0];
      default: return nullptr;
    }
  };
  auto lastOfType = [&]() -> QWidget* {
    switch (type) {
      case 1: return txtChemT1Data[3];
      case 2: return txtChemT2Data[5];
      case 3: return txtChemT3Data[5];
      default: return nullptr;
    }
  };

  QWidget* target = nullptr;
  bool known = false;
  if (field == Text1) {
    known = true;
    target = up ? static_cast<QWidget*>(cbochemname) : Text2;
  } else if (field == Text2) {
    known = true;
    target = up ? Text1 : firstOfType();
  }
  // The flag known ends the search once the field is found, keeping a later loop from replacing
  // the target. The outer boxes lead out of the frame: Up from box 0 goes to Text2 and Down from
  // box 3 to the first half-life.
  for (int k = 0; k < 4 && !known; ++k) {
    if (field != txtChemT1Data[k]) continue;
    known = true;
    if (up) target = k == 0 ? static_cast<QWidget*>(Text2) : txtChemT1Data[k - 1];
    else target = k == 3 ? static_cast<QWidget*>(txtHL[1]) : txtChemT1Data[k + 1];
  }
  for (const auto* boxes : {&txtChemT2Data, &txtChemT3Data}) {
    for (int k = 0; k < 6 && !known; ++k) {
      if (field != (*boxes)[k]) continue;
      known = true;
      if (up) target = k == 0 ? static_cast<QWidget*>(Text2) : (*boxes)[k - 1];
      else target = k == 5 ? static_cast<QWidget*>(txtHL[1]) : (*boxes)[k + 1];
    }
  }
  for (int i = 1; i <= 7 && !known; ++i) {
    if (field != txtHL[i]) continue;
    known = true;
    // Up from row 1 depends on the type: with type 2 it goes to txtChemT2Data[5]. Down from row 7
    // leaves for Save.
    if (up) target = i == 1 ? lastOfType() : txtHL[i - 1];
    else target = i == 7 ? static_cast<QWidget*>(cmdSave) : txtHL[i + 1];
  }
  // Only a field outside the walk gets its key back. A known field without a usable target still
  // reports true, so the key is used up without effect.
  if (!known) return false;
  // isVisibleTo(this) asks whether the target would show within the dialog, which rules out boxes
  // in a hidden type frame.
  if (target != nullptr && target->isEnabled() && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
  return true;
}

// Holds both directions of the snapshot, which have to cover the same values. ServeSnapshotRequest
// is given both and the request flags in Sim: RecordPrev as set by the constructor, RestorePrev as
// set by Cancel.
void frmChemProp::PrevValuesChem() {
  auto& prev = app_.Prev.Chem;
  auto store = [&] {
    prev.ChemName = cbochemname->currentText().toStdString();
    prev.ChemType = StoredNumber(Label4->text());
    prev.MW = StoredNumber(Text1->text());
    prev.PropertyTemp = StoredNumber(Text2->text());
    for (int i = 1; i <= 7; ++i) {
      prev.HL[i] = StoredNumber(txtHL[i]->text());
      prev.HLCheck[i] = chkHL[i]->Value();
    }
    // Small whole numbers are exact in a float, so == picks the type reliably. Only the shown
    // type's boxes are stored, and restore chooses its boxes by the same ChemType, so it does not
    // read an array that this snapshot left unfilled.
    if (prev.ChemType == 1.0f)
      for (int k = 0; k < 4; ++k) prev.ChemT1Data[k] = StoredNumber(txtChemT1Data[k]->text());
    else if (prev.ChemType == 2.0f)
      for (int k = 0; k < 6; ++k) prev.ChemT2Data[k] = StoredNumber(txtChemT2Data[k]->text());
    else if (prev.ChemType == 3.0f)
      for (int k = 0; k < 6; ++k) prev.ChemT3Data[k] = StoredNumber(txtChemT3Data[k]->text());
  };
  auto restore = [&] {
    SetBusyPointer();
    // Back to the stored chemical's record on the recordset as it stands.
    const QString name = QString::fromStdString(prev.ChemName);
    // Walks without a requery and compares names exactly. A record without a readable name is
    // passed over, and a name that is not found leaves the recordset at its end; the controls are
    // filled from the snapshot either way.
    dBKestrin.MoveFirst();
    while (!dBKestrin.Eof() && chemicals::CurrentName(dBKestrin) != name) dBKestrin.MoveNext();
    cbochemname->setEditText(name);
    Label4->setText(RestoredText(prev.ChemType));
    Text1->setText(RestoredText(prev.MW));
    Text2->setText(RestoredText(prev.PropertyTemp));
    for (int i = 1; i <= 7; ++i) {
      chkHL[i]->SetValue(static_cast<std::uint8_t>(prev.HLCheck[i]));
      txtHL[i]->setText(RestoredText(prev.HL[i]));
    }
    if (prev.ChemType == 1.0f) {
      ShowTypeFrame(1);
      for (int k = 0; k < 4; ++k) txtChemT1Data[k]->setText(RestoredText(prev.ChemT1Data[k]));
    } else if (prev.ChemType == 2.0f) {
      ShowTypeFrame(2);
      for (int k = 0; k < 6; ++k) txtChemT2Data[k]->setText(RestoredText(prev.ChemT2Data[k]));
    } else if (prev.ChemType == 3.0f) {
      ShowTypeFrame(3);
      for (int k = 0; k < 6; ++k) txtChemT3Data[k]->setText(RestoredText(prev.ChemT3Data[k]));
    }
    SetNormalPointer();
  };
  ServeSnapshotRequest(app_.State.Sim, store, restore);
}

// Rebuilds the list and the form from the table. The action decides which record is shown: adding,
// renaming and changing look for shownName exactly, "DELETE_SIM" tries it without regard to case
// and falls back to the first record, and another action shows the first record.
void frmChemProp::ReloadFromTable(const std::string& action, const QString& shownName) {
  using chemicals::StoredText;
  // Emptied first, since FillNameList only adds and would list the names twice.
  cbochemname->clear();
  cbochemname->setEditText(QString());
  chemicals::BindAndRequery(dBKestrin, app_.State.Sim.DBName);
  FillNameList();
  cbochemname->setEditText(QString());  // the first name added must not stand in the name box
  dBKestrin.MoveFirst();
  if (action == "ADD" || action == "Rename Chemical" || action == "Change Chemical") {
    chemicals::FindExactly(dBKestrin, shownName);
  } else if (action == "DELETE_SIM") {
    if (!chemicals::FindIgnoringCase(dBKestrin, shownName)) dBKestrin.MoveFirst();
  }

  // Each value that cannot be read is skipped and its control keeps its text.
  auto show = [this](QLineEdit* box, const QString& field) {
    if (const auto text = StoredText(dBKestrin.Field(field))) box->setText(*text);
  };
  // An empty table has no current record: the name box then stays empty and the other boxes keep
  // their texts.
  if (!dBKestrin.Eof()) {
    cbochemname->setEditText(chemicals::CurrentName(dBKestrin).value_or(QString()));
    if (const auto type = StoredText(dBKestrin.Field(QStringLiteral("Type")))) Label4->setText(*type);
    show(Text1, QStringLiteral("MW"));
    show(Text2, QStringLiteral("PropertyTemp"));
    switch (CurrentType()) {
      case 1:
        ShowTypeFrame(1);
        for (int k = 0; k < 4; ++k) show(txtChemT1Data[k], chemicals::kType1Fields[k]);
        break;
      case 2:
        ShowTypeFrame(2);
        for (int k = 0; k < 6; ++k) show(txtChemT2Data[k], chemicals::kType2Fields[k]);
        break;
      case 3:
        ShowTypeFrame(3);
        for (int k = 0; k < 6; ++k) show(txtChemT3Data[k], chemicals::kType3Fields[k]);
        break;
      default:
        break;
    }
    for (int i = 1; i <= 7; ++i) show(txtHL[i], chemicals::kHalfLifeFields[i]);
  }
  // Done last and from the texts, so the ticks also fit rows whose stored value could not be read.
  // Only a number equal to the limit ticks: 1E+11 does, 2E+11 does not.
  for (int i = 1; i <= 7; ++i)
    chkHL[i]->SetValue(Val(txtHL[i]->text().toStdString()) == chemicals::kNegligibleHalfLife ? 1 : 0);
}

}  // namespace kestrin
