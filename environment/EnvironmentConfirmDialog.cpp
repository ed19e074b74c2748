/*
 * Shows one environment request, an addition, rename, change or deletion, with its values laid out
 * read-only on four tabs, and decides whether it may go ahead. The constructor builds the labels,
 * which register themselves by field, and LoadWindow then fills in captions, wording and values,
 * so the builders must run before it. OK runs the refusals that belong to the kind of request and
 * leaves the outcome in confirmed_ and, for a bad sum of fractions, refusedFraction_. The dialog
 * closes after OK whether the request was confirmed or refused; nothing here writes to the
 * database.
 */
#include "environment/EnvironmentConfirmDialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>

#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentLayout.h"
#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/TitleBand.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

using environmentlayout::AddFrameAt;
using environmentlayout::kAreaDepthFrame;
using environmentlayout::kCentred;
using environmentlayout::kDensitiesFrame;
using environmentlayout::kDensityColumns;
using environmentlayout::kLabelBelowBoxTop;
using environmentlayout::kVolumeFractionsFrame;
using environmentlayout::LabelsOf;
using environmentlayout::LayoutOfRow;
using environmentlayout::Utf8;
using environments::ConfirmLabelName;
using environments::DraftOf;
using environments::FieldAtSlot;
using environments::IsReservedEnvironmentInAnyCase;
using environments::StoredFieldText;
using environments::TextsToStore;
using environments::ValueFields;

namespace {

// One row per kind of request, found by its first member. Save has no row because this dialog does
// not ask about it, so code that looks up a wording must cope with finding none. Add and Rename
// share the same words on purpose of the lookup: each kind needs a row of its own.
constexpr ConfirmationWording kWordings[] = {
    {DatabaseRequest::Add, "Environment Database Addition",
     "The following addition will be made to the Environment Database.", kCheckThenAdd, "&Add"},
    {DatabaseRequest::Rename, "Environment Database Addition",
     "The following addition will be made to the Environment Database.", kCheckThenAdd, "&Add"},
    {DatabaseRequest::Change, "Database Change",
     "The following environment is currently in the environment Database. Selection of the \"Change\" "
     "Button will cause the existing values to be replaced.",
     "You may select \"Cancel\" to go back and change the environment name, if desired, or select "
     "\"Change\" to proceed.",
     "Change"},
    {DatabaseRequest::DeleteFromDatabase, "Database Deletion",
     "The following environment will be deleted from the Environment Database.", kCheckThenDelete, "D&elete"},
    {DatabaseRequest::DeleteFromSimulation, "Simulation Deletion",
     "The following environment will be deleted from the current simulation. In the case of a chemical whose "
     "values you have changed, the original values are retained in the database.",
     kCheckThenDelete, "D&elete"},
};

}  // namespace

// A deletion from the database is named after the stored record, since the name in the editor may
// be spelled differently; with no record found the name is empty. The other kinds take the name
// from the editor's values. ShowName and the test for reserved names both rely on this choice.
QString RequestName(const EnvironmentRequest& request) {
  if (request.Kind == DatabaseRequest::DeleteFromDatabase)
    return request.Stored ? StoredFieldText(*request.Stored, EnvironmentField::Name) : QString();
  return request.Values[EnvironmentField::Name];
}

// A kind without a wording, such as Save, gives an empty title instead of a failure.
QString RequestTitle(DatabaseRequest request) {
  const ConfirmationWording* wording = WordingOf(kWordings, request);
  return wording != nullptr ? QString::fromUtf8(wording->Title) : QString();
}

