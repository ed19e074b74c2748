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
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalSaveConflictDialog.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/DatabaseFaults.h"
#include "chemical/NegligibleCheckBox.h"
#include "chemical/NewChemicalDialog.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SnapshotValues.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/BoxText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/NameList.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

QString DegreeCelsius(const WindowContext& app) {
  return QString::fromStdString(app.State.Texts.DegreeSign) + QStringLiteral("C)");
}

}  // namespace

ChemicalEditor::ChemicalEditor(WindowContext& app, QWidget* parent)
    : QDialog(parent),
      app_(app),
      database_(DataConnection::UniqueName(QStringLiteral("ChemicalEditor"))),
      fields_(ChemicalFields::Variant::Editor, app.State.Texts) {
  setObjectName(QStringLiteral("ChemicalEditor"));
  app_.State.Sim.ErrFlag = False;
  BuildControls();
  ApplyDialogChrome(*this,
                    {.WidthTwips = 9030, .HeightTwips = 6585, .DefaultButton = okButton_, .Cancel = [this] {
                       OnCancelClicked();
                     }});
  {
    const BusyPointer busy;
    if (!LoadTable(true)) SetNameText(QString());
    StoreSnapshot();
  }
  KeepUntickTexts();
}

void ChemicalEditor::BuildControls() {
  titleBand_ = new TitleBand(QStringLiteral("Chemical Properties"), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*titleBand_, -15, 0, 9045, 255);

  chemicalNameLabel_ = MakeLabel(QStringLiteral("Chemical Name"), this, 315, 345);
  chemicalNameLabel_->setObjectName(QStringLiteral("chemicalNameLabel"));
  chemicalNameLabel_->setFont(DialogFont(true));
  chemicalNameLabel_->adjustSize();

  chemicalNameCombo_ = new QComboBox(this);
  chemicalNameCombo_->setObjectName(QStringLiteral("chemicalNameCombo"));
  chemicalNameCombo_->setEditable(true);
  // A typed name stands as typed: no completion, no insertion, and Enter
  // does not pick a list entry that matches it.
  chemicalNameCombo_->setCompleter(nullptr);
  chemicalNameCombo_->setInsertPolicy(QComboBox::NoInsert);
  chemicalNameCombo_->setDuplicatesEnabled(true);
  // The form's first text, which the load replaces before the editor shows.
  chemicalNameCombo_->setEditText(QStringLiteral("cbochemname"));
  PlaceTwips(*chemicalNameCombo_, 1800, 360, 3255, 315);
  new EntryField(*chemicalNameCombo_);
  connect(chemicalNameCombo_, &QComboBox::activated, this, &ChemicalEditor::OnChemicalPicked);
  connect(chemicalNameCombo_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { nameOnShow_ = text; });
  // Keys and the wheel that step through the closed list are stopped here.
  chemicalNameCombo_->installEventFilter(this);
  chemicalNameCombo_->lineEdit()->installEventFilter(this);

  newChemicalButton_ = AddButton(*this, QStringLiteral("newChemicalButton"), QStringLiteral("&New Chemical"),
                                 7320, 360, 1455, kButtonHeight, false);
  connect(newChemicalButton_, &QPushButton::clicked, this, &ChemicalEditor::OnNewChemicalClicked);

  propertiesGroup_ = new QGroupBox(this);
  propertiesGroup_->setObjectName(QStringLiteral("propertiesGroup"));
  PlaceTwips(*propertiesGroup_, 240, 840, 4215, 1695);
  chemicalTypePromptLabel_ = MakeLabel(QStringLiteral("Chemical Type"), propertiesGroup_, 360, 255);
  chemicalTypePromptLabel_->setObjectName(QStringLiteral("chemicalTypePromptLabel"));
  chemicalTypeLabel_ = MakeLabel(QStringLiteral("5"), propertiesGroup_, 2565, 240, 600);
  chemicalTypeLabel_->setObjectName(QStringLiteral("chemicalTypeLabel"));
  fields_.BuildPropertyRows(*propertiesGroup_);
  fields_.BuildGroups(*this);
  for (int i = 1; i <= 7; ++i) {
    connect(fields_.NegligibleChecks()[i], &NegligibleCheckBox::Clicked, this,
            [this, i] { OnNegligibleClicked(i); });
  }

  databaseGroup_ = new QGroupBox(QStringLiteral("Database Operations"), this);
  databaseGroup_->setObjectName(QStringLiteral("databaseGroup"));
  PlaceTwips(*databaseGroup_, 4680, 4800, 4080, 1050);
  saveButton_ = AddButton(*databaseGroup_, QStringLiteral("saveButton"), QStringLiteral("&Save"), 840, 405,
                          1095, kButtonHeight, false);
  deleteButton_ = AddButton(*databaseGroup_, QStringLiteral("deleteButton"), QStringLiteral("&Delete"), 2160,
                            405, 1095, kButtonHeight, false);
  connect(saveButton_, &QPushButton::clicked, this, &ChemicalEditor::OnSaveClicked);
  connect(deleteButton_, &QPushButton::clicked, this, &ChemicalEditor::OnDeleteClicked);

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 5040, 6000, 1095,
                        kButtonHeight, true);
  cancelButton_ = AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 6360, 6000,
                            1095, kButtonHeight, true);
  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 7635, 6000, 1095,
                          kButtonHeight, true);
  connect(okButton_, &QPushButton::clicked, this, &ChemicalEditor::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &ChemicalEditor::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &ChemicalEditor::OnHelpClicked);

  // The arrow keys walk the entry fields; the type-1 edits also lose a fault
  // highlight when they lose the focus.
  for (QLineEdit* edit : {fields_.MolarMassEdit(), fields_.TemperatureEdit()}) edit->installEventFilter(this);
  for (QLineEdit* edit : fields_.TypeOneEdits()) edit->installEventFilter(this);
  for (QLineEdit* edit : fields_.TypeTwoEdits()) edit->installEventFilter(this);
  for (QLineEdit* edit : fields_.TypeThreeEdits()) edit->installEventFilter(this);
  for (int i = 1; i <= 7; ++i) fields_.HalfLifeEdits()[i]->installEventFilter(this);
}

