#include "chemical/ChemicalEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "chemical/ChemicalChecks.h"
#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/DatabaseFaults.h"
#include "chemical/NegligibleCheckBox.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalSaveConflictDialog.h"
#include "chemical/NewChemicalDialog.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/MessageBoxes.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/ModalRunner.h"
#include "platform/NameList.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/SnapshotValues.h"
#include "common/HelpViewer.h"

namespace kestrin {

namespace {

QString DegreeCelsius(const WindowContext& app) {
  return QString::fromStdString(app.State.Texts.DegreeSign) + QStringLiteral("C)");
}

}  // namespace

ChemicalEditor::ChemicalEditor(WindowContext& app, QWidget* parent)
    : QDialog(parent),
      dBKestrin(DataConnection::UniqueName(QStringLiteral("ChemicalEditor"))),
      fields_(ChemicalFields::Variant::Editor, app.State.Texts, PrevHL),
      app_(app) {
  setObjectName(QStringLiteral("ChemicalEditor"));
  app_.State.Sim.DBAction.clear();
  app_.State.Sim.ErrFlag = False;
  BuildControls();
  ApplyDialogChrome(*this, {.WidthTwips = 9030,
                            .HeightTwips = 6585,
                            .DefaultButton = cmdCPOK,
                            .Cancel = [this] { cdmCPCanc_Click(); }});
  SetBusyPointer();
  if (!LoadTable(true)) SetNameText(QString());
  app_.State.Sim.RecordPrev = True;
  PrevValuesChem();
  SetNormalPointer();
  RecordPreviousValues();
}

void ChemicalEditor::BuildControls() {
  lblTitle = new TitleBand(QStringLiteral("Chemical Properties"), this);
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
  connect(cbochemname, &QComboBox::activated, this, &ChemicalEditor::cbochemname_Click);
  connect(cbochemname->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { nameOnShow_ = text; });
  // Keys and the wheel that step through the closed list are stopped here.
  cbochemname->installEventFilter(this);
  cbochemname->lineEdit()->installEventFilter(this);

  cmdNewChem = AddButton(*this, QStringLiteral("cmdNewChem"), QStringLiteral("&New Chemical"), 7320, 360,
                         1455, kButtonHeight, false);
  connect(cmdNewChem, &QPushButton::clicked, this, &ChemicalEditor::cmdNewChem_Click);

  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  PlaceTwips(*Frame2, 240, 840, 4215, 1695);
  Label3 = MakeLabel(QStringLiteral("Chemical Type"), Frame2, 360, 255);
  Label4 = MakeLabel(QStringLiteral("5"), Frame2, 2565, 240, 600);
  Label4->setObjectName(QStringLiteral("Label4"));
  fields_.BuildPropertyRows(*Frame2);
  fields_.BuildFrames(*this);
  Text1 = fields_.molarMass;
  Label7 = fields_.temperatureLabel;
  Text2 = fields_.temperature;
  FrameType1 = fields_.typeFrames[1];
  FrameType2 = fields_.typeFrames[2];
  FrameType3 = fields_.typeFrames[3];
  type1Labels = fields_.type1Labels;
  txtChemT1Data = fields_.type1Boxes;
  txtChemT2Data = fields_.type2Boxes;
  txtChemT3Data = fields_.type3Boxes;
  txtHL = fields_.halfLives;
  chkHL = fields_.negligible;
  for (int i = 1; i <= 7; ++i) connect(chkHL[i], &NegligibleCheckBox::Click, this, [this, i] { chkHL_Click(i); });

  frDatabase = new QGroupBox(QStringLiteral("Database Operations"), this);
  frDatabase->setObjectName(QStringLiteral("frDatabase"));
  PlaceTwips(*frDatabase, 4680, 4800, 4080, 1050);
  cmdSave = AddButton(*frDatabase, QStringLiteral("cmdSave"), QStringLiteral("&Save"), 840, 405, 1095,
                      kButtonHeight, false);
  cmdDBDel = AddButton(*frDatabase, QStringLiteral("cmdDBDel"), QStringLiteral("&Delete"), 2160, 405, 1095,
                       kButtonHeight, false);
  connect(cmdSave, &QPushButton::clicked, this, &ChemicalEditor::cmdSave_Click);
  connect(cmdDBDel, &QPushButton::clicked, this, &ChemicalEditor::cmdDBDel_Click);

  cmdCPOK = AddButton(*this, QStringLiteral("cmdCPOK"), QStringLiteral("O&K"), 5040, 6000, 1095,
                      kButtonHeight, true);
  cdmCPCanc = AddButton(*this, QStringLiteral("cdmCPCanc"), QStringLiteral("&Cancel"), 6360, 6000, 1095,
                        kButtonHeight, true);
  cmdCPHelp = AddButton(*this, QStringLiteral("cmdCPHelp"), QStringLiteral("&Help"), 7635, 6000, 1095,
                        kButtonHeight, true);
  connect(cmdCPOK, &QPushButton::clicked, this, &ChemicalEditor::cmdCPOK_Click);
  connect(cdmCPCanc, &QPushButton::clicked, this, &ChemicalEditor::cdmCPCanc_Click);
  connect(cmdCPHelp, &QPushButton::clicked, this, &ChemicalEditor::cmdCPHelp_Click);

  // The arrow keys walk the entry fields; the type-1 boxes also lose a fault
  // highlight when they lose the focus.
  for (QLineEdit* box : {Text1, Text2}) box->installEventFilter(this);
  for (QLineEdit* box : txtChemT1Data) box->installEventFilter(this);
  for (QLineEdit* box : txtChemT2Data) box->installEventFilter(this);
  for (QLineEdit* box : txtChemT3Data) box->installEventFilter(this);
  for (int i = 1; i <= 7; ++i) txtHL[i]->installEventFilter(this);
}

int ChemicalEditor::CurrentType() const {
  const QString caption = Label4->text();
  if (caption == QLatin1String("1")) return 1;
  if (caption == QLatin1String("2")) return 2;
  if (caption == QLatin1String("3")) return 3;
  return 0;
}

void ChemicalEditor::ShowTypeFrame(int type) { fields_.ShowTypeFrame(type); }

// Each entry of the list remembers its record's row; the name box keeps its text.
void ChemicalEditor::FillNameList(const QList<StoredName>& names) {
  const QString nameText = cbochemname->currentText();
  listRows_ = kestrin::FillNameList(*cbochemname, names);
  cbochemname->setEditText(nameText);
}

void ChemicalEditor::SetNameText(const QString& name) {
  cbochemname->setEditText(name);
  cbochemname->lineEdit()->setCursorPosition(0);
  nameOnShow_ = name;
}

// Reads the names and, when asked, the first record, and only then fills the
// list and shows that record. A table that cannot be read gives the one
// message of a missing or unreadable database; the editor keeps what it
// shows, and a chemical can still be typed.
bool ChemicalEditor::LoadTable(bool showFirstRecord) {
  const auto names = chemicals::ReadNames(dBKestrin, app_.State.Sim.DBName);
  std::optional<StoredRecord> first;
  if (names && showFirstRecord && !names->isEmpty()) first = dBKestrin.ReadRecord(names->first().Row);
  if (!names || (showFirstRecord && !names->isEmpty() && !first)) {
    listStale_ = true;
    SetNormalPointer();
    ShowMessage(dBKestrin.Error() +
                            QStringLiteral("\r\n\r\nThe list of stored chemicals stays empty. A chemical "
                                           "can still be typed with \"New Chemical\"."),
                        messages::StyleExclamation, kDatabaseTitle);
    SetBusyPointer();
    return false;
  }
  listStale_ = false;
  FillNameList(*names);
  if (first) {
    SetNameText(chemicals::NameOf(*first).value_or(QString()));
    ShowRecord(*first, RecordDisplay::Picked);
  } else if (showFirstRecord) {
    SetNameText(QString());
  }
  return true;
}

// An editor whose list could not be read reads it again when it opens; if it
// shows no chemical yet, the opening is the load it missed.
void ChemicalEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  if (opened_ && listStale_) LoadAgainOnOpening();
  opened_ = true;
}