// The request is taken by value and moved into the dialog, so it stays as it was at the opening
// even if the editor's texts change. The title, operation, instruction and OK caption are created
// empty because they depend on the request and are filled in by ShowRequest.
EnvironmentConfirmDialog::EnvironmentConfirmDialog(WindowContext& context, EnvironmentRequest request,
                                                   QWidget* parent)
    : QDialog(parent), context_(context), request_(std::move(request)) {
  setObjectName(QStringLiteral("EnvironmentConfirmDialog"));

  titleBand_ = AddTitleBand(*this, QString(), -90, 0, 9330);
  infoPicture_ = AddPicture(*this, QStringLiteral("infoPicture"), 240, 360, 480, 480);
  operationLabel_ =
      AddLabel(*this, QStringLiteral("operationLabel"), QString(), 840, 360, 7935,
               {.Height = 615, .Alignment = Qt::AlignLeft | Qt::AlignTop, .Wrap = LabelWrap::AtWords});

  QGroupBox* nameGroup =
      AddFrame(*this, QStringLiteral("environmentNameGroup"), QString(), 240, 975, 4200, 465);
  environmentNamePromptLabel_ = AddLabel(*nameGroup, QStringLiteral("environmentNamePromptLabel"),
                                         QStringLiteral("Environment Name"), 135, 165, 1575);
  environmentNameLabel_ =
      AddWholeTextLabel(*nameGroup, QStringLiteral("environmentNameLabel"), TextBreaks::IntoLines, 1560, 165,
                        2415, {.Alignment = Qt::AlignRight | Qt::AlignVCenter});
  // The name is right-aligned and keeps a blank's width clear of the
  // prompt's text, however wide the prompt is drawn.
  const QFontMetrics prompt(environmentNamePromptLabel_->font());
  // The left edge moves right only when the prompt needs the room. Say the name label starts at
  // 100 and is 160 wide, and the prompt starts at 10 with 110 of text and a blank of 4: the name
  // then starts at 124.
  const int nameLeft =
      std::max(environmentNameLabel_->x(), environmentNamePromptLabel_->x() +
                                               prompt.horizontalAdvance(environmentNamePromptLabel_->text()) +
                                               prompt.horizontalAdvance(QLatin1Char(' ')));
  // QRect's right() is the last pixel inside, one less than left plus width, hence the + 1. In the
  // example above it is 259, so the new width is 259 + 1 - 124 = 136 and the right edge stays
  // where it was.
  environmentNameLabel_->setGeometry(nameLeft, environmentNameLabel_->y(),
                                     environmentNameLabel_->geometry().right() + 1 - nameLeft,
                                     environmentNameLabel_->height());

  instructionLabel_ =
      AddLabel(*this, QStringLiteral("instructionLabel"), QString(), 4800, 840, 4065,
               {.Height = 660, .Alignment = Qt::AlignLeft | Qt::AlignTop, .Wrap = LabelWrap::AtWords});

  propertyTabs_ = AddTabs(*this, QStringLiteral("propertyTabs"), 210, 1590, 8685, 4575);
  // Pages are numbered in the order they are added, so Volumes must stay first for LoadWindow's
  // index 0 to open on it.
  QWidget* volumes = AddTabPage(*propertyTabs_, QStringLiteral("Volumes"));
  BuildVolumes(*volumes);
  AddFieldRows(*volumes, kTabDimensions);
  QWidget* densities = AddTabPage(*propertyTabs_, QStringLiteral("Densities"));
  BuildDensities(*densities);
  AddFieldRows(*densities, kTabDensities);
  AddFieldRows(*AddTabPage(*propertyTabs_, QStringLiteral("Org. Carb. && Advection")), kTabOrganicCarbon);
  AddFieldRows(*AddTabPage(*propertyTabs_, QStringLiteral("Transport Velocities")), kTabTransportVelocities);

  const DialogButtons buttons =
      AddDialogButtons(*this, {.Lefts = {5520, 6735, 7935}, .Top = 6240, .FirstCaption = QString()});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(okButton_, &QPushButton::clicked, this, &EnvironmentConfirmDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &EnvironmentConfirmDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &EnvironmentConfirmDialog::OnHelpClicked);

  ApplyDialogChrome(*this,
                    {.WidthTwips = 9135, .HeightTwips = 6645, .Cancel = [this] { OnCancelClicked(); }});
  // This comes last because it writes into frames, labels and buttons that the lines above create.
  LoadWindow();
}

// Creates the label for one field and records it in valueLabels_ under the field's own number.
// ShowValues later follows that pointer for each of the value fields without testing it, so a
// field added to ValueFields also needs a place in one of the layouts here.
WholeTextLabel* EnvironmentConfirmDialog::AddValueLabel(QWidget& parent, EnvironmentField field, int left,
                                                        int top, int width) {
  WholeTextLabel* label = AddWholeTextLabel(parent, ConfirmLabelName(field), TextBreaks::Never, left, top,
                                            width, {.Height = kBoxHeight, .Alignment = kCentred});
  // The row's placeholder stands in the label until ShowValues replaces it.
  label->setText(QString::fromLatin1(LayoutOfRow(FieldEntry(field).InRow).Placeholder));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  valueLabels_[static_cast<std::size_t>(field)] = label;
  return label;
}

// Lays out the areas and depths, then the volume fractions. The first frame gets no title here and
// its area heading is kept in a member, because both carry a superscript that comes from the
// state's texts and is put in later. The layout helpers decide the positions, and the callbacks
// only create a label at the place they are given.
void EnvironmentConfirmDialog::BuildVolumes(QWidget& page) {
  volumesGroup_ = AddFrameAt(page, "volumesGroup", QString(), kAreaDepthFrame);
  areaHeadingLabel_ =
      environmentlayout::AddAreaDepthGrid(*volumesGroup_, 660, QStringLiteral("-"), QStringLiteral("-"),
                                          [&](EnvironmentField field, int left, int top, int width) {
                                            AddValueLabel(*volumesGroup_, field, left, top, width);
                                          });

  const environmentlayout::RowLayout fractions = LayoutOfRow(EnvironmentRow::VolumeFraction);
  QGroupBox* fractionsGroup = AddFrameAt(
      page, fractions.FrameName, QString::fromUtf8(fractions.Captions.Confirmation), kVolumeFractionsFrame);
  environmentlayout::AddVolumeFractionGrid(*fractionsGroup, LabelsOf::Confirmation,
                                           [&](EnvironmentField fraction, int left, int top, int width) {
                                             AddValueLabel(*fractionsGroup, fraction, left, top, width);
                                           });
}

