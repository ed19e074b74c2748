#include "chemical/ChemicalEditor.h"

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
#include "chemical/ChemicalRecord.h"
#include "chemical/NegligibleCheckBox.h"
#include "chemical/NegligibleTicks.h"
#include "chemical/NewChemicalDialog.h"
#include "common/DatabaseFaults.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "model/HandOver.h"
#include "platform/BoxText.h"
#include "platform/Controls.h"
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

// The gaps, in twips, that stay as they are when a group grows by a row of
// fields: what lies below it moves down by as much, the buttons at least
// kGapAboveButtons under the database group.
constexpr int kGapBelowPropertiesGroup = 105;
constexpr int kGapAboveDatabaseGroup = 120;
constexpr int kGapAboveButtons = 150;
constexpr int kMarginBelowButtons = 210;

RecordEditorWords<ChemicalDraft> ChemicalWords() {
  return {
      .Title = kChemicalDatabaseTitle,
      .ListStaysEmpty = QStringLiteral("\r\n\r\nThe list of stored chemicals stays empty. A chemical can "
                                       "still be typed with \"New Chemical\"."),
      .NamesNotReadAgain = QString(),
      .PickUnreadable = QStringLiteral("The chemical \"%1\" could not be read from the Chemical Database."),
      .PickGone = QStringLiteral("The chemical \"%1\" is no longer in the Chemical Database; the list of "
                                 "stored chemicals was read again.\r\n\r\n") +
                  kValuesKept,
      .PickOutcome = kValuesKept,
      .SaveUnsearchable = QStringLiteral("The chemical \"%1\" could not be saved."),
      .DeleteUnsearchable = QStringLiteral("The chemical \"%1\" could not be deleted."),
      .SearchOutcome = kNothingWritten,
      .SaveShownGone = QStringLiteral("The chemical \"%1\" could not be saved."),
      .DeleteShownGone = QStringLiteral("The chemical \"%1\" could not be deleted."),
      .DeleteShownChanged = QStringLiteral("The chemical \"%1\" could not be deleted."),
      .WriteFailed = QStringLiteral("The chemical \"%1\" could not be %2 the Chemical Database."),
      .WriteOutcome = kNothingWritten,
      .WrittenDespiteError = QStringLiteral("The chemical \"%1\" was %2 the Chemical Database, but the disk "
                                            "reported an error as the write ended."),
      .WrittenOutcome = QStringLiteral("The request has been carried out; it need not be made again."),
      .OriginalValuesShown = QStringLiteral("The original values for this chemical will now be displayed."),
      .OriginalValuesUnreadable = QStringLiteral("The stored values of the chemical \"%1\" could not be read "
                                                 "from the Chemical Database."),
      .ReloadFailed = QStringLiteral("The chemical \"%1\" was %2 the Chemical Database, but the list of "
                                     "stored chemicals could not be read again."),
      .ReloadOutcome = kValuesKept,
      .RequestTitle = &ConfirmationTitle,
      // The messages name the chemical as the editor shows it.
      .RequestName = [](const ChemicalRequest& request) { return request.Values.Name; },
  };
}

}  // namespace

