/*
 * Runs the dialog in which one environment is picked, typed, saved, deleted or handed to the
 * model. Signals from the name box and the property boxes write their texts into draft_, ShowDraft
 * writes it back out, and the buttons act on that draft. flow_ does the table side, and checks_
 * judges the boxes. Save and Delete turn the draft into a request, which Confirm puts to the user
 * and then passes to flow_. OK compares, checks and hands the numbers to context_.State, while
 * Cancel goes back to the snapshot in context_.
 */
#include "environment/EnvironmentEditor.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

#include "common/DatabaseFaults.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentFocusChain.h"
#include "environment/EnvironmentLayout.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentTabs.h"
#include "environment/NewEnvironmentDialog.h"
#include "model/Compartments.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/BoxText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/NameList.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

using environmentlayout::Utf8;
using environments::ComparedWithStoredOnOk;
using environments::DraftOf;
using environments::HoldsShownValues;
using environments::InputOf;
using environments::IsReservedEnvironment;

namespace {

// In the write messages %2 stands directly before "the Environment Database", in a sentence of
// failure and in one of success, so its filling must be a participle with its preposition, as
// "added to" would be. The title and name come from the functions the confirmation also declares,
// which keeps the headings of both alike.
RecordEditorWords<EnvironmentDraft> EnvironmentWords() {
  return {
      .Title = kEnvironmentDatabaseTitle,
      .ListStaysEmpty = QStringLiteral("\r\n\r\nThe list of stored environments stays empty. An environment "
                                       "can still be typed with \"New Environment\"."),
      .NamesNotReadAgain = QStringLiteral("The list of stored environments could not be read."),
      .PickUnreadable = QStringLiteral("The environment \"%1\" could not be shown."),
      .PickGone = QStringLiteral("The environment \"%1\" is no longer in the Environment Database."),
      .PickOutcome = QString(),
      .SaveUnsearchable =
          QStringLiteral("The environment \"%1\" could not be saved: the Environment Database "
                         "could not be searched. Nothing has been written."),
      .DeleteUnsearchable = QStringLiteral("The environment \"%1\" could not be deleted: the Environment "
                                           "Database could not be searched. Nothing has been deleted."),
      .SearchOutcome = QString(),
      .SaveShownGone = QStringLiteral("The environment \"%1\" could not be saved; nothing has been written."),
      .DeleteShownGone =
          QStringLiteral("The environment \"%1\" could not be deleted; nothing has been deleted."),
      .DeleteShownChanged =
          QStringLiteral("The environment \"%1\" could not be deleted; nothing has been deleted."),
      .WriteFailed = QStringLiteral("The environment \"%1\" could not be %2 the Environment Database."),
      .WriteOutcome = QString(),
      .WrittenDespiteError =
          QStringLiteral("The environment \"%1\" was %2 the Environment Database, but the disk reported "
                         "an error as the write ended; the request need not be made again."),
      .WrittenOutcome = QString(),
      .OriginalValuesShown =
          QStringLiteral("The original values for this environment will now be displayed."),
      .OriginalValuesUnreadable =
          QStringLiteral("The original values for the environment \"%1\" could not be "
                         "read; the values shown are kept."),
      .ReloadFailed =
          QStringLiteral("The request has been carried out, but the Environment Database could not "
                         "be read again; the list and the values shown are kept."),
      .ReloadOutcome = QString(),
      .RequestTitle = &RequestTitle,
      .RequestName = &RequestName,
  };
}

// A focus that leaves because another window came up, or a popup opened,
// is not the user leaving the box.
bool UserLeftBox(const QEvent* event) {
  // The cast is valid for focus events alone; eventFilter therefore tests for FocusOut before it
  // calls this.
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

// The database path goes to flow_ as a function, so it is read from the context when asked for and
// not fixed here. flow_ also receives this dialog before any widget exists; the first load
// therefore waits for LoadWindow, at the end of the constructor.
EnvironmentEditor::EnvironmentEditor(WindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      flow_(
          DataConnection::UniqueName(QStringLiteral("EnvironmentEditor")),
          [this] { return Utf8(context_.DatabasePath); }, context.CheckRecord, *this, EnvironmentWords()) {
  setObjectName(QStringLiteral("EnvironmentEditor"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("Environmental Properties"), 0, 0, 8880);

  AddLabel(*this, QStringLiteral("environmentNameLabel"), QStringLiteral("Environment Name"), 240, 405, 1560,
           {.Font = LabelFont::DialogBold});

  environmentNameCombo_ = new QComboBox(this);
  flow_.SetNameBox(*environmentNameCombo_);
  environmentNameCombo_->setObjectName(QStringLiteral("environmentNameCombo"));
  environmentNameCombo_->setFont(DialogFont());
  SetUpNameBox(*environmentNameCombo_);
  environmentNameCombo_->setMaxVisibleItems(12);
  PlaceTwips(*environmentNameCombo_, 1890, 360, 3435, 315);
  nameField_ = new EntryField(*environmentNameCombo_);
  // activated comes from a choice by the user, not from an index set by code, so selecting the
  // shown entry from here does not count as a pick.
  connect(environmentNameCombo_, &QComboBox::activated, this, &EnvironmentEditor::OnEnvironmentPicked);
  // editTextChanged also fires when code sets the text, which keeps the draft's name equal to the
  // box however the name got there.
  connect(environmentNameCombo_, &QComboBox::editTextChanged, this,
          [this] { draft_[EnvironmentField::Name] = NameInBox(*environmentNameCombo_); });
  // textEdited fires for the user's typing alone. ShowDraft and ShowName set the text themselves
  // and then call SelectShownEntry on their own.
  connect(environmentNameCombo_->lineEdit(), &QLineEdit::textEdited, this,
          [this] { flow_.SelectShownEntry(); });

  newEnvironmentButton_ =
      AddButton(*this, QStringLiteral("newEnvironmentButton"), QStringLiteral("&New Environment"), 5520, 330,
                1695, {.Font = ButtonFont::Dialog});
  connect(newEnvironmentButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnNewEnvironmentClicked);

  propertyTabs_ = new EnvironmentTabs(EnvironmentTabs::Variant::Editor, this);
  PlaceTwips(*propertyTabs_, 90, 885, 8685, 4695);
  connect(propertyTabs_, &EnvironmentTabs::ValueChanged, this,
          [this](EnvironmentField field, const QString& text) { draft_[field] = text; });

  QGroupBox* databaseGroup = AddFrame(*this, QStringLiteral("databaseGroup"),
                                      QStringLiteral("Database Operations"), 90, 5610, 2775, 810);
  saveButton_ = AddButton(*databaseGroup, QStringLiteral("saveButton"), QStringLiteral("&Save"), 165, 330,
                          1095, {.Font = ButtonFont::Dialog});
  deleteButton_ = AddButton(*databaseGroup, QStringLiteral("deleteButton"), QStringLiteral("&Delete"), 1485,
                            330, 1095, {.Font = ButtonFont::Dialog});
  connect(saveButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnSaveClicked);
  connect(deleteButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnDeleteClicked);

  const DialogButtons buttons = AddDialogButtons(*this, {.Lefts = {5400, 6600, 7800}, .Top = 5880});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(okButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnHelpClicked);

  // The checks and the focus chain hold on to the tabs, the name box and OK, so they are made
  // after those; SetTabOrder in turn needs the chain.
  checks_ = std::make_unique<EnvironmentChecks>(*propertyTabs_, EnvironmentChecks::Dialog::Editor);
  focusChain_ = new EnvironmentFocusChain(*propertyTabs_, *environmentNameCombo_, *okButton_);
  // The name box is a combo box with a line edit inside, and the focus-out may arrive at either,
  // so both are watched.
  environmentNameCombo_->installEventFilter(this);
  if (environmentNameCombo_->lineEdit() != nullptr)
    environmentNameCombo_->lineEdit()->installEventFilter(this);
  for (const EnvironmentField area : FieldsOfRow(EnvironmentRow::Area))
    propertyTabs_->Edit(area)->installEventFilter(this);
  SetTabOrder();

  // Dismissing the window by the chrome's cancel runs the same handler as the Cancel button, so
  // the snapshot is restored that way too.
  ApplyDialogChrome(*this,
                    {.WidthTwips = 8880, .HeightTwips = 6495, .DefaultButton = okButton_, .Cancel = [this] {
                       OnCancelClicked();
                     }});
  // Loading fills the boxes and labels and then takes the snapshot, so it must follow the building
  // of all of them.
  LoadWindow();
  okButton_->setFocus();
}

// Defined here, where EnvironmentChecks is a complete type, as the pointer that owns the checks
// needs in order to delete them.
EnvironmentEditor::~EnvironmentEditor() = default;

// The Tab key follows the same path through the property boxes as the focus chain's downward
// steps, with the dialog's buttons before it and the database buttons after it.
void EnvironmentEditor::SetTabOrder() {
  std::vector<QWidget*> order = {okButton_, cancelButton_, helpButton_, newEnvironmentButton_,
                                 environmentNameCombo_};
  QWidget* current = environmentNameCombo_;
  // The walk starts below the name box and ends when the chain arrives at OK, which already heads
  // the list. The chain must lead there: one that circled among other boxes would keep this loop
  // running.
  for (QWidget* next = focusChain_->Target(environmentNameCombo_, StepDirection::Down); next != okButton_;
       next = focusChain_->Target(current, StepDirection::Down)) {
    order.push_back(next);
    current = next;
  }
  order.push_back(saveButton_);
  order.push_back(deleteButton_);
  // Qt links widgets in pairs, so the loop starts at the second one: OK to Cancel, then Cancel to
  // Help, and so on.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void EnvironmentEditor::LoadWindow() {
  const BusyPointer busy;
  const QString squared = Utf8(context_.State.Texts.SuperscriptTwo);
  propertyTabs_->DensitiesGroup()->setTitle(environmentlayout::FrameCaption(
      EnvironmentRow::Density, &environmentlayout::FrameCaptions::Editor, context_.State.Texts));
  propertyTabs_->AreaHeadingLabel()->setText(QStringLiteral("Area (m") + squared + QLatin1Char(')'));
  LoadTable();
  propertyTabs_->setCurrentIndex(kTabDimensions);
}

// The snapshot is taken after the load, so that Cancel leads back to the record just shown and not
// to what stood in the boxes before.
void EnvironmentEditor::LoadTable() {
  flow_.Load(LoadedRecord::First);
  StoreSnapshot();
}

void EnvironmentEditor::showEvent(QShowEvent* event) {
  // The editor stays loaded between openings: a table that could not be
  // read last time is read again, into an editor that shows nothing yet.
  if (shownBefore_ && flow_.List().IsStale()) {
    const BusyPointer busy;
    // With a name in the draft or a table row on show, the list is read again without asking for a
    // record, and the snapshot stays as it was; a full load would replace what the user has in the
    // boxes.
    if (draft_[EnvironmentField::Name].isEmpty() && !flow_.ShownRow())
      LoadTable();
    else
      flow_.Load(LoadedRecord::None);
  }
  shownBefore_ = true;
  QDialog::showEvent(event);
}

void EnvironmentEditor::ShowDraft() {
  ShowNameInBox(*environmentNameCombo_, draft_[EnvironmentField::Name]);
  flow_.SelectShownEntry();
  propertyTabs_->ShowValues(draft_);
}

// Renames what is shown and leaves the other values alone; OK uses it when the values no longer
// match the stored record of that name.
void EnvironmentEditor::ShowName(const QString& name) {
  draft_[EnvironmentField::Name] = name;
  ShowNameInBox(*environmentNameCombo_, name);
  flow_.SelectShownEntry();
}

void EnvironmentEditor::SetValue(EnvironmentField field, const QString& text) {
  draft_[field] = text;
  ShowStartOfText(*propertyTabs_->Edit(field), text);
}

void EnvironmentEditor::ShowRecord(const StoredRecord& record, RecordDisplay display) {
  // Each box takes its field's stored text, or none: nothing of the record
  // shown before stays under this one's name.
  draft_ = DraftOf(record);
  ShowDraft();
  // A reload stops here: the density note, the density labels and the state of Save and Delete
  // stay as they are, and callers such as OnSaveClicked update the buttons afterwards.
  if (display == RecordDisplay::Reloaded) return;
  EnvironmentTabs& t = *propertyTabs_;
  const QString air = Utf8(model::AirDensityLabel(context_.State));
  const QString water = Utf8(PlainSingle(kWaterDensity));
  t.NoteLabel()->setText(DensityNote(context_.State));
  for (QLabel* label : t.DensityLabels(OwnDensity::OfAir)) label->setText(air);
  for (QLabel* label : t.DensityLabels(OwnDensity::OfWater)) label->setText(water);
  ProtectReservedNames();
}

// Sets the buttons both ways, so that they come back once a reserved name gives way to another. It
// reads the draft, and has to run again after anything that may change the name.
void EnvironmentEditor::ProtectReservedNames() {
  const bool open = !IsReservedEnvironment(draft_[EnvironmentField::Name]);
  saveButton_->setEnabled(open);
  deleteButton_->setEnabled(open);
}

void EnvironmentEditor::SetAirDensityLabels() {
  const QString air = Utf8(model::AirDensityLabel(context_.State));
  for (QLabel* label : propertyTabs_->DensityLabels(OwnDensity::OfAir)) label->setText(air);
}

void EnvironmentEditor::OnEnvironmentPicked(int index) {
  // CheckName lets a refusal act on this field, so its normal look is brought back before another
  // record takes the refused name's place.
  nameField_->SetNormal();
  flow_.Pick(index);
}

// Without water there is no depth of water or sediment: both are set to "0" and locked. If the
// water area then goes from "0" to "5", the two boxes open again but still hold "0" until the user
// types. The test compares text, so it is exactly "0" that locks them.
void EnvironmentEditor::OnAreaEditLeft() {
  const bool noWater = draft_[EnvironmentField::WaterArea] == QStringLiteral("0");
  for (EnvironmentField depth : {EnvironmentField::WaterDepth, EnvironmentField::SedimentDepth}) {
    if (noWater) SetValue(depth, QStringLiteral("0"));
    propertyTabs_->Edit(depth)->setEnabled(!noWater);
  }
}

// Judges the name afresh at the click, since the buttons may still show the state of an earlier
// name. No message appears; the buttons turning disabled is the answer.
bool EnvironmentEditor::RefuseReservedName() {
  ProtectReservedNames();
  return IsReservedEnvironment(draft_[EnvironmentField::Name]);
}

// Returns true when the name may be used. RefuseNewName answers the opposite question, hence the
// negation, and a refusal is also recorded as a fault in the check record.
bool EnvironmentEditor::CheckName() {
  if (!RefuseNewName(draft_[EnvironmentField::Name], *nameField_, EnvironmentNameRefusals())) return true;
  context_.CheckRecord.ReportFault();
  return false;
}

void EnvironmentEditor::OnOkClicked() {
  const BusyPointer busy;
  // Faults of an earlier attempt are dropped first, so that the record speaks for this one.
  context_.CheckRecord.Clear();
  const QString name = draft_[EnvironmentField::Name];
  if (ComparedWithStoredOnOk(name)) {
    const SearchResult found = flow_.Store().Search(name, Qt::CaseSensitive, flow_.ShownRow());
    // An empty result means that the search itself failed, which differs from a search that found
    // no record. OK then stops with the window open, because it cannot tell whether the values
    // still belong to the name.
    if (!found) {
      context_.CheckRecord.ReportFault();
      ReportDatabaseFault(
          kEnvironmentDatabaseTitle,
          QStringLiteral("The environment \"%1\" could not be compared with its stored record.")
              .arg(NameInMessage(name)),
          found.Failure());
      return;
    }
    // A record that is gone or holds other values may not lend its name to the model: "Lake" with
    // an edited area goes on as "User defined - Lake". The test for a missing record must come
    // first, as the second one dereferences it.
    if (!*found || !HoldsShownValues(**found, draft_)) ShowName(QStringLiteral("User defined - ") + name);
  }
  // The name is checked after the possible renaming, so the rules apply to the longer name that
  // will be handed over. A refused name also skips the tab checks, and with them the writing of
  // the areas.
  if (!CheckName() || !CheckTabs()) return;
  HandOverEnvironment();
}

// The soil and sediment areas go into the state whenever the checks have
// run, passed or not, as the editor has always written them beside its
// checks; Compute derives them again. A fault is reported to the main
// window's steps.
bool EnvironmentEditor::CheckTabs() {
  const bool checked = checks_->CheckAllTabs();
  const DerivedAreas areas = checks_->ShownDerivedAreas();
  context_.State.EnvProp.Area[Compartment::Soil] = areas.Soil;
  context_.State.EnvProp.Area[Compartment::Sediment] = areas.Sediment;
  if (!checked) context_.CheckRecord.ReportFault();
  return checked;
}

// The checks passed leave every field a number; a draft they let through
// otherwise keeps the window open rather than hand the model a number the
// box does not hold.
void EnvironmentEditor::HandOverEnvironment() {
  const std::optional<EnvironmentInput> input = InputOf(draft_);
  if (!input) {
    ShowMessage(messages::MsgIncomplete, messages::StyleExclamation, messages::TitleIncomplete);
    return;
  }
  // The two densities do not come from the draft: air is taken as the state shows it and water is
  // a constant, the same sources that ShowRecord uses for its labels.
  model::AcceptEnvironment(context_.State, *input, model::ShownAirDensity(context_.State), kWaterDensity);
  // The dialog closes before the main window is told, so that the next step does not start behind
  // an open modal window. Steps may be null, in which case nothing follows.
  done(QDialog::Accepted);
  if (context_.Steps != nullptr) context_.Steps->EnvironmentAccepted();
}

void EnvironmentEditor::OnCancelClicked() {
  // The editor stays loaded after closing, so edits left in place would come up again at the next
  // opening.
  RestoreSnapshot();
  done(QDialog::Rejected);
  if (context_.Steps != nullptr && context_.Steps->StepIconVisible(InputStep::Environment))
    context_.Steps->FocusButton(MainButton::Emissions);
}

void EnvironmentEditor::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("ENVPROP"), titleBand_, this);
}

// The name and the tabs are checked before the table is searched. Then there are three cases: the
// same values are already stored, other values are stored under the name, or nothing is stored
// yet.
void EnvironmentEditor::OnSaveClicked() {
  if (RefuseReservedName()) return;
  const BusyPointer busy;
  context_.CheckRecord.Clear();
  if (!CheckName() || !CheckTabs()) return;
  const std::optional<ShownInTable> found = flow_.FindShown(draft_, SearchFor::Saving);
  // No result at all means that the search gave no answer, and the request ends. A result whose
  // Stored is empty is a real answer: the name is new to the table.
  if (!found) return;
  if (found->Stored) {
    if (found->HoldsShown) {
      ShowMessage(messages::MsgEnvExists, messages::StyleExclamation, messages::TitleCannotSaveEnv);
    } else {
      // The band turns grey while a further window is open. Confirm sets it back to normal on its
      // way out, so the branch without a choice, which skips Confirm, must do so itself.
      titleBand_->SetGrey();
      SaveConflictDialog conflict(flow_.Store(), draft_[EnvironmentField::Name], this);
      RunModal(conflict);
      if (const std::optional<SaveChoice>& choice = conflict.Choice())
        Confirm(flow_.ChosenRequest(*choice, draft_, *found->Stored));
      else
        titleBand_->SetNormal();
    }
  } else {
    titleBand_->SetGrey();
    Confirm({DatabaseRequest::Add, draft_, std::nullopt});
  }
  ProtectReservedNames();
}

// Unlike saving, this runs no checks on the name or the tabs, since the boxes' values are not
// going to be stored.
void EnvironmentEditor::OnDeleteClicked() {
  if (RefuseReservedName()) return;
  const std::optional<ShownInTable> found = flow_.FindShown(draft_, SearchFor::Deleting);
  if (!found) return;
  // A record whose numbers the boxes hold leaves the table; else only the
  // simulation drops the edits, and the stored values come back.
  const DatabaseRequest kind =
      found->HoldsShown ? DatabaseRequest::DeleteFromDatabase : DatabaseRequest::DeleteFromSimulation;
  titleBand_->SetGrey();
  Confirm({kind, draft_, found->Stored});
  ProtectReservedNames();
}

// The dialog merely records the user's answer; the write happens here, after it has closed. The
// focus moves last, once the band is normal again, and stays put if no fraction was refused.
void EnvironmentEditor::Confirm(const EnvironmentRequest& request) {
  EnvironmentConfirmDialog confirm(context_, request, this);
  RunModal(confirm);
  if (confirm.Confirmed()) flow_.CarryOut(request);
  titleBand_->SetNormal();
  FocusRefusedFraction(confirm.RefusedFraction());
}

void EnvironmentEditor::FocusRefusedFraction(const std::optional<EnvironmentField>& fraction) {
  if (!fraction) return;
  // The tab is brought to the front first, because a box on a hidden page cannot take the keyboard
  // focus at once.
  propertyTabs_->setCurrentIndex(kTabDimensions);
  propertyTabs_->Edit(*fraction)->setFocus(Qt::OtherFocusReason);
}

void EnvironmentEditor::OnNewEnvironmentClicked() {
  titleBand_->SetGrey();
  NewEnvironmentDialog newEnvironment(context_, this);
  RunModal(newEnvironment);
  titleBand_->SetNormal();
  // The dialog's OK left the pointer busy until the dialog goes.
  if (const auto& typed = newEnvironment.Typed()) {
    // flow_ learns that the values were typed before ShowDraft asks it to select the entry on
    // show. Nothing is written to the table here; the values live in the draft until the user
    // saves them.
    flow_.MarkTyped();
    draft_ = *typed;
    ShowDraft();
    ShowMessage(messages::MsgAddEnvPermanently, messages::StyleInformation, messages::TitleSaveToDB);
  }
  ProtectReservedNames();
}

// Besides the draft and the record it came from, the texts of the density labels are kept, as
// those labels are not filled from the draft.
void EnvironmentEditor::StoreSnapshot() {
  EnvironmentSnapshot& snapshot = context_.Snapshots.Environment;
  snapshot.Draft = draft_;
  snapshot.Shown = flow_.ShownRecord();
  snapshot.AirDensity = FirstDensityText(OwnDensity::OfAir);
  snapshot.WaterDensity = FirstDensityText(OwnDensity::OfWater);
}

QString EnvironmentEditor::FirstDensityText(OwnDensity value) const {
  const std::vector<QLabel*> labels = propertyTabs_->DensityLabels(value);
  // The tabs may have no label for a density; the empty text covers that case, since front() on an
  // empty vector is undefined.
  return labels.empty() ? QString() : labels.front()->text();
}

void EnvironmentEditor::RestoreSnapshot() {
  const EnvironmentSnapshot& snapshot = context_.Snapshots.Environment;
  flow_.Restore(snapshot);
  for (const auto& [value, text] : {std::pair{OwnDensity::OfAir, snapshot.AirDensity},
                                    std::pair{OwnDensity::OfWater, snapshot.WaterDensity}}) {
    const std::vector<QLabel*> labels = propertyTabs_->DensityLabels(value);
    if (!labels.empty()) labels.front()->setText(text);
  }
}

// Unlike ShowDraft, this leaves the name box and the selected list entry as they are.
void EnvironmentEditor::ShowRestored(const EnvironmentDraft& restored) {
  draft_ = restored;
  propertyTabs_->ShowValues(draft_);
}

bool EnvironmentEditor::event(QEvent* event) {
  // UserLeftBox ignores a focus lost to another window, so the buttons are brought up to date when
  // this window becomes active again.
  if (event->type() == QEvent::WindowActivate) ProtectReservedNames();
  return QDialog::event(event);
}

// Watches without consuming: whatever is done here, the event goes on to its box. Of the area
// boxes watched, air and water are the ones that lead to OnAreaEditLeft.
bool EnvironmentEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && UserLeftBox(event)) {
    if (watched == environmentNameCombo_ || watched == environmentNameCombo_->lineEdit())
      ProtectReservedNames();
    if (watched == propertyTabs_->Edit(EnvironmentField::AirArea) ||
        watched == propertyTabs_->Edit(EnvironmentField::WaterArea))
      OnAreaEditLeft();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kestrin