void ChemicalEditor::LoadAgainOnOpening() {
  SetBusyPointer();
  const bool nothingShown = CurrentType() == 0;
  if (LoadTable(nothingShown) && nothingShown) {
    app_.State.Sim.RecordPrev = True;
    PrevValuesChem();
    RecordPreviousValues();
  }
  SetNormalPointer();
}

// Shows a stored record whole: a field that holds no value shows as an empty
// box (which OK then reports), and a record of no known type hides every
// type frame, so that nothing of another record stands under its name.
void ChemicalEditor::ShowRecord(const StoredRecord& record, RecordDisplay display) {
  using chemicals::StoredText;
  const bool picked = display == RecordDisplay::Picked;
  auto text = [&record](const QString& field) { return StoredText(record.Field(field)).value_or(QString()); };
  shownRow_ = record.Row;

  Label4->setText(text(QStringLiteral("Type")));
  SetBoxText(Text1, text(QStringLiteral("MW")));
  if (picked) Label7->setText(QStringLiteral("Data Temperature (") + DegreeCelsius(app_));
  SetBoxText(Text2, text(QStringLiteral("PropertyTemp")));

  for (int i = 1; i <= 7; ++i) {
    const auto stored = record.Field(chemicals::kHalfLifeFields[i]);
    if (picked && chemicals::StoredNumber(stored) == chemicals::kNegligibleHalfLife) {
      chkHL[i]->SetValue(1);
      SetBoxText(txtHL[i], chemicals::NegligibleText());
    } else {
      SetBoxText(txtHL[i], StoredText(stored).value_or(QString()));
      if (picked) chkHL[i]->SetValue(0);
    }
  }

  auto fill = [&text](const auto& boxes, const auto& fields) {
    for (std::size_t k = 0; k < boxes.size(); ++k) SetBoxText(boxes[k], text(fields[k]));
  };
  switch (CurrentType()) {
    case 1:
      ShowTypeFrame(1);
      if (picked) {
        type1Labels[0]->setText(QStringLiteral("Water Solubility (g/m") +
                                QString::fromStdString(app_.State.Texts.SuperscriptThree) + QStringLiteral(")"));
        type1Labels[3]->setText(QStringLiteral("Melting Point  (") + DegreeCelsius(app_));
      }
      fill(txtChemT1Data, chemicals::kType1Fields);
      break;
    case 2:
      ShowTypeFrame(2);
      fill(txtChemT2Data, chemicals::kType2Fields);
      break;
    case 3:
      ShowTypeFrame(3);
      fill(txtChemT3Data, chemicals::kType3Fields);
      break;
    default:
      fields_.HideTypeFrames();
      break;
  }
  // Only exactly 1E+11 is ticked after a reload; the change handling ticked
  // every value from 1E+11 up, and setting a tick raises no click.
  if (!picked) {
    for (int i = 1; i <= 7; ++i)
      chkHL[i]->SetValue(Val(txtHL[i]->text().toStdString()) == chemicals::kNegligibleHalfLife ? 1 : 0);
  }
}