ChemicalEditor::ChemicalEditor(WindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      flow_(
          DataConnection::UniqueName(QStringLiteral("ChemicalEditor")),
          [&context] { return QString::fromStdString(context.DatabasePath); }, context.CheckRecord, *this,
          ChemicalWords()),
      fields_(ChemicalFields::Variant::Editor, context.State.Texts, draft_) {
  setObjectName(QStringLiteral("ChemicalEditor"));
  context_.CheckRecord.Clear();
  const int heightTwips = BuildControls();
  ApplyDialogChrome(
      *this, {.WidthTwips = 9030, .HeightTwips = heightTwips, .DefaultButton = okButton_, .Cancel = [this] {
                OnCancelClicked();
              }});
  {
    const BusyPointer busy;
    if (!flow_.Load(LoadedRecord::First)) ShowName(QString());
    StoreSnapshot();
  }
  fields_.KeepUntickTexts();
}

// The groups follow from their rows: the type groups stand below the
// properties group, the database group below the half-lives, and the
// buttons below both columns. Gives the editor's height in twips.
int ChemicalEditor::BuildControls() {
  titleBand_ = AddTitleBand(*this, QStringLiteral("Chemical Properties"), -15, 0, 9045);

  chemicalNameLabel_ = AddLabel(*this, QStringLiteral("chemicalNameLabel"), QStringLiteral("Chemical Name"),
                                315, 345, kFitText, {.Font = LabelFont::DialogBold});

  chemicalNameCombo_ = new QComboBox(this);
  flow_.SetNameBox(*chemicalNameCombo_);
  chemicalNameCombo_->setObjectName(QStringLiteral("chemicalNameCombo"));
  SetUpNameBox(*chemicalNameCombo_);
  connect(chemicalNameCombo_, &QComboBox::editTextChanged, this,
          [this] { draft_.Name = NameInBox(*chemicalNameCombo_); });
  // The form's first text, which the load replaces before the editor shows.
  chemicalNameCombo_->setEditText(QStringLiteral("cbochemname"));
  PlaceTwips(*chemicalNameCombo_, 1800, 360, 3255, 315);
  new EntryField(*chemicalNameCombo_);
  connect(chemicalNameCombo_, &QComboBox::activated, this, &ChemicalEditor::OnChemicalPicked);
  connect(chemicalNameCombo_->lineEdit(), &QLineEdit::textEdited, this, [this] { flow_.SelectShownEntry(); });

  newChemicalButton_ = AddButton(*this, QStringLiteral("newChemicalButton"), QStringLiteral("&New Chemical"),
                                 7320, 360, 1455, {.Font = ButtonFont::Dialog});
  connect(newChemicalButton_, &QPushButton::clicked, this, &ChemicalEditor::OnNewChemicalClicked);

  constexpr int kPropertiesTop = 840;
  const int propertiesHeight = fields_.PropertiesGroupHeight();
  // The group has no font of its own: its labels that are sized to their
  // texts are measured in the editor's font as it is while it is built.
  propertiesGroup_ = AddFrame(*this, QStringLiteral("propertiesGroup"), QString(), 240, kPropertiesTop, 4215,
                              propertiesHeight, {.Font = FrameFont::Inherited});
  chemicalTypePromptLabel_ =
      AddLabel(*propertiesGroup_, QStringLiteral("chemicalTypePromptLabel"), QStringLiteral("Chemical Type"),
               360, 255, kFitText, {.Font = LabelFont::Inherited});
  chemicalTypeLabel_ = AddLabel(*propertiesGroup_, QStringLiteral("chemicalTypeLabel"), typeCaption_, 2565,
                                240, 600, {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
  fields_.BuildPropertyRows(*propertiesGroup_);
  fields_.BuildGroups(*this, kPropertiesTop + propertiesHeight + kGapBelowPropertiesGroup);
  for (int medium = 1; medium <= kHalfLifeCount; ++medium) {
    connect(fields_.NegligibleCheck(medium), &NegligibleCheckBox::clicked, this,
            [this, medium] { OnNegligibleClicked(medium); });
  }

  const int databaseTop = fields_.HalfLifeGroupBottom() + kGapAboveDatabaseGroup;
  constexpr int kDatabaseHeight = 1050;
  databaseGroup_ = AddFrame(*this, QStringLiteral("databaseGroup"), QStringLiteral("Database Operations"),
                            4680, databaseTop, 4080, kDatabaseHeight, {.Font = FrameFont::Dialog});
  saveButton_ = AddButton(*databaseGroup_, QStringLiteral("saveButton"), QStringLiteral("&Save"), 840, 405,
                          1095, {.Font = ButtonFont::Dialog});
  deleteButton_ = AddButton(*databaseGroup_, QStringLiteral("deleteButton"), QStringLiteral("&Delete"), 2160,
                            405, 1095, {.Font = ButtonFont::Dialog});
  connect(saveButton_, &QPushButton::clicked, this, &ChemicalEditor::OnSaveClicked);
  connect(deleteButton_, &QPushButton::clicked, this, &ChemicalEditor::OnDeleteClicked);

  // The buttons end level with the lowest type group, and below the
  // database group.
  const int buttonsTop =
      std::max(fields_.TypeGroupsBottom() - kButtonHeight, databaseTop + kDatabaseHeight + kGapAboveButtons);
  const DialogButtons buttons =
      AddDialogButtons(*this, {.Lefts = {5040, 6360, 7635}, .Top = buttonsTop, .Width = 1095});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(okButton_, &QPushButton::clicked, this, &ChemicalEditor::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &ChemicalEditor::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &ChemicalEditor::OnHelpClicked);

  // The arrow keys walk the entry fields; the type-1 edits also lose a fault
  // highlight when they lose the focus.
  for (QLineEdit* edit : fields_.EditsInBoxOrder()) edit->installEventFilter(this);
  return buttonsTop + kButtonHeight + kMarginBelowButtons;
}

void ChemicalEditor::ShowName(const QString& name) {
  ShowNameInBox(*chemicalNameCombo_, name);
  draft_.Name = name;
}

void ChemicalEditor::ShowType(ChemicalType type) {
  draft_.Type = type;
  ShowTypeCaption(chemicals::TypeCaption(type));
}

void ChemicalEditor::ShowTypeCaption(const QString& caption) {
  typeCaption_ = caption;
  chemicalTypeLabel_->setText(caption);
}

void ChemicalEditor::ShowTypeGroup(ChemicalType type) {
  if (type == ChemicalType::None)
    fields_.HideTypeGroups();
  else
    fields_.ShowTypeGroup(type);
}

// An editor whose list could not be read reads it again when it opens; if it
// shows no chemical yet, the opening is the load it missed.
void ChemicalEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  if (opened_ && flow_.List().IsStale()) LoadAgainOnOpening();
  opened_ = true;
}

void ChemicalEditor::LoadAgainOnOpening() {
  const BusyPointer busy;
  const bool nothingShown = draft_.Type == ChemicalType::None;
  if (flow_.Load(nothingShown ? LoadedRecord::First : LoadedRecord::None) && nothingShown) {
    StoreSnapshot();
    fields_.KeepUntickTexts();
  }
}

// Shows a stored record whole: a field that holds no value shows as an empty
// box (which OK then reports), and a record of no known type hides every
// type group, so that nothing of another record stands under its name. The
// boxes of the other types keep their texts. A picked record's half-lives
// are what unticking its boxes writes back.
void ChemicalEditor::ShowRecord(const StoredRecord& record, RecordDisplay display) {
  const bool picked = display == RecordDisplay::Picked;
  const ChemicalDraft stored = chemicals::DraftOf(record);
  ShowType(stored.Type);
  if (picked) fields_.WriteCaptions(stored.Type);
  ShowTypeGroup(stored.Type);

  // A pick shows a stored 1E+11 as a tick writes it, ticked; every other
  // half-life unticked. After a reload only exactly 1E+11 is ticked, although
  // the change handling ticked every value from 1E+11 up.
  decltype(ChemicalDraft::Negligible) ticks{};
  for (const ChemicalFieldEntry& column : kChemicalFields) {
    if (!UsedBy(column, stored.Type)) continue;
    QString text = stored.Text(column.Id);
    if (column.InRow == ChemicalRow::HalfLives) {
      ticks[column.Slot] = picked ? NegligibleTicks::TicksAsStored(chemicals::StoredValueNumber(
                                        record.Field(QLatin1String(column.Column))))
                                  : NegligibleTicks::TicksAsStored(text);
      if (picked && ticks[column.Slot]) text = NegligibleTicks::Text();
    }
    fields_.ShowText(column.Id, text);
  }
  for (const ChemicalField field : FieldsOfRow(ChemicalRow::HalfLives)) {
    const int medium = FieldEntry(field).Slot;
    fields_.ShowTick(medium, ticks[medium]);
  }
  if (picked) fields_.KeepUntickTexts();
}

// After the reload of an empty table the ticks follow the texts kept.
void ChemicalEditor::ShowNoRecord() {
  for (const ChemicalField field : FieldsOfRow(ChemicalRow::HalfLives)) {
    fields_.ShowTick(FieldEntry(field).Slot, NegligibleTicks::TicksAsStored(draft_.Text(field)));
  }
}

// The chemical the New Chemical dialog hands back goes into the editor as if
// typed there; the editor's own change handling runs on each box. Only the
// chosen type's boxes are written; the other types' keep their texts.
void ChemicalEditor::ShowTypedChemical(const ChemicalDraft& typed) {
  ShowName(typed.Name);
  flow_.MarkTyped();
  ShowType(typed.Type);
  ShowTypeGroup(typed.Type);
  for (const ChemicalFieldEntry& column : kChemicalFields) {
    if (UsedBy(column, typed.Type)) fields_.ShowText(column.Id, typed.Text(column.Id));
  }
  for (const ChemicalField field : FieldsOfRow(ChemicalRow::HalfLives)) {
    const int medium = FieldEntry(field).Slot;
    fields_.ShowTick(medium, typed.Negligible[medium]);
  }
  flow_.SelectShownEntry();
}

void ChemicalEditor::OnChemicalPicked(int index) {
  EntryOf(chemicalNameCombo_).SetNormal();
  flow_.Pick(index);
}

void ChemicalEditor::OnOkClicked() {
  context_.CheckRecord.Clear();
  {
    const BusyPointer busy;
    if (CheckFields()) HandOverChemical();
  }
  fields_.KeepUntickTexts();
}

// The checks passed leave every field the type uses a number; a draft they
// let through otherwise keeps the window open rather than hand the model a
// number the box does not hold.
void ChemicalEditor::HandOverChemical() {
  const std::optional<ChemicalInput> input = chemicals::InputOf(draft_);
  if (!input) {
    ShowMessage(messages::MsgIncomplete, messages::StyleExclamation, messages::TitleIncomplete);
    return;
  }
  accept();
  model::AcceptChemical(context_.State, *input);
  if (context_.Steps != nullptr) context_.Steps->ChemicalAccepted();
}

void ChemicalEditor::OnCancelClicked() {
  RestoreSnapshot();
  fields_.KeepUntickTexts();
  reject();
  if (context_.Steps != nullptr && context_.Steps->StepIconVisible(InputStep::Chemical))
    context_.Steps->FocusButton(MainButton::Environment);
}

void ChemicalEditor::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("CHEMPROP"), titleBand_, this);
}

