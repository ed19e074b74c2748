#include "chemical/ChemicalConfirmDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "chemical/ChemicalRecord.h"
#include "chemical/PropertyCaptionWidth.h"
#include "common/DatabaseFaults.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/RowPlace.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

namespace {

// A value at the right of its row, in the font of its group.
constexpr LabelOptions kValueLabel = {.Font = LabelFont::Inherited,
                                      .Height = kShortLabelHeight,
                                      .Alignment = Qt::AlignRight | Qt::AlignVCenter};

constexpr ConfirmationWording kWordings[] = {
    {DatabaseRequest::Add, "Chemical Database Addition",
     "The following addition will be made to the Chemical Database.", kCheckThenAdd, "&Add"},
    {DatabaseRequest::Rename, "Chemical Database Addition",
     "The following addition will be made to the Chemical Database.", kCheckThenAdd, "&Add"},
    {DatabaseRequest::Change, "Chemical Database Change",
     "The following chemical is currently in the Chemical Database.  Selection of the \"Change\" Button "
     "will "
     "cause the existing values to be replaced.",
     "You may select \"Cancel\" to go back and change the Chemical name, if desired, or select \"Change\" "
     "to "
     "proceed.",
     "Chan&ge"},
    {DatabaseRequest::DeleteFromDatabase, "Chemical Database Deletion",
     "The following chemical will be deleted from the Chemical Database.", kCheckThenDelete, "D&elete"},
    {DatabaseRequest::DeleteFromSimulation, "Simulation Deletion",
     "The following chemical will be deleted from the current simulation. In the case of a chemical whose "
     "values you have changed, the original values are retained in the database.",
     kCheckThenDelete, "D&elete"},
};

// Each row of values in its group: its lines, the caption at the left of
// each, from 120 to the value, and the value.
constexpr int kCaptionLeft = 120;
constexpr RowPlace ValuesAt(LineTops tops, int bottomMargin, int valueLeft, int valueWidth) {
  return {.Tops = tops,
          .BottomMargin = bottomMargin,
          .LabelLeft = kCaptionLeft,
          .LabelWidth = valueLeft - kCaptionLeft,
          .ValueLeft = valueLeft,
          .ValueWidth = valueWidth};
}
struct ValueRow {
  ChemicalRow Row;
  RowPlace Place;
};
constexpr ValueRow kValueRows[] = {{ChemicalRow::Properties, ValuesAt(EvenTops(720, 420), 210, 2280, 1800)},
                                   {ChemicalRow::HalfLives, ValuesAt(EvenTops(360, 360), 270, 2040, 1680)},
                                   {ChemicalRow::TypeOne, ValuesAt(EvenTops(360, 420), 330, 2880, 1200)},
                                   {ChemicalRow::TypeTwo, ValuesAt(EvenTops(360, 390), 240, 2880, 1200)},
                                   {ChemicalRow::TypeThree, ValuesAt(EvenTops(360, 390), 240, 2880, 1200)}};

const ValueRow& ValueRowOf(ChemicalRow row) {
  return *std::find_if(std::begin(kValueRows), std::end(kValueRows),
                       [row](const ValueRow& values) { return values.Row == row; });
}

// The least space between the name's prompt and the name.
constexpr int kGapAfterNamePrompt = 120;
// The space between the properties group and the type groups below it.
constexpr int kGapBelowPropertiesGroup = 105;
// The least space between the half-life group and the buttons below it.
constexpr int kGapAboveButtons = 150;
// The space from the buttons to the dialog's bottom.
constexpr int kMarginBelowButtons = 450;

// A caption at the left of a group's row and its value label at the right.
QLabel* MakeRow(QGroupBox* group, const QString& caption, const QString& valueName, int top,
                const RowPlace& place) {
  AddLabel(*group, QString(), caption, place.LabelLeft, top, place.LabelWidth,
           {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
  return AddWholeTextLabel(*group, valueName, TextBreaks::Never, place.ValueLeft, top, place.ValueWidth,
                           kValueLabel);
}

}  // namespace

QString ConfirmationTitle(DatabaseRequest request) {
  const ConfirmationWording* wording = WordingOf(kWordings, request);
  return wording != nullptr ? QString::fromLatin1(wording->Title) : QString();
}

ChemicalConfirmDialog::ChemicalConfirmDialog(WindowContext& context, ChemicalRequest request,
                                             ChemicalStore& store, QWidget* parent)
    : QDialog(parent), context_(context), request_(std::move(request)), store_(store) {
  setObjectName(QStringLiteral("ChemicalConfirmDialog"));
  titleBand_ = AddTitleBand(*this, QString(), -15, 0, 8970);

  infoPicture_ = AddPicture(*this, QStringLiteral("infoPicture"), 360, 450, 480, 480);
  infoPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\W95Info.ico")));

  operationLabel_ = AddLabel(*this, QStringLiteral("operationLabel"), QString(), 960, 360, 3615,
                             {.Font = LabelFont::Inherited,
                              .Height = 975,
                              .Alignment = Qt::AlignLeft | Qt::AlignTop,
                              .Wrap = LabelWrap::AtWords});
  instructionLabel_ = AddLabel(*this, QStringLiteral("instructionLabel"), QString(), 4800, 360, 3825,
                               {.Font = LabelFont::Inherited,
                                .Height = 1260,
                                .Alignment = Qt::AlignLeft | Qt::AlignTop,
                                .Wrap = LabelWrap::AtWords});

  nameGroup_ = AddFrame(*this, QStringLiteral("nameGroup"), QString(), 360, 1200, 4200, 465);
  namePromptLabel_ = AddLabel(*nameGroup_, QStringLiteral("namePromptLabel"), QStringLiteral("Chemical Name"),
                              120, 150, kFitText, {.Font = LabelFont::DialogBold});
  // The name stands right of its prompt however wide the prompt is drawn.
  chemicalNameLabel_ = AddWholeTextLabel(*nameGroup_, QStringLiteral("chemicalNameLabel"),
                                         TextBreaks::IntoLines, 1560, 150, 2520,
                                         {.Font = LabelFont::DialogBold,
                                          .Height = kShortLabelHeight,
                                          .Alignment = Qt::AlignRight | Qt::AlignVCenter});
  const int nameLeft = std::max(chemicalNameLabel_->x(),
                                namePromptLabel_->geometry().right() + 1 + Twips(kGapAfterNamePrompt));
  chemicalNameLabel_->setGeometry(nameLeft, chemicalNameLabel_->y(),
                                  chemicalNameLabel_->geometry().right() + 1 - nameLeft,
                                  chemicalNameLabel_->height());

  // The groups follow from their rows: the type groups stand below the
  // properties group, and the buttons end level with the lowest of them.
  constexpr int kGroupsTop = 1680;
  const auto heightOf = [](ChemicalRow row) {
    return GroupHeight(ValueRowOf(row).Place, RowLengthIn(kChemicalFields, row), kValueLabel.Height);
  };
  const ValueRow& properties = ValueRowOf(ChemicalRow::Properties);
  const int propertiesHeight = heightOf(ChemicalRow::Properties);
  propertiesGroup_ =
      AddFrame(*this, QStringLiteral("propertiesGroup"), QString(), 360, kGroupsTop, 4215, propertiesHeight);
  // The type stands above the first property, its value in the properties' column.
  chemicalTypeLabel_ = MakeRow(propertiesGroup_, QStringLiteral("Type"), QStringLiteral("chemicalTypeLabel"),
                               300, properties.Place);

  const int halfLifeHeight = heightOf(ChemicalRow::HalfLives);
  halfLifeGroup_ =
      AddFrame(*this, QStringLiteral("halfLifeGroup"), QLatin1String(GroupCaption(ChemicalRow::HalfLives)),
               4800, kGroupsTop, 3855, halfLifeHeight);
  const int typeGroupsTop = kGroupsTop + propertiesHeight + kGapBelowPropertiesGroup;
  int typeGroupsBottom = typeGroupsTop;
  for (int type = 1; type <= kChemicalTypeCount; ++type) {
    const ChemicalRow row = *RowOfType(static_cast<ChemicalType>(type));
    const int height = heightOf(row);
    typeGroups_[type] = AddFrame(*this, RowName("typeGroup", type), QLatin1String(GroupCaption(row)), 360,
                                 typeGroupsTop, 4185, height);
    typeGroupsBottom = std::max(typeGroupsBottom, typeGroupsTop + height);
  }
  const auto groupOf = [this](ChemicalRow row) {
    const ChemicalType type = TypeOfRow(row);
    if (type != ChemicalType::None) return typeGroups_[static_cast<int>(type)];
    return row == ChemicalRow::HalfLives ? halfLifeGroup_ : propertiesGroup_;
  };
  for (const ValueRow& values : kValueRows) {
    QGroupBox* group = groupOf(values.Row);
    const std::vector<ChemicalField> fields = FieldsOfRow(values.Row);
    for (int placeInRow = 0; placeInRow < static_cast<int>(fields.size()); ++placeInRow) {
      const ChemicalField field = fields[static_cast<std::size_t>(placeInRow)];
      const ChemicalFieldEntry& entry = FieldEntry(field);
      const int top = values.Place.Tops.Of(placeInRow);
      const RowPlace& place = values.Place;
      const int captionWidth = CaptionLabelWidth(entry, CaptionWriting::Written, place.LabelWidth);
      captionLabels_[static_cast<std::size_t>(field)] = AddLabel(
          *group, WidgetName(entry, "CaptionLabel"), QString::fromUtf8(entry.Labels.Confirmation),
          place.LabelLeft, top, captionWidth, {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
      valueLabels_[static_cast<std::size_t>(field)] =
          AddWholeTextLabel(*group, WidgetName(entry, "Label"), TextBreaks::Never, place.ValueLeft, top,
                            place.ValueWidth, kValueLabel);
    }
  }
  // The groups' titles are bold, their rows in the dialog font.
  std::vector<QGroupBox*> groups = {propertiesGroup_, halfLifeGroup_};
  groups.insert(groups.end(), typeGroups_.begin() + 1, typeGroups_.end());
  for (QGroupBox* group : groups)
    for (QLabel* label : group->findChildren<QLabel*>()) label->setFont(DialogFont());
  for (int type = 1; type <= kChemicalTypeCount; ++type) typeGroups_[type]->hide();

  const int buttonsTop =
      std::max(typeGroupsBottom - kButtonHeight, kGroupsTop + halfLifeHeight + kGapAboveButtons);
  const DialogButtons buttons =
      AddDialogButtons(*this, {.Lefts = {5160, 6360, 7560}, .Top = buttonsTop, .FirstCaption = QString()});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(okButton_, &QPushButton::clicked, this, &ChemicalConfirmDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &ChemicalConfirmDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &ChemicalConfirmDialog::OnHelpClicked);

  ApplyDialogChrome(*this, {.WidthTwips = 9030,
                            .HeightTwips = buttonsTop + kButtonHeight + kMarginBelowButtons,
                            .Cancel = [this] { OnCancelClicked(); }});
  ShowRequest();
}

// Filled afresh on every showing, and again after the help viewer closes, so
// that a deletion's preview always reads the table as it stands.
void ChemicalConfirmDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowRequest();
}

void ChemicalConfirmDialog::ShowRequest() {
  const BusyPointer busy;
  const ConfirmationWording* wording = WordingOf(kWordings, request_.Kind);
  if (wording == nullptr) return;
  titleBand_->setText(QString::fromLatin1(wording->Title));
  operationLabel_->setText(QString::fromLatin1(wording->Operation));
  instructionLabel_->setText(QString::fromLatin1(wording->Instruction));
  okButton_->setText(QString::fromLatin1(wording->OkCaption));
  chemicalNameLabel_->ShowWhole(request_.Values.Name);
  if (request_.Kind == DatabaseRequest::DeleteFromDatabase)
    ShowStoredRecord();
  else
    ShowDraft(request_.Values);
}

void ChemicalConfirmDialog::ShowTypeGroup(ChemicalType type) {
  for (int n = 1; n <= kChemicalTypeCount; ++n) typeGroups_[n]->setVisible(n == static_cast<int>(type));
}

// The type and every field the type uses; the groups of a chemical of no
// type stay as they are.
void ChemicalConfirmDialog::ShowDraft(const ChemicalDraft& shown) {
  chemicalTypeLabel_->setText(chemicals::TypeCaption(shown.Type));
  if (shown.Type != ChemicalType::None) ShowTypeGroup(shown.Type);
  const ProgTexts& texts = context_.State.Texts;
  for (const ChemicalFieldEntry& entry : kChemicalFields) {
    if (!UsedBy(entry, shown.Type)) continue;
    const auto n = static_cast<std::size_t>(entry.Id);
    if (entry.WrittenCaption != nullptr)
      captionLabels_[n]->setText(LabelText(entry.WrittenCaption, texts.DegreeSign, texts.SuperscriptThree));
    valueLabels_[n]->ShowWhole(shown.Text(entry.Id));
  }
}

// The stored record to be deleted, read afresh, in the text form of its
// values; a field without a value shows empty. The row must still hold the
// record confirmed, else the record of its exact name is shown: never another
// record's values under its name. When it cannot be read again (it is gone,
// or the file cannot be read) the preview keeps the values of the last
// reading, and says so once.
void ChemicalConfirmDialog::ShowStoredRecord() {
  if (!request_.Stored) return;
  if (StoreResult<StoredRecord> fresh = store_.ReadAgain(*request_.Stored)) {
    request_.Stored = std::move(*fresh);
    readAgainFailed_ = false;
  } else if (!readAgainFailed_) {
    readAgainFailed_ = true;
    ReportDatabaseFault(
        titleBand_->text(),
        QStringLiteral("The chemical \"%1\" could not be read again from the Chemical Database.")
            .arg(store_.NameOf(*request_.Stored)),
        fresh.Failure(), QStringLiteral("The values shown are those read before."));
  }
  ShowDraft(chemicals::DraftOf(*request_.Stored));
}

void ChemicalConfirmDialog::OnOkClicked() {
  confirmed_ = true;
  accept();
}

void ChemicalConfirmDialog::OnCancelClicked() { reject(); }

void ChemicalConfirmDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("DBCONFIRMCHEM"), titleBand_, this);
  ShowRequest();
}

}  // namespace kestrin
