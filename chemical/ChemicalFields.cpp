/*
 * Builds the label and entry box of each field in the chemical field table and keeps boxes,
 * "Negligible" ticks and the dialog's draft in step. A typed change runs from the box through its
 * Changed signal into the draft, and a half-life's change also sets its tick; ShowText and
 * ShowTick go the other way, from a value to draft and box. Labels and boxes are stored under
 * their field's enum value, ticks and type groups under numbers that start at 1. BuildPropertyRows
 * must run before BuildGroups, because the signals of every box are connected at the end of the
 * latter.
 */
#include "chemical/ChemicalFields.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "chemical/ChemicalRecord.h"
#include "chemical/NegligibleCheckBox.h"
#include "chemical/PropertyCaptionWidth.h"
#include "common/FieldBox.h"
#include "common/FocusWalk.h"
#include "common/RowPlace.h"
#include "model/SimulationState.h"
#include "platform/BoxText.h"
#include "platform/Controls.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

// The width of a property's and a coefficient's box.
constexpr int kValueBoxWidth = 975;

// The width of a type group's caption labels: from their left at 240 to a
// pixel short of their boxes at 2880, room for the widest caption of the
// rows, "Aerosol-Water (dimensionless ratio)", with its ")" whole. A wider
// one breaks into lines within its row's step.
constexpr int kTypeCaptionWidth = 2625;

// The lines of a type group's row, each caption and box where the row of
// every type and both dialogs has them.
constexpr RowPlace TypeRowAt(LineTops tops, int bottomMargin) {
  return {.Tops = tops,
          .BottomMargin = bottomMargin,
          .LabelLeft = 240,
          .LabelWidth = kTypeCaptionWidth,
          .ValueLeft = 2880,
          .ValueWidth = kValueBoxWidth};
}

// Where the two dialogs place their fields apart. A property's label stands
// at its row's LabelLeft on a line of its own tops.
struct Layout {
  LineTops PropertyLabelTops;
  // Whether the dialog writes a record's captions over the labels; a label
  // whose caption it does not write is sized to its caption.
  CaptionWriting Captions;
  // The property rows set no LabelWidth, as BuildPropertyRows takes the width from
  // CaptionLabelWidth instead.
  RowPlace Properties;
  RowPlace TypeOne;
};

// The labels start 30 twips below their boxes, 750 against 720, and both columns advance by 375,
// so the offset is the same on every row. A change to one step needs the same change to the other.
constexpr Layout kEditorLayout = {.PropertyLabelTops = EvenTops(750, 375),
                                  .Captions = CaptionWriting::Written,
                                  .Properties = {.Tops = EvenTops(720, 375),
                                                 .BottomMargin = 315,
                                                 .LabelLeft = 360,
                                                 .ValueLeft = 2505,
                                                 .ValueWidth = kValueBoxWidth},
                                  .TypeOne = TypeRowAt(EvenTops(800, 480), 730)};

// The offset between label and box is not the same on each row here: 720 against 600 gives 120 for
// the first, 1110 against 1080 gives 30 for the second.
constexpr Layout kNewChemicalLayout = {.PropertyLabelTops = {720, 1110, 480},
                                       .Captions = CaptionWriting::NotWritten,
                                       .Properties = {.Tops = {600, 1080, 480},
                                                      .BottomMargin = 330,
                                                      .LabelLeft = 240,
                                                      .ValueLeft = 2880,
                                                      .ValueWidth = kValueBoxWidth},
                                       .TypeOne = TypeRowAt({630, 1200, 600}, 570)};

// The rows of types 2 and 3, and the half-lives, the same in both dialogs.
constexpr RowPlace kCoefficients = TypeRowAt(EvenTops(480, 480), 570);
// Across a row, in twips: the label ends at 120 + 1650 = 1770, just before the box at 1800, and
// the box ends at 1800 + 960 = 2760, which leaves 120 before the tick that BuildHalfLives places
// at 2880.
constexpr RowPlace kHalfLives = {.Tops = EvenTops(360, 480),
                                 .BottomMargin = 315,
                                 .LabelLeft = 120,
                                 .LabelWidth = 1650,
                                 .ValueLeft = 1800,
                                 .ValueWidth = 960};