int ChemicalEditor::ShownType() const {
  const QString caption = chemicalTypeLabel_->text();
  if (caption == QLatin1String("1")) return 1;
  if (caption == QLatin1String("2")) return 2;
  if (caption == QLatin1String("3")) return 3;
  return 0;
}

void ChemicalEditor::ShowTypeGroup(int type) { fields_.ShowTypeGroup(type); }

// Each entry of the list remembers its record's row; the name box keeps its text.
void ChemicalEditor::FillNameList(const QList<StoredName>& names) {
  const QString nameText = chemicalNameCombo_->currentText();
  listRows_ = kestrin::FillNameList(*chemicalNameCombo_, names);
  ShowStartOfText(*chemicalNameCombo_, nameText);
}

void ChemicalEditor::SetNameText(const QString& name) {
  ShowStartOfText(*chemicalNameCombo_, name);
  nameOnShow_ = name;
}

// Reads the names and, when asked, the first record, and only then fills the
// list and shows that record. A table that cannot be read gives the one
// message of a missing or unreadable database; the editor keeps what it
// shows, and a chemical can still be typed.
bool ChemicalEditor::LoadTable(bool showFirstRecord) {
  const auto names = chemicals::ReadNames(database_, app_.State.Sim.DBName);
  std::optional<StoredRecord> first;
  if (names && showFirstRecord && !names->isEmpty()) first = database_.ReadRecord(names->first().Row);
  if (!names || (showFirstRecord && !names->isEmpty() && !first)) {
    listStale_ = true;
    SetNormalPointer();
    ShowMessage(
        database_.Error() + QStringLiteral("\r\n\r\nThe list of stored chemicals stays empty. A chemical "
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
  const BusyPointer busy;
  const bool nothingShown = ShownType() == 0;
  if (LoadTable(nothingShown) && nothingShown) {
    StoreSnapshot();
    KeepUntickTexts();
  }
}

// Shows a stored record whole: a field that holds no value shows as an empty
// box (which OK then reports), and a record of no known type hides every
// type group, so that nothing of another record stands under its name. Each
// value shows in a form that fits its box and reads as the stored number.
void ChemicalEditor::ShowRecord(const StoredRecord& record, RecordDisplay display) {
  using chemicals::StoredText;
  const bool picked = display == RecordDisplay::Picked;
  auto text = [&record](const QString& field) { return StoredText(record.Field(field)).value_or(QString()); };
  const auto& halfLifeEdits = fields_.HalfLifeEdits();
  const auto& negligibleChecks = fields_.NegligibleChecks();
  shownRow_ = record.Row;

  chemicalTypeLabel_->setText(text(QStringLiteral("Type")));
  ShowNumberText(*fields_.MolarMassEdit(), text(QStringLiteral("MW")));
  if (picked) fields_.TemperatureLabel()->setText(QStringLiteral("Data Temperature (") + DegreeCelsius(app_));
  ShowNumberText(*fields_.TemperatureEdit(), text(QStringLiteral("PropertyTemp")));

  for (int i = 1; i <= 7; ++i) {
    const auto stored = record.Field(chemicals::kHalfLifeFields[i]);
    if (picked && chemicals::StoredNumber(stored) == chemicals::kNegligibleHalfLife) {
      negligibleChecks[i]->SetValue(1);
      ShowNumberText(*halfLifeEdits[i], chemicals::NegligibleText());
    } else {
      ShowNumberText(*halfLifeEdits[i], StoredText(stored).value_or(QString()));
      if (picked) negligibleChecks[i]->SetValue(0);
    }
  }

  auto fill = [&text](const auto& edits, const auto& fields) {
    for (std::size_t k = 0; k < edits.size(); ++k) ShowNumberText(*edits[k], text(fields[k]));
  };
  switch (ShownType()) {
    case 1:
      ShowTypeGroup(1);
      if (picked) {
        const auto& labels = fields_.TypeOneLabels();
        labels[0]->setText(QStringLiteral("Water Solubility (g/m") +
                           QString::fromStdString(app_.State.Texts.SuperscriptThree) + QStringLiteral(")"));
        labels[3]->setText(QStringLiteral("Melting Point  (") + DegreeCelsius(app_));
      }
      fill(fields_.TypeOneEdits(), chemicals::kType1Fields);
      break;
    case 2:
      ShowTypeGroup(2);
      fill(fields_.TypeTwoEdits(), chemicals::kType2Fields);
      break;
    case 3:
      ShowTypeGroup(3);
      fill(fields_.TypeThreeEdits(), chemicals::kType3Fields);
      break;
    default:
      fields_.HideTypeGroups();
      break;
  }
  // Only exactly 1E+11 is ticked after a reload; the change handling ticked
  // every value from 1E+11 up, and setting a tick raises no click.
  if (!picked) {
    for (int i = 1; i <= 7; ++i)
      negligibleChecks[i]->SetValue(
          Val(halfLifeEdits[i]->text().toStdString()) == chemicals::kNegligibleHalfLife ? 1 : 0);
  }
}

// The texts the New Chemical dialog hands back go into the editor as typed
// there; the editor's own change handling runs on each. Only the chosen
// type's edits are written; the other types' keep their texts.
void ChemicalEditor::ShowTypedChemical(const ChemicalTexts& typed) {
  SetNameText(typed.Name);
  shownRow_.reset();
  chemicalTypeLabel_->setText(typed.Type);
  SetEditText(fields_.MolarMassEdit(), typed.MolarMass);
  SetEditText(fields_.TemperatureEdit(), typed.Temperature);
  const int type = ShownType();
  ShowTypeGroup(type);
  if (type == 1)
    for (int k = 0; k < 4; ++k) SetEditText(fields_.TypeOneEdits()[k], typed.TypeOne[k]);
  else if (type == 2)
    for (int k = 0; k < 6; ++k) SetEditText(fields_.TypeTwoEdits()[k], typed.TypeTwo[k]);
  else
    for (int k = 0; k < 6; ++k) SetEditText(fields_.TypeThreeEdits()[k], typed.TypeThree[k]);
  for (int i = 1; i <= 7; ++i) {
    SetEditText(fields_.HalfLifeEdits()[i], typed.HalfLives[i]);
    fields_.NegligibleChecks()[i]->SetValue(typed.Negligible[i] ? 1 : 0);
  }
}

// What the editor shows, as its confirmation dialog previews and writes it.
ChemicalTexts ChemicalEditor::ShownTexts() const {
  ChemicalTexts texts;
  texts.Name = chemicalNameCombo_->currentText();
  texts.Type = chemicalTypeLabel_->text();
  texts.MolarMass = fields_.MolarMassEdit()->text();
  texts.Temperature = fields_.TemperatureEdit()->text();
  for (int k = 0; k < 4; ++k) texts.TypeOne[k] = fields_.TypeOneEdits()[k]->text();
  for (int k = 0; k < 6; ++k) {
    texts.TypeTwo[k] = fields_.TypeTwoEdits()[k]->text();
    texts.TypeThree[k] = fields_.TypeThreeEdits()[k]->text();
  }
  for (int i = 1; i <= 7; ++i) {
    texts.HalfLives[i] = fields_.HalfLifeEdits()[i]->text();
    texts.Negligible[i] = fields_.NegligibleChecks()[i]->Value() == 1;
  }
  return texts;
}

// Only a pick from the open list changes the record shown: it reads the
// picked entry's own record. A record that no longer bears the name (the
// table changed behind the list) makes the list be read again and the first
// record of that exact name be shown. Nothing that could not be read is shown.
void ChemicalEditor::OnChemicalPicked(int index) {
  EntryOf(chemicalNameCombo_).SetNormal();
  const QString name = chemicalNameCombo_->currentText();
  if (name.isEmpty() || index < 0 || index >= listRows_.size()) return;
  chemicals::NameSearch read;
  {
    const BusyPointer busy;
    read = ReadPicked(index, name);
    if (read.Found) {
      SetNameText(name);
      ShowRecord(*read.Found, RecordDisplay::Picked);
      KeepUntickTexts();
      return;
    }
  }
  SetNameText(nameOnShow_);
  if (read.Failed()) {
    ReportDatabaseFault(
        kDatabaseTitle,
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
  auto record = chemicals::ReadRecord(database_, file, listRows_[index]);
  if (record && chemicals::NameOf(*record) == name) return {std::move(record), QString()};
  const auto names = chemicals::ReadNames(database_, file);
  if (!names) return {std::nullopt, database_.Error()};
  FillNameList(*names);
  const auto row = FirstRowNamed(*names, name, Qt::CaseSensitive);
  if (!row) return {};
  record = database_.ReadRecord(*row);
  if (!record) return {std::nullopt, database_.Error()};
  return {std::move(record), QString()};
}

void ChemicalEditor::OnOkClicked() {
  app_.State.Sim.ErrFlag = False;
  {
    const BusyPointer busy;
    if (CheckFields()) {
      accept();
      HandOverChemical();
      if (app_.Steps != nullptr) app_.Steps->ChemicalAccepted();
    }
  }
  KeepUntickTexts();
}

void ChemicalEditor::HandOverChemical() {
  auto number = [](const QLineEdit* edit) { return Val(edit->text().toStdString()); };
  const auto& typeOne = fields_.TypeOneEdits();
  const auto& typeTwo = fields_.TypeTwoEdits();
  const auto& typeThree = fields_.TypeThreeEdits();
  ChemicalInput chemical;
  chemical.Name = chemicalNameCombo_->currentText().toStdString();
  chemical.MW = number(fields_.MolarMassEdit());
  chemical.PropertyTemp = number(fields_.TemperatureEdit());
  chemical.ChemType = Val(chemicalTypeLabel_->text().toStdString());
  for (int i = 1; i <= 7; ++i) chemical.HL[i] = number(fields_.HalfLifeEdits()[i]);
  switch (ShownType()) {
    case 1:
      chemical.S = number(typeOne[0]);
      chemical.VP = number(typeOne[1]);
      chemical.LogKow = number(typeOne[2]);
      chemical.MP = number(typeOne[3]);
      break;
    case 2:
      chemical.Kaw = number(typeTwo[0]);
      chemical.Ksoil_wat = number(typeTwo[1]);
      chemical.Ksed_wat = number(typeTwo[2]);
      chemical.Kpart_wat = number(typeTwo[3]);
      chemical.BCF_Fish = number(typeTwo[4]);
      chemical.Kaer_wat = number(typeTwo[5]);
      break;
    case 3:
      chemical.KWat_air = number(typeThree[0]);
      chemical.Ksoil_air = number(typeThree[1]);
      chemical.Ksed_air = number(typeThree[2]);
      chemical.Kpart_air = number(typeThree[3]);
      chemical.KFish_air = number(typeThree[4]);
      chemical.Kaer_air = number(typeThree[5]);
      break;
    default:
      break;
  }
  model::AcceptChemical(app_.State, chemical);
}

void ChemicalEditor::OnCancelClicked() {
  RestoreSnapshot();
  KeepUntickTexts();
  reject();
  if (app_.Steps != nullptr && app_.Steps->StepIconVisible(2))
    app_.Steps->FocusButton(MainButton::Environment);
}

void ChemicalEditor::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("CHEMPROP"), titleBand_, this);
}

// A chemical typed in the dialog replaces what the editor shows; the message
// that it is not stored yet comes once the editor shows it.
void ChemicalEditor::OnNewChemicalClicked() {
  titleBand_->SetGrey();
  NewChemicalDialog dialog(app_, this);
  RunModal(dialog);
  titleBand_->SetNormal();
  const std::optional<ChemicalTexts> typed = dialog.Typed();
  if (!typed) return;
  {
    const BusyPointer busy;
    ShowTypedChemical(*typed);
  }
  ShowMessage(messages::MsgAddChemPermanently, messages::StyleInformation, messages::TitleSaveToDB);
}

// The checks of OK and Save: the first fault is reported on its field, sets
// ErrFlag and ends the check. True when every field passed.
bool ChemicalEditor::CheckFields() {
  SimulationState& s = app_.State;
  const int style = messages::StyleExclamation;

  // Without a type no partitioning data are shown, and none could be handed
  // over or stored.
  if (ShownType() == 0) {
    ShowMessage(messages::MsgNoType, style, messages::TitleNoType);
    newChemicalButton_->setFocus();
    s.Sim.ErrFlag = True;
    return false;
  }

  if (chemicalNameCombo_->currentText().isEmpty()) {
    ShowFieldError(s, EntryOf(chemicalNameCombo_), messages::TitleIncomplete, messages::MsgIncomplete, style,
                   false);
    return false;
  }

  return ChemicalChecks(s, fields_, ChemicalChecks::Rules::Editor).Run(ShownType());
}

// The pointer is busy while Save works and normal wherever it shows a
// message or opens a dialog.
void ChemicalEditor::OnSaveClicked() {
  app_.State.Sim.ErrFlag = False;
  const BusyPointer busy;
  if (CheckFields()) SaveShownChemical();
}

// A name not stored is added; a stored one with other values goes to the
// save-conflict dialog, whose choice (change the stored record, or add under
// a new name) the confirmation dialog then carries out; a stored one with the
// same values is refused.
void ChemicalEditor::SaveShownChemical() {
  const chemicals::NameSearch search = SearchShownName();
  if (search.Failed()) {
    SetNormalPointer();
    ReportDatabaseFault(
        kDatabaseTitle,
        QStringLiteral("The chemical \"%1\" could not be saved.").arg(chemicalNameCombo_->currentText()),
        search.Failure, kNothingWritten);
    return;
  }
  if (!search.Found) {
    titleBand_->SetGrey();
    SetNormalPointer();
    Confirm(DatabaseRequest::Add, ShownTexts(), std::nullopt);
    return;
  }
  if (MatchesStored(*search.Found)) {
    SetNormalPointer();
    ShowMessage(messages::MsgChemExists, messages::StyleExclamation, messages::TitleCannotSaveChem);
    return;
  }
  titleBand_->SetGrey();
  SetNormalPointer();
  ChemicalSaveConflictDialog conflict(app_, database_, chemicalNameCombo_->currentText(), this);
  RunModal(conflict);
  const std::optional<SaveChoice> choice = conflict.Choice();
  if (!choice) {
    titleBand_->SetNormal();
    return;
  }
  ChemicalTexts values = ShownTexts();
  if (choice->Request == DatabaseRequest::Rename) values.Name = choice->NewName;
  Confirm(choice->Request, values,
          choice->Request == DatabaseRequest::Change ? search.Found : std::optional<StoredRecord>());
}

// Without a chemical type nothing is shown: there is nothing to delete. A
// stored record equal to what is shown is deleted from the table; otherwise
// the chemical only leaves the simulation and the stored values come back.
void ChemicalEditor::OnDeleteClicked() {
  if (ShownType() == 0) {
    ShowMessage(messages::MsgNoType, messages::StyleExclamation, messages::TitleNoType);
    return;
  }
  const chemicals::NameSearch search = SearchShownName();
  if (search.Failed()) {
    ReportDatabaseFault(
        kDatabaseTitle,
        QStringLiteral("The chemical \"%1\" could not be deleted.").arg(chemicalNameCombo_->currentText()),
        search.Failure, kNothingWritten);
    return;
  }
  const DatabaseRequest request = search.Found && MatchesStored(*search.Found)
                                      ? DatabaseRequest::DeleteFromDatabase
                                      : DatabaseRequest::DeleteFromSimulation;
  titleBand_->SetGrey();
  Confirm(request, ShownTexts(), search.Found);
}

// The confirmation of a request, and what the editor shows after it: a
// request carried out reloads the editor; a cancelled or failed one leaves
// it as it is.
void ChemicalEditor::Confirm(DatabaseRequest request, const ChemicalTexts& values,
                             std::optional<StoredRecord> stored) {
  ChemicalConfirmDialog dialog(app_, request, values, std::move(stored), database_, this);
  RunModal(dialog);
  if (const std::optional<ConfirmedRequest> done = dialog.Confirmed()) {
    const BusyPointer busy;
    ReloadAfter(*done);
  }
  titleBand_->SetNormal();
}

// After a deletion from the simulation the message that the stored values
// come back is shown only once they could be read; a reload that fails is
// reported, and the editor keeps its list and values.
void ChemicalEditor::ReloadAfter(const ConfirmedRequest& done) {
  const bool fromSimulation = done.Request == DatabaseRequest::DeleteFromSimulation;
  std::function<void()> announce;
  if (fromSimulation) {
    announce = [] {
      SetNormalPointer();
      ShowMessage(QStringLiteral("The original values for this chemical will now be displayed."),
                  messages::StyleExclamation, QStringLiteral("Changes Reversed"));
      SetBusyPointer();
    };
  }
  if (Reload(done.RowToShow, announce)) return;
  SetNormalPointer();
  if (fromSimulation) {
    ReportDatabaseFault(kDatabaseTitle,
                        QStringLiteral("The stored values of the chemical \"%1\" could not be read from the "
                                       "Chemical Database.")
                            .arg(done.Name),
                        database_.Error(), kValuesKept);
    return;
  }
  ReportDatabaseFault(
      kDatabaseTitle,
      QStringLiteral("The chemical \"%1\" was %2 the Chemical Database, but the list of stored "
                     "chemicals could not be read again.")
          .arg(done.Name, done.Operation),
      database_.Error(), kValuesKept);
}

// The stored record of the editor's name, letter case ignored, the record on
// show and then the name as typed coming first (RowForName). A
// table that cannot be read gives no answer, only its reason.
chemicals::NameSearch ChemicalEditor::SearchShownName() {
  const BusyPointer busy;
  return chemicals::SearchName(database_, app_.State.Sim.DBName, chemicalNameCombo_->currentText(),
                               shownRow_);
}

// Whether every compared value of the editor equals the stored record's, as
// numbers. A stored field without a value equals only an empty box, so that a
// value typed into it counts as a change; an editor text whose number does
// not fit a double differs.
bool ChemicalEditor::MatchesStored(const StoredRecord& stored) {
  const BusyPointer busy;
  auto differs = [&stored](const QString& field, const QString& text) {
    const auto value = chemicals::StoredNumber(stored.Field(field));
    if (!value) return !text.isEmpty();
    const auto shown = LeadingNumber(text.toStdString());
    return !shown || *shown != *value;
  };
  auto anyDiffers = [&](const auto& fields, const auto& edits) {
    for (std::size_t k = 0; k < edits.size(); ++k) {
      if (differs(fields[k], edits[k]->text())) return true;
    }
    return false;
  };

  std::vector<std::pair<QString, QString>> common = {
      {QStringLiteral("Type"), chemicalTypeLabel_->text()},
      {QStringLiteral("MW"), fields_.MolarMassEdit()->text()},
      {QStringLiteral("PropertyTemp"), fields_.TemperatureEdit()->text()}};
  for (int i = 1; i <= 7; ++i)
    common.emplace_back(chemicals::kHalfLifeFields[i], fields_.HalfLifeEdits()[i]->text());
  bool matches = true;
  for (const auto& [field, text] : common) {
    if (differs(field, text)) {
      matches = false;
      break;
    }
  }
  bool typeDiffers = false;
  switch (ShownType()) {
    case 1:
      typeDiffers = anyDiffers(chemicals::kType1Fields, fields_.TypeOneEdits());
      break;
    case 2:
      typeDiffers = anyDiffers(chemicals::kType2Fields, fields_.TypeTwoEdits());
      break;
    case 3:
      typeDiffers = anyDiffers(chemicals::kType3Fields, fields_.TypeThreeEdits());
      break;
    default:
      break;
  }
  return matches && !typeDiffers;
}

// The texts that unticking writes back are the half-lives on show, empty
// where a box is ticked.
void ChemicalEditor::KeepUntickTexts() {
  for (int i = 1; i <= 7; ++i) {
    fields_.SetUntickText(
        i, fields_.NegligibleChecks()[i]->Value() == 1 ? QString() : fields_.HalfLifeEdits()[i]->text());
  }
}

// A tick keeps the text it replaces, whatever its value, for the untick,
// which writes it back as it was.
void ChemicalEditor::OnNegligibleClicked(int i) {
  QLineEdit* edit = fields_.HalfLifeEdits()[i];
  if (fields_.NegligibleChecks()[i]->Value() == 1) {
    fields_.SetUntickText(i, edit->text());
    ShowNumberText(*edit, chemicals::NegligibleText());
    fields_.HalfLifeEdits()[i % 7 + 1]->setFocus();
  } else {
    SetEditText(edit, fields_.UntickText(i));
  }
}

// The closed name list steps to another entry on Up, Down, PageUp, PageDown
// and on the wheel; each would show another record in place of what was
// typed. Alt+Down and F4 still open the list; Home and End move within the
// typed name.
bool ChemicalEditor::StepsThroughClosedList(QObject* watched, QEvent* event) const {
  if (watched != chemicalNameCombo_ && watched != chemicalNameCombo_->lineEdit()) return false;
  if (chemicalNameCombo_->view()->isVisible()) return false;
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
    for (QLineEdit* edit : fields_.TypeOneEdits()) {
      if (watched == edit) EntryOf(edit).SetNormal();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Up and Down walk the fields in screen order: name, molar mass, data
// temperature, the current type's edits, the half-lives, Save.
bool ChemicalEditor::MoveFocusByKey(QObject* field, int key) {
  return fields_.MoveFocusByKey(field, key, ShownType(), *chemicalNameCombo_, *saveButton_, *this);
}

void ChemicalEditor::StoreSnapshot() {
  ChemicalSnapshot& snapshot = app_.Snapshots.Chemical;
  snapshot.Name = chemicalNameCombo_->currentText().toStdString();
  snapshot.Row = shownRow_;
  snapshot.Type = StoredNumber(chemicalTypeLabel_->text());
  snapshot.MolarMass = StoredNumber(fields_.MolarMassEdit()->text());
  snapshot.Temperature = StoredNumber(fields_.TemperatureEdit()->text());
  for (int i = 1; i <= 7; ++i) {
    snapshot.HalfLives[i] = StoredNumber(fields_.HalfLifeEdits()[i]->text());
    snapshot.NegligibleTicks[i] = fields_.NegligibleChecks()[i]->Value();
  }
  if (snapshot.Type == 1.0f)
    for (int k = 0; k < 4; ++k) snapshot.TypeOne[k] = StoredNumber(fields_.TypeOneEdits()[k]->text());
  else if (snapshot.Type == 2.0f)
    for (int k = 0; k < 6; ++k) snapshot.TypeTwo[k] = StoredNumber(fields_.TypeTwoEdits()[k]->text());
  else if (snapshot.Type == 3.0f)
    for (int k = 0; k < 6; ++k) snapshot.TypeThree[k] = StoredNumber(fields_.TypeThreeEdits()[k]->text());
}

void ChemicalEditor::RestoreSnapshot() {
  const ChemicalSnapshot& snapshot = app_.Snapshots.Chemical;
  {
    const BusyPointer busy;
    shownRow_ = snapshot.Row;
    SetNameText(QString::fromStdString(snapshot.Name));
    chemicalTypeLabel_->setText(RestoredText(snapshot.Type));
    ShowNumberText(*fields_.MolarMassEdit(), RestoredText(snapshot.MolarMass));
    ShowNumberText(*fields_.TemperatureEdit(), RestoredText(snapshot.Temperature));
    for (int i = 1; i <= 7; ++i) {
      fields_.NegligibleChecks()[i]->SetValue(static_cast<std::uint8_t>(snapshot.NegligibleTicks[i]));
      ShowNumberText(*fields_.HalfLifeEdits()[i], RestoredText(snapshot.HalfLives[i]));
    }
    if (snapshot.Type == 1.0f) {
      ShowTypeGroup(1);
      for (int k = 0; k < 4; ++k)
        ShowNumberText(*fields_.TypeOneEdits()[k], RestoredText(snapshot.TypeOne[k]));
    } else if (snapshot.Type == 2.0f) {
      ShowTypeGroup(2);
      for (int k = 0; k < 6; ++k)
        ShowNumberText(*fields_.TypeTwoEdits()[k], RestoredText(snapshot.TypeTwo[k]));
    } else if (snapshot.Type == 3.0f) {
      ShowTypeGroup(3);
      for (int k = 0; k < 6; ++k)
        ShowNumberText(*fields_.TypeThreeEdits()[k], RestoredText(snapshot.TypeThree[k]));
    } else {
      fields_.HideTypeGroups();
    }
  }
  app_.State.Sim.ErrFlag = False;
}

bool ChemicalEditor::Reload(std::optional<RowId> rowToShow, const std::function<void()>& beforeShowing) {
  const auto names = chemicals::ReadNames(database_, app_.State.Sim.DBName);
  if (!names) {
    listStale_ = true;
    return false;
  }
  const bool stillStored =
      rowToShow && std::any_of(names->cbegin(), names->cend(),
                               [&](const StoredName& name) { return name.Row == *rowToShow; });
  std::optional<RowId> row = stillStored ? rowToShow : std::nullopt;
  if (!row && !names->isEmpty()) row = names->first().Row;
  std::optional<StoredRecord> record;
  if (row) {
    record = database_.ReadRecord(*row);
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
    // An empty table: the edits keep their texts, the ticks follow them.
    SetNameText(QString());
    shownRow_.reset();
    for (int i = 1; i <= 7; ++i) {
      fields_.NegligibleChecks()[i]->SetValue(
          Val(fields_.HalfLifeEdits()[i]->text().toStdString()) == chemicals::kNegligibleHalfLife ? 1 : 0);
    }
  }
  return true;
}

}  // namespace kestrin