void EnvironmentConfirmDialog::BuildDensities(QWidget& page) {
  AddLabel(page, QStringLiteral("noteLabel"),
           QStringLiteral("Note that 'pure air' is assumed to have a density of 1.305, and 'pure' "
                          "water has a densisty of 1000"),
           120, 240, 2640,
           {.Height = 1680, .Alignment = Qt::AlignLeft | Qt::AlignTop, .Wrap = LabelWrap::AtWords});

  densitiesGroup_ =
      AddFrameAt(page, LayoutOfRow(EnvironmentRow::Density).FrameName, QString(), kDensitiesFrame);
  environmentlayout::AddDensityLineNames(*densitiesGroup_);
  // The program's own densities, which the record does not store, show a
  // dash, each where no field gives it.
  for (const std::size_t n : environmentlayout::ProgramDensitiesShown()) {
    const environmentlayout::ProgramDensityPlace& at = environmentlayout::kProgramDensityPlaces[n];
    // A negative column marks a density that has no place in this dialog. It has to be skipped
    // before the column is used to position a heading.
    if (at.Cell.ConfirmationColumn < 0) continue;
    const TwipsPoint value = environmentlayout::AddGridHeading(*densitiesGroup_, kDensityColumns, at.Cell,
                                                               LabelsOf::Confirmation, at.Heading);
    // These dashes are plain labels kept out of valueLabels_, so ShowValues never overwrites them.
    AddLabel(*densitiesGroup_, QString::fromLatin1(at.Name), QStringLiteral("-"), value.Left,
             value.Top + kLabelBelowBoxTop, kDensityColumns.ValueWidth, {.Alignment = kCentred});
  }

  environmentlayout::AddGridRow(*densitiesGroup_, EnvironmentRow::Density, LabelsOf::Confirmation,
                                kDensityColumns, [&](EnvironmentField density, int left, int top, int width) {
                                  AddValueLabel(*densitiesGroup_, density, left, top, width);
                                });
}

// The layout helper is told which caption to use by a pointer to the member, and the callback
// receives the frame as parent, so the labels belong to the frame the helper made and not to the
// page.
void EnvironmentConfirmDialog::AddFieldRows(QWidget& page, int tab) {
  environmentlayout::AddFieldRowsOfTab(page, tab, LabelsOf::Confirmation,
                                       &environmentlayout::FrameCaptions::Confirmation,
                                       [this](QWidget& parent, EnvironmentField field, int left, int top,
                                              int width) { AddValueLabel(parent, field, left, top, width); });
}

// Fills in what depends on the state or the request once the controls exist. The unit captions are
// put together here because the superscript characters are texts of the state, not constants.
void EnvironmentConfirmDialog::LoadWindow() {
  const QString cubed = Utf8(context_.State.Texts.SuperscriptThree);
  volumesGroup_->setTitle(QStringLiteral("Volumes (m") + cubed + QLatin1Char(')'));
  densitiesGroup_->setTitle(environmentlayout::FrameCaption(
      EnvironmentRow::Density, &environmentlayout::FrameCaptions::Confirmation, context_.State.Texts));
  infoPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\W95Info.ico")));
  ShowRequest();
  propertyTabs_->setCurrentIndex(0);
}

// Without a wording for the kind, the function leaves before touching anything: the captions stay
// empty and the value labels keep their placeholders.
void EnvironmentConfirmDialog::ShowRequest() {
  const BusyPointer busy;
  const ConfirmationWording* wording = WordingOf(kWordings, request_.Kind);
  if (wording == nullptr) return;
  titleBand_->setText(QString::fromUtf8(wording->Title));
  operationLabel_->setText(QString::fromUtf8(wording->Operation));
  instructionLabel_->setText(QString::fromUtf8(wording->Instruction));
  okButton_->setText(QString::fromUtf8(wording->OkCaption));
  // A deletion from the table shows the record found, under its name as
  // stored; every other request what the editor shows, as it will be stored.
  if (request_.Kind == DatabaseRequest::DeleteFromDatabase)
    ShowValues(request_.Stored ? DraftOf(*request_.Stored) : EnvironmentDraft());
  else
    ShowValues(TextsToStore(request_.Values));
}