// How far below its box's top a row's caption stands, level with the box's
// text, and a half-life's "Negligible" box, centred on the box.
constexpr int kCaptionBelowBoxTop = 30;
// With the tick 255 twips high, 15 above and 15 below it centre it on a box of 285. A change of
// either height needs a new offset.
constexpr int kTickBelowBoxTop = 15;

const Layout& LayoutOf(ChemicalFields::Variant variant) {
  return variant == ChemicalFields::Variant::Editor ? kEditorLayout : kNewChemicalLayout;
}

// The result refers into the given layout or to a constant of this namespace, so the layout passed
// in must outlive it; LayoutOf's constants do. The switch has no default, which lets a compiler
// warn when a new row gets no case.
const RowPlace& PlaceOfRow(ChemicalRow row, const Layout& at) {
  switch (row) {
    case ChemicalRow::Properties:
      return at.Properties;
    case ChemicalRow::TypeOne:
      return at.TypeOne;
    case ChemicalRow::TypeTwo:
    case ChemicalRow::TypeThree:
      return kCoefficients;
    case ChemicalRow::HalfLives:
      return kHalfLives;
  }
  StopAtValueOfNoCase("ChemicalRow", static_cast<int>(row));
}

}  // namespace

// Only stores its arguments. Until the build methods have run, Edit and Label return null and the
// group bottoms are 0.
ChemicalFields::ChemicalFields(Variant variant, const ProgTexts& texts, ChemicalDraft& draft)
    : variant_(variant), texts_(texts), draft_(draft) {}

QString ChemicalFields::LabelOf(ChemicalField field) const {
  const FieldLabels& labels = FieldEntry(field).Labels;
  return LabelText(variant_ == Variant::Editor ? labels.Editor : labels.NewDialog, texts_.DegreeSign,
                   texts_.SuperscriptThree);
}

// Computed from the layout and the field table alone, so a dialog can ask for it before any row is
// built.
int ChemicalFields::PropertiesGroupHeight() const {
  return GroupHeight(LayoutOf(variant_).Properties, RowLengthIn(kChemicalFields, ChemicalRow::Properties),
                     kBoxHeight);
}

