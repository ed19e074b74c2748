#include "chemical/NewChemicalDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "chemical/ChemicalChecks.h"
#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/NegligibleCheckBox.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "platform/BoxText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

NewChemicalDialog::NewChemicalDialog(WindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      fields_(ChemicalFields::Variant::NewChemical, context.State.Texts, draft_) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("NewChemicalDialog"));

  titleBand_ = new TitleBand(QStringLiteral("New Chemical"), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*titleBand_, 0, 0, 9360, 255);

  chemicalNameLabel_ = MakeLabel(QStringLiteral("Chemical Name"), this, 240, 390);
  chemicalNameLabel_->setObjectName(QStringLiteral("chemicalNameLabel"));
  chemicalNameLabel_->setFont(DialogFont(true));
  chemicalNameLabel_->adjustSize();
  chemicalNameEdit_ = MakeEdit(QStringLiteral("chemicalNameEdit"), this, 1680, 360, 2700);
  connect(&EntryOf(chemicalNameEdit_), &EntryField::Changed, this,
          [this] { draft_.Name = chemicalNameEdit_->text(); });

  propertiesGroup_ = AddFrame(*this, QStringLiteral("propertiesGroup"), QString(), 240, 825, 4215, 1695);
  chemicalTypePromptLabel_ = MakeLabel(QStringLiteral("Chemical "), propertiesGroup_, 240, 270);
  chemicalTypePromptLabel_->setObjectName(QStringLiteral("chemicalTypePromptLabel"));
  const std::array<const char*, 4> typeCaptions = {nullptr, "Type &1", "Type &2", "Type &3"};
  for (int type = 1; type <= 3; ++type)
    typeOptions_[type] = new QRadioButton(QLatin1String(typeCaptions[type]), propertiesGroup_);
  for (int type = 1; type <= 3; ++type) {
    typeOptions_[type]->setObjectName(RowName("typeOption", type));
    PlaceTwips(*typeOptions_[type], 1080 + 960 * (type - 1), 240, 900, 255);
    connect(typeOptions_[type], &QRadioButton::toggled, this, [this, type](bool checked) {
      if (checked) draft_.Type = static_cast<ChemicalType>(type);
    });
    connect(typeOptions_[type], &QRadioButton::clicked, this, &NewChemicalDialog::OnTypeChosen);
  }
  fields_.BuildPropertyRows(*propertiesGroup_);
  fields_.BuildGroups(*this);
  const auto& halfLifeEdits = fields_.HalfLifeEdits();
  const auto& negligibleChecks = fields_.NegligibleChecks();
  for (int i = 1; i <= 7; ++i) {
    connect(negligibleChecks[i], &NegligibleCheckBox::clicked, this, [this, i] { OnNegligibleClicked(i); });
  }
  for (QWidget* child : propertiesGroup_->findChildren<QWidget*>()) child->setFont(DialogFont());

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 5520, 6000, 975,
                        kButtonHeight, true);
  okButton_->setEnabled(false);
  cancelButton_ = AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 6720, 6000, 975,
                            kButtonHeight, true);
  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 7890, 6000, 975,
                          kButtonHeight, true);
  connect(okButton_, &QPushButton::clicked, this, &NewChemicalDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &NewChemicalDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &NewChemicalDialog::OnHelpClicked);

  std::vector<QWidget*> tabOrder = {okButton_,         cancelButton_,           helpButton_,
                                    chemicalNameEdit_, typeOptions_[1],         typeOptions_[2],
                                    typeOptions_[3],   fields_.MolarMassEdit(), fields_.TemperatureEdit()};
  tabOrder.insert(tabOrder.end(), fields_.TypeOneEdits().begin(), fields_.TypeOneEdits().end());
  tabOrder.insert(tabOrder.end(), fields_.TypeTwoEdits().begin(), fields_.TypeTwoEdits().end());
  tabOrder.insert(tabOrder.end(), fields_.TypeThreeEdits().begin(), fields_.TypeThreeEdits().end());
  for (int i = 1; i <= 7; ++i) tabOrder.push_back(halfLifeEdits[i]);
  for (int i = 1; i <= 7; ++i) tabOrder.push_back(negligibleChecks[i]);
  for (std::size_t n = 1; n < tabOrder.size(); ++n) setTabOrder(tabOrder[n - 1], tabOrder[n]);
  for (QWidget* field : tabOrder) {
    if (qobject_cast<QLineEdit*>(field) != nullptr) field->installEventFilter(this);
  }

  ApplyDialogChrome(*this,
                    {.WidthTwips = 9030, .HeightTwips = 6585, .DefaultButton = okButton_, .Cancel = [this] {
                       OnCancelClicked();
                     }});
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
  if (ChemicalChecks(fields_, ChemicalChecks::Rules::NewChemical).Run(draft_.Type)) return true;
  context_.CheckRecord.ReportFault();
  return false;
}

// OK is enabled only once a type is chosen; without one the draft would be
// one of type 3.
ChemicalDraft NewChemicalDialog::TypedDraft() const {
  ChemicalDraft typed = draft_;
  if (typed.Type == ChemicalType::None) typed.Type = ChemicalType::Three;
  for (const chemicals::ChemicalColumn& column : chemicals::kColumns) {
    if (!chemicals::UsedBy(column, typed.Type)) typed.Text(column.Field).clear();
  }
  return typed;
}

// Here an untick also moves the focus, to the box's own half-life.
void NewChemicalDialog::OnNegligibleClicked(int i) {
  const auto& halfLifeEdits = fields_.HalfLifeEdits();
  if (draft_.Negligible[i]) {
    ShowNumberText(*halfLifeEdits[i], chemicals::NegligibleText());
    halfLifeEdits[i % 7 + 1]->setFocus();
  } else {
    halfLifeEdits[i]->setText(fields_.UntickText(i));
    halfLifeEdits[i]->setFocus();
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
    QWidget* target = key == Qt::Key_Up ? static_cast<QWidget*>(cancelButton_) : fields_.MolarMassEdit();
    if (target->isEnabled() && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return fields_.MoveFocusByKey(field, key, draft_.Type, *chemicalNameEdit_, *okButton_, *this);
}

}  // namespace kestrin
