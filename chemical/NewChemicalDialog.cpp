#include "chemical/NewChemicalDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

#include "chemical/ChemicalChecks.h"
#include "chemical/ChemicalRecord.h"
#include "chemical/NegligibleCheckBox.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

// The space between the properties group and the type groups below it.
constexpr int kGapBelowPropertiesGroup = 120;
// The least space between the half-life group and the buttons below it.
constexpr int kGapAboveButtons = 150;
// The space from the buttons to the dialog's bottom.
constexpr int kMarginBelowButtons = 210;

}  // namespace

NewChemicalDialog::NewChemicalDialog(WindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      fields_(ChemicalFields::Variant::NewChemical, context.State.Texts, draft_) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("NewChemicalDialog"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("New Chemical"), 0, 0, 9360);

  chemicalNameLabel_ = AddLabel(*this, QStringLiteral("chemicalNameLabel"), QStringLiteral("Chemical Name"),
                                240, 390, kFitText, {.Font = LabelFont::DialogBold});
  chemicalNameEdit_ = AddEntryBox(*this, QStringLiteral("chemicalNameEdit"), 1680, 360, 2700);
  connect(&EntryOf(chemicalNameEdit_), &EntryField::Changed, this,
          [this] { draft_.Name = chemicalNameEdit_->text(); });

  // The groups follow from their rows: the type groups stand below the
  // properties group, and the buttons end level with the lowest of them.
  constexpr int kPropertiesTop = 825;
  const int propertiesHeight = fields_.PropertiesGroupHeight();
  propertiesGroup_ = AddFrame(*this, QStringLiteral("propertiesGroup"), QString(), 240, kPropertiesTop, 4215,
                              propertiesHeight);
  chemicalTypePromptLabel_ =
      AddLabel(*propertiesGroup_, QStringLiteral("chemicalTypePromptLabel"), QStringLiteral("Chemical "), 240,
               270, kFitText, {.Font = LabelFont::Inherited});
  for (int type = 1; type <= kChemicalTypeCount; ++type) {
    typeOptions_[type] =
        AddOptionButton(*propertiesGroup_, RowName("typeOption", type), QStringLiteral("Type &%1").arg(type),
                        1080 + 960 * (type - 1), 240, 900, 255);
    connect(typeOptions_[type], &QRadioButton::toggled, this, [this, type](bool checked) {
      if (checked) draft_.Type = static_cast<ChemicalType>(type);
    });
    connect(typeOptions_[type], &QRadioButton::clicked, this, &NewChemicalDialog::OnTypeChosen);
  }
  fields_.BuildPropertyRows(*propertiesGroup_);
  fields_.BuildGroups(*this, kPropertiesTop + propertiesHeight + kGapBelowPropertiesGroup);
  for (int i = 1; i <= kHalfLifeCount; ++i) {
    connect(fields_.NegligibleCheck(i), &NegligibleCheckBox::clicked, this,
            [this, i] { OnNegligibleClicked(i); });
  }
  for (QWidget* child : propertiesGroup_->findChildren<QWidget*>()) child->setFont(DialogFont());

  const int buttonsTop =
      std::max(fields_.TypeGroupsBottom() - kButtonHeight, fields_.HalfLifeGroupBottom() + kGapAboveButtons);
  const DialogButtons buttons = AddDialogButtons(*this, {.Lefts = {5520, 6720, 7890}, .Top = buttonsTop});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  okButton_->setEnabled(false);
  connect(okButton_, &QPushButton::clicked, this, &NewChemicalDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &NewChemicalDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &NewChemicalDialog::OnHelpClicked);

  std::vector<QWidget*> tabOrder = {okButton_, cancelButton_, helpButton_, chemicalNameEdit_};
  tabOrder.insert(tabOrder.end(), typeOptions_.begin() + 1, typeOptions_.end());
  const std::vector<QLineEdit*> edits = fields_.EditsInBoxOrder();
  tabOrder.insert(tabOrder.end(), edits.begin(), edits.end());
  for (int i = 1; i <= kHalfLifeCount; ++i) tabOrder.push_back(fields_.NegligibleCheck(i));
  for (std::size_t n = 1; n < tabOrder.size(); ++n) setTabOrder(tabOrder[n - 1], tabOrder[n]);
  chemicalNameEdit_->installEventFilter(this);
  for (QLineEdit* edit : edits) edit->installEventFilter(this);

  ApplyDialogChrome(*this, {.WidthTwips = 9030,
                            .HeightTwips = buttonsTop + kButtonHeight + kMarginBelowButtons,
                            .DefaultButton = okButton_,
                            .Cancel = [this] { OnCancelClicked(); }});
  cancelButton_->setFocus();
}

void NewChemicalDialog::OnTypeChosen() {
  fields_.ShowTypeGroup(draft_.Type);
  fields_.HalfLifeGroup()->setVisible(true);
  okButton_->setEnabled(true);
  chemicalNameEdit_->setFocus();
}

void NewChemicalDialog::OnOkClicked() {
  const BusyPointer busy;
  context_.CheckRecord.Clear();
  if (!CheckFields()) return;
  typed_ = TypedDraft();
  accept();
}

void NewChemicalDialog::OnCancelClicked() { reject(); }

void NewChemicalDialog::OnHelpClicked() { ShowHelp(QStringLiteral("NEWCHEM"), titleBand_, this); }

// The checks in their order; the first fault ends them and is recorded as
// the dialog's. True when every field passed.
bool NewChemicalDialog::CheckFields() {
  const int style = messages::StyleExclamation;
  if (draft_.Name.isEmpty()) {
    ShowFieldError(EntryOf(chemicalNameEdit_), messages::TitleIncomplete, messages::MsgIncomplete, style,
                   FaultText::Kept);
    context_.CheckRecord.ReportFault();
    return false;
  }
  if (ChemicalChecks(fields_, ChemicalChecks::Dialog::NewChemical).Run(draft_.Type)) return true;
  context_.CheckRecord.ReportFault();
  return false;
}

// OK is enabled only once a type is chosen; without one the draft would be
// one of type 3.
ChemicalDraft NewChemicalDialog::TypedDraft() const {
  ChemicalDraft typed = draft_;
  if (typed.Type == ChemicalType::None) typed.Type = ChemicalType::Three;
  for (const ChemicalFieldEntry& column : kChemicalFields) {
    if (!UsedBy(column, typed.Type)) typed.Text(column.Id).clear();
  }
  return typed;
}

// A tick moves the focus to the next half-life; here an untick also moves
// it, to the box's own half-life, with the cursor after its text.
void NewChemicalDialog::OnNegligibleClicked(int i) {
  const QString text = fields_.ClickedText(i);
  if (draft_.Negligible[i]) {
    fields_.ShowText(chemicals::HalfLifeField(i), text);
    fields_.NextHalfLifeEdit(i)->setFocus();
  } else {
    fields_.HalfLifeEdit(i)->setText(text);
    fields_.HalfLifeEdit(i)->setFocus();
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
  if (field == chemicalNameEdit_) {
    QWidget* target =
        key == Qt::Key_Up ? static_cast<QWidget*>(cancelButton_) : fields_.EditsInBoxOrder().front();
    if (target->isEnabled() && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return fields_.MoveFocusByKey(field, key, draft_.Type, *chemicalNameEdit_, *okButton_, *this);
}

}  // namespace kestrin