// The name comes from RequestName and not from the texts passed in, so the label shows the same
// name that the reserved-name refusal tests.
void EnvironmentConfirmDialog::ShowValues(const EnvironmentDraft& texts) {
  ShowName(RequestName(request_));
  areaHeadingLabel_->setText(QStringLiteral("Area(m") + Utf8(context_.State.Texts.SuperscriptTwo) +
                             QLatin1Char(')'));
  for (EnvironmentField field : ValueFields())
    valueLabels_[static_cast<std::size_t>(field)]->ShowWhole(texts[field]);
}

void EnvironmentConfirmDialog::ShowName(const QString& name) { environmentNameLabel_->ShowWhole(name); }

// Each kind runs its own refusals, and the && lets the second run only if the first found nothing,
// so at most one message appears. Additions and renames skip the test for supplied environments,
// deletions skip the fractions since they store no values, and removal from the simulation is
// confirmed outright.
void EnvironmentConfirmDialog::OnOkClicked() {
  {
    const BusyPointer busy;
    switch (request_.Kind) {
      case DatabaseRequest::Add:
      case DatabaseRequest::Rename:
        confirmed_ = !RefuseFractions();
        break;
      case DatabaseRequest::Change:
        confirmed_ = !RefuseReserved(QStringLiteral("changed")) && !RefuseFractions();
        break;
      case DatabaseRequest::DeleteFromDatabase:
        confirmed_ = !RefuseReserved(QStringLiteral("deleted"));
        break;
      case DatabaseRequest::DeleteFromSimulation:
        confirmed_ = true;
        break;
      case DatabaseRequest::Save:
        // Save is answered by the editor and the save-conflict dialog; it
        // asks nothing of the table here.
        confirmed_ = false;
        break;
    }
  }
  // The inner block has ended, so the busy pointer is released before the dialog closes. A refusal
  // closes it with Rejected, the same result as Cancel; confirmed_ is false then as well.
  QDialog::done(confirmed_ ? QDialog::Accepted : QDialog::Rejected);
}

// Returns true when the request is refused, the opposite sense of the checks that return true for
// a pass. The verb completes the message, as in "cannot be deleted", and the comparison of the
// name disregards case.
bool EnvironmentConfirmDialog::RefuseReserved(const QString& verb) {
  const QString name = RequestName(request_);
  if (!IsReservedEnvironmentInAnyCase(name)) return false;
  ShowMessage(QStringLiteral("\"%1\" is one of the environments supplied with the program\r\n"
                             "and cannot be %2. Nothing has been written.")
                  .arg(name, verb),
              messages::StyleExclamation, titleBand_->text());
  return true;
}

bool EnvironmentConfirmDialog::RefuseFractions() {
  const EnvironmentDraft stored = TextsToStore(request_.Values);
  const FractionValues fractions =
      FractionsOf([&stored](EnvironmentField fraction) { return stored[fraction]; });
  const std::optional<FractionGroup> failing = FailingFractionGroup(fractions);
  if (!failing) return false;
  // The stored texts keep three significant digits; fractions that add up
  // only before that rounding would fail their own check when shown again.
  // The editor shows the typed values, so the message names the texts that
  // would be stored and what they add to.
  const std::vector<int> groupSlots = FractionSlots(*failing);
  QStringList terms;
  for (const int slot : groupSlots) terms << stored[FieldAtSlot(EnvironmentRow::VolumeFraction, slot)];
  // The ending "more than 1" is added for an AtMostOne group alone, because that is the one way
  // such a group can fail. An ExactlyOne group may be over or under, so its message gives the sum
  // and leaves it there.
  const QString reason =
      QStringLiteral("\r\n\r\nThe values are stored as shown: the %1 fractions %2 add to %3%4.")
          .arg(QString::fromLatin1(kCompartmentNames[failing->compartment]).toLower(),
               terms.join(QStringLiteral(" + ")), Utf8(PlainDouble(FractionSum(*failing, fractions))),
               failing->rule == FractionSumRule::AtMostOne ? QStringLiteral(", more than 1") : QString());
  ShowMessage(messages::MsgVolFract + reason, messages::StyleExclamation, messages::TitleBounds);
  // Remembers the first box of the failing group. Unlike SumFaultFocus, this does not look for the
  // largest fraction.
  refusedFraction_ = FieldAtSlot(EnvironmentRow::VolumeFraction, groupSlots.front());
  return true;
}

// Leaves confirmed_ and refusedFraction_ as they are and reports through the dialog's result
// alone.
void EnvironmentConfirmDialog::OnCancelClicked() { done(QDialog::Rejected); }

void EnvironmentConfirmDialog::OnHelpClicked() {
  // The focus goes to OK before the help opens, so it does not stay on the Help button.
  okButton_->setFocus();
  ShowHelp(QStringLiteral("DBCONFIRMENV"), titleBand_, this);
}

}  // namespace kestrin