// Only a pick from the open list changes the record shown: it reads the
// picked entry's own record. A record that no longer bears the name (the
// table changed behind the list) makes the list be read again and the first
// record of that exact name be shown. Nothing that could not be read is shown.
void ChemicalEditor::cbochemname_Click(int index) {
  EntryOf(cbochemname).SetNormal();
  const QString name = cbochemname->currentText();
  if (name.isEmpty() || index < 0 || index >= listRows_.size()) return;
  SetBusyPointer();
  const chemicals::NameSearch read = ReadPicked(index, name);
  if (read.Found) {
    SetNameText(name);
    ShowRecord(*read.Found, RecordDisplay::Picked);
    RecordPreviousValues();
    SetNormalPointer();
    return;
  }
  SetNormalPointer();
  SetNameText(nameOnShow_);
  if (read.Failed()) {
    ReportDatabaseFault(kDatabaseTitle,
                        QStringLiteral("The chemical \"%1\" could not be read from the Chemical Database.").arg(name),
                        read.Failure, kValuesKept);
  } else {
    ShowMessage(QStringLiteral("The chemical \"%1\" is no longer in the Chemical Database; the list of "
                                       "stored chemicals was read again.\r\n\r\n")
                                .arg(name) +
                            kValuesKept,
                        messages::StyleExclamation, kDatabaseTitle);
  }
}