// The place of a field within its row picks its tops, while its enum value picks its slot in
// labels_ and edits_. The two are different numbers and must not be swapped: Edit, Label and
// MoveFocusByKey all rely on the enum value as index.
void ChemicalFields::BuildPropertyRows(QGroupBox& group) {
  const Layout& at = LayoutOf(variant_);
  const std::vector<ChemicalField> fields = FieldsOfRow(ChemicalRow::Properties);
  for (int place = 0; place < static_cast<int>(fields.size()); ++place) {
    const ChemicalField field = fields[static_cast<std::size_t>(place)];
    const ChemicalFieldEntry& entry = FieldEntry(field);
    labels_[static_cast<std::size_t>(field)] =
        AddLabel(group, WidgetName(entry, "Label"), LabelOf(field), at.Properties.LabelLeft,
                 at.PropertyLabelTops.Of(place), CaptionLabelWidth(entry, at.Captions, kFitText),
                 {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
    edits_[static_cast<std::size_t>(field)] =
        AddFieldBox(group, entry.Kind, WidgetName(entry, "Edit"), at.Properties.ValueLeft,
                    at.Properties.Tops.Of(place), at.Properties.ValueWidth);
  }
}

// FollowEdits comes last because it dereferences the box of every field. The order also means that
// a half-life's tick handler is connected before the handler that copies its text to the draft, so
// on a change the tick is worked out first.
void ChemicalFields::BuildGroups(QDialog& dialog, int typeGroupsTop) {
  BuildTypeGroups(dialog, typeGroupsTop);
  BuildHalfLives(dialog);
  FollowEdits(dialog);
}

// Every box's text is its field's text in the draft, from the first change on.
void ChemicalFields::FollowEdits(QDialog& dialog) {
  for (const ChemicalFieldEntry& entry : kChemicalFields) {
    const ChemicalField field = entry.Id;
    QLineEdit* edit = Edit(field);
    // The dialog is the context object, so the connection ends with it. The text is read from the
    // box when the signal arrives, not when the connection is made.
    QObject::connect(&EntryOf(edit), &EntryField::Changed, &dialog,
                     [this, field, edit] { draft_.Text(field) = edit->text(); });
  }
}

// A label whose field has no written caption, or is not used by the type, keeps the text it has,
// even one written for an earlier type.
void ChemicalFields::WriteCaptions(ChemicalType type) {
  for (const ChemicalFieldEntry& entry : kChemicalFields) {
    if (entry.WrittenCaption != nullptr && UsedBy(entry, type))
      Label(entry.Id)->setText(LabelText(entry.WrittenCaption, texts_.DegreeSign, texts_.SuperscriptThree));
  }
}

void ChemicalFields::ShowText(ChemicalField field, const QString& text) {
  // The draft is set directly, so it holds the text even if the box reports no change. If the box
  // does report one, the handlers connected in the build steps run as they would for typing.
  draft_.Text(field) = text;
  ShowStartOfText(*Edit(field), text);
}

void ChemicalFields::ShowTick(int medium, bool ticked) {
  draft_.Negligible[medium] = ticked;
  // setChecked emits no clicked signal, so the handler that copies a click into the draft does not
  // run; that is why the draft is set here as well.
  negligibleChecks_[medium]->setChecked(ticked);
}

QLineEdit* ChemicalFields::HalfLifeEdit(int medium) const { return Edit(chemicals::HalfLifeField(medium)); }

void ChemicalFields::OnHalfLifeChanged(int medium) {
  // Reads the box and not the draft, which still holds the former text at this moment:
  // FollowEdits' handler for the same signal runs after this one.
  ShowTick(medium, negligible_.Typed(medium, HalfLifeEdit(medium)->text()));
}

QString ChemicalFields::ClickedText(int medium) {
  // The draft's tick already shows the state after the click. False therefore means the box has
  // just been unticked and the kept text is due; true means it has just been ticked, and the
  // current half-life goes to Tick along with the medium.
  if (!draft_.Negligible[medium]) return negligible_.UntickText(medium);
  return negligible_.Tick(medium, draft_.Text(chemicals::HalfLifeField(medium)));
}

// Passes each medium's tick together with its text, both from the draft, so the draft must already
// hold what is on show when this is called.
void ChemicalFields::KeepUntickTexts() {
  for (const ChemicalField field : FieldsOfRow(ChemicalRow::HalfLives)) {
    const int medium = FieldEntry(field).Slot;
    negligible_.KeepShown(medium, draft_.Negligible[medium], draft_.Text(field));
  }
}

// Works in passes: all frames, then their labels and boxes, then fonts, caption fitting and
// hiding. The three frames share one left, top and width and lie over each other, which works
// because ShowTypeGroup leaves one of them visible at a time.
void ChemicalFields::BuildTypeGroups(QDialog& dialog, int top) {
  const Layout& at = LayoutOf(variant_);
  typeGroupsBottom_ = top;
  for (int type = 1; type <= kChemicalTypeCount; ++type) {
    // RowOfType returns an optional, dereferenced here without a test. That holds only while each
    // number from 1 to kChemicalTypeCount is a type with a row of its own.
    const ChemicalRow row = *RowOfType(static_cast<ChemicalType>(type));
    const int height = GroupHeight(PlaceOfRow(row, at), RowLengthIn(kChemicalFields, row), kBoxHeight);
    typeGroups_[type] = AddFrame(dialog, RowName("typeGroup", type), QLatin1String(GroupCaption(row)), 240,
                                 top, 4215, height);
    // Keeps the bottom of the tallest group, so that what a dialog places below it clears
    // whichever type is shown.
    typeGroupsBottom_ = std::max(typeGroupsBottom_, top + height);
  }
  for (int type = 1; type <= kChemicalTypeCount; ++type) {
    const ChemicalRow row = *RowOfType(static_cast<ChemicalType>(type));
    const RowPlace& rowPlace = PlaceOfRow(row, at);
    const std::vector<ChemicalField> fields = FieldsOfRow(row);
    for (int place = 0; place < static_cast<int>(fields.size()); ++place) {
      const ChemicalField field = fields[static_cast<std::size_t>(place)];
      const ChemicalFieldEntry& entry = FieldEntry(field);
      const int editTop = rowPlace.Tops.Of(place);
      labels_[static_cast<std::size_t>(field)] =
          AddLabel(*typeGroups_[type], WidgetName(entry, "Label"), LabelOf(field), rowPlace.LabelLeft,
                   editTop + kCaptionBelowBoxTop, rowPlace.LabelWidth,
                   {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
      edits_[static_cast<std::size_t>(field)] =
          AddFieldBox(*typeGroups_[type], entry.Kind, WidgetName(entry, "Edit"), rowPlace.ValueLeft, editTop,
                      rowPlace.ValueWidth);
    }
  }
  // The note stands where a next box of the row would.
  typeThreeNoteLabel_ = AddLabel(
      *typeGroups_[static_cast<int>(ChemicalType::Three)], QStringLiteral("typeThreeNoteLabel"),
      QStringLiteral("Note that all values are dimensionless"), 120,
      PlaceOfRow(ChemicalRow::TypeThree, at).Tops.Of(RowLengthIn(kChemicalFields, ChemicalRow::TypeThree)),
      3975,
      {.Font = LabelFont::Inherited,
       .Height = kShortLabelHeight,
       .Alignment = Qt::AlignHCenter | Qt::AlignTop});
  for (int type = 1; type <= kChemicalTypeCount; ++type) {
    // The font is set before the captions are fitted, since where a caption breaks into lines
    // depends on the width of its letters.
    for (QWidget* child : typeGroups_[type]->findChildren<QWidget*>()) child->setFont(DialogFont());
    for (const ChemicalField field : FieldsOfRow(*RowOfType(static_cast<ChemicalType>(type))))
      FitCaptionIntoLines(*labels_[static_cast<std::size_t>(field)]);
    typeGroups_[type]->hide();
  }
}

void ChemicalFields::BuildHalfLives(QDialog& dialog) {
  constexpr int kHalfLifeGroupTop = 840;
  // The height counts kHalfLifeCount rows while the loop below builds one row for each field of
  // the table's half-life row, so the two counts must agree.
  const int height = GroupHeight(kHalfLives, kHalfLifeCount, kBoxHeight);
  halfLifeGroup_ =
      AddFrame(dialog, QStringLiteral("halfLifeGroup"), QLatin1String(GroupCaption(ChemicalRow::HalfLives)),
               4680, kHalfLifeGroupTop, 4080, height);
  halfLifeGroupBottom_ = kHalfLifeGroupTop + height;
  const std::vector<ChemicalField> fields = FieldsOfRow(ChemicalRow::HalfLives);
  for (int place = 0; place < static_cast<int>(fields.size()); ++place) {
    const ChemicalField field = fields[static_cast<std::size_t>(place)];
    const ChemicalFieldEntry& entry = FieldEntry(field);
    // The medium's number, which indexes the tick arrays, starts at 1; place starts at 0 and only
    // sets the height on the group.
    const int i = entry.Slot;
    const int top = kHalfLives.Tops.Of(place);
    labels_[static_cast<std::size_t>(field)] =
        AddLabel(*halfLifeGroup_, WidgetName(entry, "Label"), LabelOf(field), kHalfLives.LabelLeft,
                 top + kCaptionBelowBoxTop, kHalfLives.LabelWidth,
                 {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
    edits_[static_cast<std::size_t>(field)] =
        AddFieldBox(*halfLifeGroup_, entry.Kind, WidgetName(entry, "Edit"), kHalfLives.ValueLeft, top,
                    kHalfLives.ValueWidth);
    // The group is the parent and deletes the box; the array only refers to it.
    negligibleChecks_[i] = new NegligibleCheckBox(halfLifeGroup_);
    negligibleChecks_[i]->setObjectName(RowName("negligibleCheck", i));
    PlaceTwips(*negligibleChecks_[i], 2880, top + kTickBelowBoxTop, 255, 255);
    negligibleLabels_[i] =
        AddLabel(*halfLifeGroup_, RowName("negligibleLabel", i), QStringLiteral("Negligible"), 3120,
                 top + kCaptionBelowBoxTop, 900, {.Font = LabelFont::Inherited, .Height = kShortLabelHeight});
    QObject::connect(&EntryOf(Edit(field)), &EntryField::Changed, &dialog,
                     [this, i] { OnHalfLifeChanged(i); });
    // A click toggles the box; the draft follows before the dialog hears of it.
    QObject::connect(negligibleChecks_[i], &NegligibleCheckBox::clicked, &dialog,
                     [this, i](bool checked) { draft_.Negligible[i] = checked; });
  }
  for (QWidget* child : halfLifeGroup_->findChildren<QWidget*>()) child->setFont(DialogFont());
}

void ChemicalFields::ShowTypeGroup(ChemicalType type) {
  // Without this return no number would match and the loop would hide all three groups. The group
  // shown before stays; HideTypeGroups is the call that clears them.
  if (type == ChemicalType::None) return;
  for (int n = 1; n <= kChemicalTypeCount; ++n) typeGroups_[n]->setVisible(n == static_cast<int>(type));
}

void ChemicalFields::HideTypeGroups() {
  for (int n = 1; n <= kChemicalTypeCount; ++n) typeGroups_[n]->hide();
}

// Includes the boxes of hidden type groups, so the list is the same whatever type is shown. The
// build steps must have run, or it holds nulls.
std::vector<QLineEdit*> ChemicalFields::EditsInBoxOrder() const {
  std::vector<QLineEdit*> edits;
  for (const ChemicalRow row : {ChemicalRow::Properties, ChemicalRow::TypeOne, ChemicalRow::TypeTwo,
                                ChemicalRow::TypeThree, ChemicalRow::HalfLives}) {
    for (const ChemicalField field : FieldsOfRow(row)) edits.push_back(Edit(field));
  }
  return edits;
}

// Builds the whole column of stops for the field's situation, finds the field in it and steps
// once. Every key but Up counts as Down, so the caller must pass only those two. True means the
// field is one of these boxes, even when the focus stays put.
bool ChemicalFields::MoveFocusByKey(const QObject* field, int key, ChemicalType type, QWidget& above,
                                    QWidget& below, const QWidget& dialog) const {
  const auto found = std::find(edits_.begin(), edits_.end(), field);
  if (found == edits_.end()) return false;
  // The walk through the field's own group of partitioning data, or through
  // that of the type shown; a null stands for the group of no type.
  const ChemicalRow ownRow = FieldEntry(static_cast<ChemicalField>(found - edits_.begin())).InRow;
  // A field inside a type's group walks its own group whatever type is passed in. For a property
  // or a half-life the passed type decides, and with none the optional stays empty.
  const std::optional<ChemicalRow> typeRow =
      TypeOfRow(ownRow) != ChemicalType::None ? std::optional<ChemicalRow>(ownRow) : RowOfType(type);
  std::vector<QWidget*> walk = {&above};
  for (const ChemicalField f : FieldsOfRow(ChemicalRow::Properties)) walk.push_back(Edit(f));
  if (!typeRow) {
    // The null keeps a gap between properties and half-lives. With two properties the walk is
    // above at 0, properties at 1 and 2, null at 3 and half-lives from 4, so Down from 2 and Up
    // from 4 both meet the null and the focus stays.
    walk.push_back(nullptr);
  } else {
    for (const ChemicalField f : FieldsOfRow(*typeRow)) walk.push_back(Edit(f));
  }
  for (const ChemicalField f : FieldsOfRow(ChemicalRow::HalfLives)) walk.push_back(Edit(f));
  walk.push_back(&below);
  // The field is always found: properties and half-lives are in every walk, and a type's field
  // brings its own row with it.
  const std::size_t at = std::find(walk.begin(), walk.end(), field) - walk.begin();
  // isVisibleTo asks whether a box would show if the dialog did, so boxes in a hidden type group
  // are refused while the dialog's own visibility plays no part.
  QWidget* target = StepTarget(
      walk, at, key == Qt::Key_Up ? StepDirection::Up : StepDirection::Down, BlockedStep::Stay, nullptr,
      [&dialog](const QWidget& widget) { return widget.isEnabled() && widget.isVisibleTo(&dialog); });
  if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace kestrin