// A chemical typed in the dialog replaces what the editor shows; the message
// that it is not stored yet comes once the editor shows it.
void ChemicalEditor::OnNewChemicalClicked() {
  titleBand_->SetGrey();
  NewChemicalDialog dialog(context_, this);
  RunModal(dialog);
  titleBand_->SetNormal();
  const std::optional<ChemicalDraft> typed = dialog.Typed();
  if (!typed) return;
  {
    const BusyPointer busy;
    ShowTypedChemical(*typed);
  }
  ShowMessage(messages::MsgAddChemPermanently, messages::StyleInformation, messages::TitleSaveToDB);
}

// The checks of OK and Save: the first fault is reported on its field, is
// recorded as the editor's and ends the check. True when every field passed.
bool ChemicalEditor::CheckFields() {
  const int style = messages::StyleExclamation;

  // Without a type no partitioning data are shown, and none could be handed
  // over or stored.
  if (draft_.Type == ChemicalType::None) {
    ShowMessage(messages::MsgNoType, style, messages::TitleNoType);
    newChemicalButton_->setFocus();
    context_.CheckRecord.ReportFault();
    return false;
  }

  if (draft_.Name.isEmpty()) {
    ShowFieldError(EntryOf(chemicalNameCombo_), messages::TitleIncomplete, messages::MsgIncomplete, style,
                   FaultText::Kept);
    context_.CheckRecord.ReportFault();
    return false;
  }

  if (ChemicalChecks(fields_, ChemicalChecks::Dialog::Editor).Run(draft_.Type)) return true;
  context_.CheckRecord.ReportFault();
  return false;
}