chemicals::NameSearch ChemicalEditor::ReadPicked(int index, const QString& name) {
  const std::string& file = app_.State.Sim.DBName;
  auto record = chemicals::ReadRecord(dBKestrin, file, listRows_[index]);
  if (record && chemicals::NameOf(*record) == name) return {std::move(record), QString()};
  const auto names = chemicals::ReadNames(dBKestrin, file);
  if (!names) return {std::nullopt, dBKestrin.Error()};
  FillNameList(*names);
  const auto row = FirstRowNamed(*names, name, Qt::CaseSensitive);
  if (!row) return {};
  record = dBKestrin.ReadRecord(*row);
  if (!record) return {std::nullopt, dBKestrin.Error()};
  return {std::move(record), QString()};
}

void ChemicalEditor::cmdCPOK_Click() {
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

void ChemicalEditor::AssignVar() {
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

void ChemicalEditor::cdmCPCanc_Click() {
  app_.State.Sim.RestorePrev = True;
  PrevValuesChem();
  app_.State.Sim.DBAction.clear();
  RecordPreviousValues();
  reject();
  if (app_.Main != nullptr && app_.Main->StepIconVisible(2)) app_.Main->FocusButton(MainButton::Environment);
}

void ChemicalEditor::cmdCPHelp_Click() {
  cmdCPOK->setFocus();
  ShowHelp(QStringLiteral("CHEMPROP"), lblTitle, this);
}

void ChemicalEditor::cmdNewChem_Click() {
  lblTitle->SetGrey();
  NewChemicalDialog dialog(app_, *this);
  RunModal(dialog);
}

// The checks of OK and Save: the first fault is reported on its field and
// ends the check with ErrFlag set.
void ChemicalEditor::CheckFields() {
  SimulationState& s = app_.State;
  const int style = messages::StyleExclamation;

  // Without a type no partitioning data are shown, and none could be handed
  // over or stored.
  if (CurrentType() == 0) {
    ShowMessage(messages::MsgNoType, style, messages::TitleNoType);
    cmdNewChem->setFocus();
    s.Sim.ErrFlag = True;
    return;
  }

  if (cbochemname->currentText().isEmpty()) {
    ShowFieldError(s, EntryOf(cbochemname), messages::TitleIncomplete, messages::MsgIncomplete, style, false);
    return;
  }

  ChemicalChecks(s, fields_, ChemicalChecks::Rules::Editor).Run(CurrentType());
}

void ChemicalEditor::cmdSave_Click() {
  SimState& sim = app_.State.Sim;
  sim.ErrFlag = False;
  SetBusyPointer();
  CheckFields();
  if (sim.ErrFlag == False) {
    sim.DBAction.clear();
    const chemicals::NameSearch search = Search_DB();
    if (search.Failed()) {
      SetNormalPointer();
      ReportDatabaseFault(kDatabaseTitle,
                          QStringLiteral("The chemical \"%1\" could not be saved.").arg(cbochemname->currentText()),
                          search.Failure, kNothingWritten);
    } else if (search.Found) {
      CompareFields(*search.Found);
      if (sim.RecMatches == True) {
        SetNormalPointer();
        ShowMessage(messages::MsgChemExists, messages::StyleExclamation,
                            messages::TitleCannotSaveChem);
        sim.DBAction.clear();
      } else {
        sim.DBAction = "SAVE";
        lblTitle->SetGrey();
        SetNormalPointer();
        ChemicalSaveConflictDialog dialog(app_, *this, *search.Found);
        RunModal(dialog);
      }
    } else {
      sim.DBAction = "ADD";
      lblTitle->SetGrey();
      SetNormalPointer();
      ChemicalConfirmDialog dialog(app_, *this, std::nullopt);
      RunModal(dialog);
    }
  }
  SetNormalPointer();
}

// Without a chemical type nothing is shown: there is nothing to delete.
void ChemicalEditor::cmdDBDel_Click() {
  SimState& sim = app_.State.Sim;
  sim.DBAction.clear();
  if (CurrentType() == 0) {
    ShowMessage(messages::MsgNoType, messages::StyleExclamation, messages::TitleNoType);
    return;
  }
  const chemicals::NameSearch search = Search_DB();
  if (search.Failed()) {
    ReportDatabaseFault(kDatabaseTitle,
                        QStringLiteral("The chemical \"%1\" could not be deleted.").arg(cbochemname->currentText()),
                        search.Failure, kNothingWritten);
    return;
  }
  if (search.Found) {
    CompareFields(*search.Found);
    sim.DBAction = sim.RecMatches == True ? "DELETE_DB" : "DELETE_SIM";
  } else {
    sim.DBAction = "DELETE_SIM";
  }
  lblTitle->SetGrey();
  ChemicalConfirmDialog dialog(app_, *this, search.Found);
  RunModal(dialog);
}

// The stored record of the editor's name, letter case ignored, the record on
// show and then the name as typed coming first (RowForName). A
// table that cannot be read gives no answer, only its reason.
chemicals::NameSearch ChemicalEditor::Search_DB() {
  SimState& sim = app_.State.Sim;
  sim.NameFound = False;
  SetBusyPointer();
  chemicals::NameSearch search =
      chemicals::SearchName(dBKestrin, sim.DBName, cbochemname->currentText(), shownRow_);
  if (search.Found) sim.NameFound = True;
  SetNormalPointer();
  return search;
}

// Whether every compared value of the editor equals the stored record's, as
// numbers. A stored field without a value equals only an empty box, so that a
// value typed into it counts as a change; an editor text whose number does
// not fit a double differs.
void ChemicalEditor::CompareFields(const StoredRecord& stored) {
  SimState& sim = app_.State.Sim;
  sim.RecMatches = True;
  SetBusyPointer();
  auto differs = [&stored](const QString& field, const QString& text) {
    const auto value = chemicals::StoredNumber(stored.Field(field));
    if (!value) return !text.isEmpty();
    const auto shown = LeadingNumber(text.toStdString());
    return !shown || *shown != *value;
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
  switch (CurrentType()) {
    case 1: typeDiffers = anyDiffers(chemicals::kType1Fields, txtChemT1Data); break;
    case 2: typeDiffers = anyDiffers(chemicals::kType2Fields, txtChemT2Data); break;
    case 3: typeDiffers = anyDiffers(chemicals::kType3Fields, txtChemT3Data); break;
    default: break;
  }
  if (typeDiffers) sim.RecMatches = False;
  SetNormalPointer();
}

void ChemicalEditor::RecordPreviousValues() {
  for (int i = 1; i <= 7; ++i) PrevHL[i] = chkHL[i]->Value() == 1 ? QString() : txtHL[i]->text();
}

// A tick keeps the text it replaces, whatever its value, for the untick.
void ChemicalEditor::chkHL_Click(int i) {
  if (chkHL[i]->Value() == 1) {
    PrevHL[i] = txtHL[i]->text();
    SetBoxText(txtHL[i], chemicals::NegligibleText());
    txtHL[i % 7 + 1]->setFocus();
  } else {
    SetBoxText(txtHL[i], PrevHL[i]);
  }
}

// The closed name list steps to another entry on Up, Down, PageUp, PageDown
// and on the wheel; each would show another record in place of what was
// typed. Alt+Down and F4 still open the list; Home and End move within the
// typed name.
bool ChemicalEditor::StepsThroughClosedList(QObject* watched, QEvent* event) const {
  if (watched != cbochemname && watched != cbochemname->lineEdit()) return false;
  if (cbochemname->view()->isVisible()) return false;
  if (event->type() == QEvent::Wheel) return true;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* keyEvent = static_cast<const QKeyEvent*>(event);
  if (keyEvent->modifiers() & Qt::AltModifier) return false;
  switch (keyEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

bool ChemicalEditor::eventFilter(QObject* watched, QEvent* event) {
  if (StepsThroughClosedList(watched, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && MoveFocusByKey(watched, key)) return true;
  } else if (event->type() == QEvent::FocusOut) {
    for (QLineEdit* box : txtChemT1Data) {
      if (watched == box) EntryOf(box).SetNormal();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Up and Down walk the fields in screen order: name, molar mass, data
// temperature, the current type's boxes, the half-lives, Save.
bool ChemicalEditor::MoveFocusByKey(QObject* field, int key) {
  return fields_.MoveFocusByKey(field, key, CurrentType(), *cbochemname, *cmdSave, *this);
}

void ChemicalEditor::PrevValuesChem() {
  auto& prev = app_.Prev.Chem;
  auto store = [&] {
    prev.ChemName = cbochemname->currentText().toStdString();
    prev.Row = shownRow_;
    prev.ChemType = StoredNumber(Label4->text());
    prev.MW = StoredNumber(Text1->text());
    prev.PropertyTemp = StoredNumber(Text2->text());
    for (int i = 1; i <= 7; ++i) {
      prev.HL[i] = StoredNumber(txtHL[i]->text());
      prev.HLCheck[i] = chkHL[i]->Value();
    }
    if (prev.ChemType == 1.0f)
      for (int k = 0; k < 4; ++k) prev.ChemT1Data[k] = StoredNumber(txtChemT1Data[k]->text());
    else if (prev.ChemType == 2.0f)
      for (int k = 0; k < 6; ++k) prev.ChemT2Data[k] = StoredNumber(txtChemT2Data[k]->text());
    else if (prev.ChemType == 3.0f)
      for (int k = 0; k < 6; ++k) prev.ChemT3Data[k] = StoredNumber(txtChemT3Data[k]->text());
  };
  auto restore = [&] {
    SetBusyPointer();
    shownRow_ = prev.Row;
    SetNameText(QString::fromStdString(prev.ChemName));
    Label4->setText(RestoredText(prev.ChemType));
    SetBoxText(Text1, RestoredText(prev.MW));
    SetBoxText(Text2, RestoredText(prev.PropertyTemp));
    for (int i = 1; i <= 7; ++i) {
      chkHL[i]->SetValue(static_cast<std::uint8_t>(prev.HLCheck[i]));
      SetBoxText(txtHL[i], RestoredText(prev.HL[i]));
    }
    if (prev.ChemType == 1.0f) {
      ShowTypeFrame(1);
      for (int k = 0; k < 4; ++k) SetBoxText(txtChemT1Data[k], RestoredText(prev.ChemT1Data[k]));
    } else if (prev.ChemType == 2.0f) {
      ShowTypeFrame(2);
      for (int k = 0; k < 6; ++k) SetBoxText(txtChemT2Data[k], RestoredText(prev.ChemT2Data[k]));
    } else if (prev.ChemType == 3.0f) {
      ShowTypeFrame(3);
      for (int k = 0; k < 6; ++k) SetBoxText(txtChemT3Data[k], RestoredText(prev.ChemT3Data[k]));
    } else {
      fields_.HideTypeFrames();
    }
    SetNormalPointer();
  };
  SimState& sim = app_.State.Sim;
  if (sim.RecordPrev == True) {
    store();
    sim.RecordPrev = False;
  } else if (sim.RestorePrev == True) {
    restore();
    sim.RestorePrev = False;
    sim.ErrFlag = False;
  }
}

bool ChemicalEditor::Reload(std::optional<RowId> rowToShow, const std::function<void()>& beforeShowing) {
  const auto names = chemicals::ReadNames(dBKestrin, app_.State.Sim.DBName);
  if (!names) {
    listStale_ = true;
    return false;
  }
  const bool stillStored = rowToShow && std::any_of(names->cbegin(), names->cend(), [&](const StoredName& name) {
                             return name.Row == *rowToShow;
                           });
  std::optional<RowId> row = stillStored ? rowToShow : std::nullopt;
  if (!row && !names->isEmpty()) row = names->first().Row;
  std::optional<StoredRecord> record;
  if (row) {
    record = dBKestrin.ReadRecord(*row);
    if (!record) {
      listStale_ = true;
      return false;
    }
  }
  listStale_ = false;
  if (beforeShowing) beforeShowing();

  FillNameList(*names);
  if (record) {
    SetNameText(chemicals::NameOf(*record).value_or(QString()));
    ShowRecord(*record, RecordDisplay::Reloaded);
  } else {
    // An empty table: the boxes keep their texts, the ticks follow them.
    SetNameText(QString());
    shownRow_.reset();
    for (int i = 1; i <= 7; ++i)
      chkHL[i]->SetValue(Val(txtHL[i]->text().toStdString()) == chemicals::kNegligibleHalfLife ? 1 : 0);
  }
  return true;
}

}  // namespace kestrin

namespace kestrin {

void ChemicalEditor::StoreSnapshot() {
  app_.State.Sim.RecordPrev = True;
  PrevValuesChem();
}

}  // namespace kestrin
