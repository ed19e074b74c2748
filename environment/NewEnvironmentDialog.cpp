/*
 * Lets the user type an environment and gives it out as a draft once it has passed the checks.
 * Every text change of the name box or a value box is written to draft_ by a signal, so the draft
 * follows the boxes and is never read back from them. OK tests the name, then the areas, then all
 * tabs, stops at the first failure and reports it to the shared check record. Only a full pass
 * copies draft_ to typed_ and closes the dialog. The constructor must make the boxes and buttons
 * before the checks and the focus chain, which are built from them.
 */
#include "environment/NewEnvironmentDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentFocusChain.h"
#include "environment/EnvironmentLayout.h"
#include "environment/EnvironmentTabs.h"
#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

using environmentlayout::Utf8;

NewEnvironmentDialog::NewEnvironmentDialog(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("NewEnvironmentDialog"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("New Environmental Properties"), 0, 0, 8940);

  AddLabel(*this, QStringLiteral("environmentNameLabel"), QStringLiteral("Environment Name"), 240, 375, 1560,
           {.Font = LabelFont::DialogBold});
  environmentNameEdit_ = AddEntryBox(*this, QStringLiteral("environmentNameEdit"), 1890, 360, 3165);
  nameField_ = &EntryOf(environmentNameEdit_);
  connect(environmentNameEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { draft_[EnvironmentField::Name] = text; });

  propertyTabs_ = new EnvironmentTabs(EnvironmentTabs::Variant::NewEnvironment, this);
  PlaceTwips(*propertyTabs_, 90, 885, 8685, 4695);
  connect(propertyTabs_, &EnvironmentTabs::ValueChanged, this,
          [this](EnvironmentField field, const QString& text) { draft_[field] = text; });

  const DialogButtons buttons = AddDialogButtons(*this, {.Lefts = {5400, 6600, 7800}, .Top = 5880});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(okButton_, &QPushButton::clicked, this, &NewEnvironmentDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &NewEnvironmentDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &NewEnvironmentDialog::OnHelpClicked);

  checks_ = std::make_unique<EnvironmentChecks>(*propertyTabs_, EnvironmentChecks::Dialog::NewEnvironment);
  auto* chain = new EnvironmentFocusChain(*propertyTabs_, *environmentNameEdit_, *okButton_);
  std::vector<QWidget*> order = {okButton_, cancelButton_, helpButton_, environmentNameEdit_};
  // The Tab key visits OK, Cancel, Help and the name box, then the value boxes in the order of the
  // Down step. The walk ends when the chain comes back to OK, so the chain must lead there from
  // the last box.
  for (QWidget* next = chain->Target(environmentNameEdit_, StepDirection::Down); next != okButton_;
       next = chain->Target(order.back(), StepDirection::Down))
    order.push_back(next);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  ApplyDialogChrome(*this,
                    {.WidthTwips = 8895, .HeightTwips = 6465, .DefaultButton = okButton_, .Cancel = [this] {
                       OnCancelClicked();
                     }});
  LoadWindow();
  okButton_->setFocus();
}

// Defined here because the header only declares EnvironmentChecks, and unique_ptr needs the full
// type to delete it.
NewEnvironmentDialog::~NewEnvironmentDialog() = default;

void NewEnvironmentDialog::LoadWindow() {
  const QString squared = Utf8(context_.State.Texts.SuperscriptTwo);
  propertyTabs_->AreaHeadingLabel()->setText(QStringLiteral("Area (m") + squared + QLatin1Char(')'));
  propertyTabs_->NoteLabel()->setText(DensityNote(context_.State));
  for (const OwnDensity value : {OwnDensity::OfAir, OwnDensity::OfWater})
    for (QLabel* label : propertyTabs_->DensityLabels(value)) label->setText(QStringLiteral("-"));
  propertyTabs_->DensitiesGroup()->setTitle(environmentlayout::FrameCaption(
      EnvironmentRow::Density, &environmentlayout::FrameCaptions::NewEnvironment, context_.State.Texts));
  propertyTabs_->setCurrentIndex(kTabDimensions);
}

// RefuseNewName answers true for a name it refuses, so its result is turned round: true here means
// that the name passed.
bool NewEnvironmentDialog::CheckName() {
  if (!RefuseNewName(environmentNameEdit_->text(), *nameField_, EnvironmentNameRefusals())) return true;
  context_.CheckRecord.ReportFault();
  return false;
}

void NewEnvironmentDialog::OnOkClicked() {
  const BusyPointer busy;
  // Cleared first, so that faults of an earlier OK do not mix with those of this one.
  context_.CheckRecord.Clear();
  bool passed = CheckName();
  if (passed) {
    // The areas are checked once on their own, their tab then in front, and
    // again with the whole first tab.
    passed = checks_->CheckAreas();
    if (!passed) {
      context_.CheckRecord.ReportFault();
      propertyTabs_->setCurrentIndex(kTabDimensions);
    }
  }
  if (passed && !checks_->CheckAllTabs()) {
    context_.CheckRecord.ReportFault();
    passed = false;
  }
  if (passed) {
    typed_ = draft_;
    // The local pointer ends with this method; this second one starts before that, so the pointer
    // stays busy without a gap.
    busyAfterOk_.emplace();
    done(QDialog::Accepted);
  }
}

void NewEnvironmentDialog::OnCancelClicked() { done(QDialog::Rejected); }

void NewEnvironmentDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("NEWENV"), titleBand_, this);
}

}  // namespace kestrin