// The pointer is busy while Save works and normal wherever it shows a
// message or opens a dialog.
void ChemicalEditor::OnSaveClicked() {
  context_.CheckRecord.Clear();
  const BusyPointer busy;
  if (CheckFields()) SaveShownChemical();
}

// A name not stored is added; a stored one with other values goes to the
// save-conflict dialog, whose choice (change the stored record, or add under
// a new name) the confirmation dialog then confirms; a stored one with the
// same values is refused.
void ChemicalEditor::SaveShownChemical() {
  const std::optional<ShownInTable> found = flow_.FindShown(draft_, SearchFor::Saving);
  if (!found) return;
  if (!found->Stored) {
    titleBand_->SetGrey();
    Confirm({DatabaseRequest::Add, draft_, std::nullopt});
    return;
  }
  if (found->HoldsShown) {
    ShowMessage(messages::MsgChemExists, messages::StyleExclamation, messages::TitleCannotSaveChem);
    return;
  }
  titleBand_->SetGrey();
  SaveConflictDialog conflict(flow_.Store(), draft_.Name, this);
  RunModal(conflict);
  const std::optional<SaveChoice> choice = conflict.Choice();
  if (!choice) {
    titleBand_->SetNormal();
    return;
  }
  Confirm(flow_.ChosenRequest(*choice, draft_, *found->Stored));
}

// Without a chemical type nothing is shown: there is nothing to delete. A
// stored record equal to what is shown is deleted from the table; otherwise
// the chemical only leaves the simulation and the stored values come back.
void ChemicalEditor::OnDeleteClicked() {
  if (draft_.Type == ChemicalType::None) {
    ShowMessage(messages::MsgNoType, messages::StyleExclamation, messages::TitleNoType);
    return;
  }
  const std::optional<ShownInTable> found = flow_.FindShown(draft_, SearchFor::Deleting);
  if (!found) return;
  titleBand_->SetGrey();
  Confirm({found->HoldsShown ? DatabaseRequest::DeleteFromDatabase : DatabaseRequest::DeleteFromSimulation,
           draft_, found->Stored});
}

// The confirmation of a request; a confirmed one is carried out, a cancelled
// one leaves the editor as it is.
void ChemicalEditor::Confirm(ChemicalRequest request) {
  ChemicalConfirmDialog dialog(context_, request, flow_.Store(), this);
  RunModal(dialog);
  if (dialog.Confirmed()) flow_.CarryOut(request);
  titleBand_->SetNormal();
}

// A tick moves the focus to the next half-life; an untick leaves it on the
// box.
void ChemicalEditor::OnNegligibleClicked(int medium) {
  fields_.ShowText(chemicals::HalfLifeField(medium), fields_.ClickedText(medium));
  if (draft_.Negligible[medium]) fields_.NextHalfLifeEdit(medium)->setFocus();
}

bool ChemicalEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && MoveFocusByKey(watched, key)) return true;
  } else if (event->type() == QEvent::FocusOut) {
    for (const ChemicalField field : FieldsOfRow(ChemicalRow::TypeOne)) {
      if (watched == fields_.Edit(field)) EntryOf(fields_.Edit(field)).SetNormal();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Up and Down walk the fields in screen order: name, molar mass, data
// temperature, the current type's edits, the half-lives, Save.
bool ChemicalEditor::MoveFocusByKey(QObject* field, int key) {
  return fields_.MoveFocusByKey(field, key, draft_.Type, *chemicalNameCombo_, *saveButton_, *this);
}

void ChemicalEditor::StoreSnapshot() {
  context_.Snapshots.Chemical = {{draft_, flow_.ShownRecord()}, typeCaption_};
}

void ChemicalEditor::RestoreSnapshot() {
  const ChemicalSnapshot& snapshot = context_.Snapshots.Chemical;
  flow_.Restore(snapshot);
  ShowTypeCaption(snapshot.TypeCaption);
}

// The ticks are set before the texts: a half-life whose text changes ticks
// itself anew, as typing it would. A snapshot of no type leaves the type
// groups and their boxes as they are.
void ChemicalEditor::ShowRestored(const ChemicalDraft& restored) {
  draft_.Type = restored.Type;
  for (const ChemicalField field : FieldsOfRow(ChemicalRow::HalfLives)) {
    const int medium = FieldEntry(field).Slot;
    fields_.ShowTick(medium, restored.Negligible[medium]);
  }
  for (const ChemicalFieldEntry& column : kChemicalFields) {
    if (UsedBy(column, restored.Type)) fields_.ShowText(column.Id, restored.Text(column.Id));
  }
  if (restored.Type != ChemicalType::None) fields_.ShowTypeGroup(restored.Type);
}

}  // namespace kestrin
