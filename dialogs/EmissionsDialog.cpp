/*
 * Takes four emission rates and two inflow concentrations, checks them and hands them to the
 * model. What the user types stays in the boxes until OK, which checks each box, then the total,
 * and only then passes the numbers on. Sample values go the other way: they are written to the
 * state at once and shown from there, so beforeSample_ keeps the earlier state for Cancel to put
 * back. The arrays are used from element 1, in step with the numbers in the widgets' names.
 */
#include "dialogs/EmissionsDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/MousePointer.h"
#include "platform/NumberEdit.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

EmissionsDialog::EmissionsDialog(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("EmissionsDialog"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("Emissions and Inflows"), -15, 0, 4785);

  emissionRatesGroup_ = AddFrame(*this, QStringLiteral("emissionRatesGroup"),
                                 QStringLiteral("Emission Rate (kg/h)"), 285, 480, 4095, 2445);
  const QString rateCaptions[kEmissionRateCount + 1] = {
      QString(), QStringLiteral("Into Air"), QStringLiteral("Into Water"), QStringLiteral("Into Soil"),
      QStringLiteral("Into Sediment")};
  // The labels stand evenly, 510 twips apart, at 360, 870, 1380 and 1890. The boxes take their
  // places from the tables below, which do not keep that spacing, so moving a row means changing
  // both.
  for (int i = 1; i <= kEmissionRateCount; ++i)
    emissionRateLabels_[i] = AddLabel(*emissionRatesGroup_, QStringLiteral("emissionRateLabel%1").arg(i),
                                      rateCaptions[i], 330, 360 + 510 * (i - 1), 2235);
  const int rateTops[kEmissionRateCount + 1] = {0, 330, 825, 1365, 1905};
  const int rateLefts[kEmissionRateCount + 1] = {0, 2685, 2685, 2685, 2686};
  for (int i = 1; i <= kEmissionRateCount; ++i) {
    emissionRateEdits_[i] = AddNumberBox(*emissionRatesGroup_, QStringLiteral("emissionRateEdit%1").arg(i),
                                         rateLefts[i], rateTops[i]);
    // The edit and its entry field are kept side by side: the edit serves focus and key events,
    // the field serves the text and its checks.
    emissionRateFields_[i] = &EntryOf(emissionRateEdits_[i]);
  }

  inflowConcentrationsGroup_ =
      AddFrame(*this, QStringLiteral("inflowConcentrationsGroup"),
               QStringLiteral("Advective Inflow Concentrations "), 285, 3120, 4095, 1515);
  // Created without a caption, which is set further down because it contains a character from the
  // state's texts.
  inflowConcentrationLabels_[1] = AddLabel(
      *inflowConcentrationsGroup_, QStringLiteral("inflowConcentrationLabel1"), QString(), 375, 360, 2280);
  inflowConcentrationLabels_[2] =
      AddLabel(*inflowConcentrationsGroup_, QStringLiteral("inflowConcentrationLabel2"),
               QStringLiteral("Concentration in Water (ng/L)"), 360, 885, 2295);
  const int concentrationTops[kInflowConcentrationCount + 1] = {0, 360, 795};
  for (int i = 1; i <= kInflowConcentrationCount; ++i) {
    inflowConcentrationEdits_[i] =
        AddNumberBox(*inflowConcentrationsGroup_, QStringLiteral("inflowConcentrationEdit%1").arg(i), 2685,
                     concentrationTops[i]);
    inflowConcentrationFields_[i] = &EntryOf(inflowConcentrationEdits_[i]);
  }

  sampleValuesButton_ =
      AddButton(*this, QStringLiteral("sampleValuesButton"), QStringLiteral("Sample &Values"), 2880, 4800,
                1455, {.Caption = ButtonCaption::Wrapped});
  const DialogButtons buttons =
      AddDialogButtons(*this, {.Lefts = {960, 2160, 3360}, .Top = 5400, .Caption = ButtonCaption::Wrapped});
  okButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(sampleValuesButton_, &QPushButton::clicked, this, &EmissionsDialog::OnSampleValuesClicked);
  connect(okButton_, &QPushButton::clicked, this, &EmissionsDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &EmissionsDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &EmissionsDialog::OnHelpClicked);

  // The arrow keys move along five of the boxes; the sediment box takes none.
  for (int i : {1, 2, 3}) emissionRateEdits_[i]->installEventFilter(this);
  for (int i : {1, 2}) inflowConcentrationEdits_[i]->installEventFilter(this);

  // The chrome's Cancel calls OnCancelClicked and not reject() alone, so that leaving by Esc puts
  // back the texts and the state as well.
  ApplyDialogChrome(*this, {.WidthTwips = 4695,
                            .HeightTwips = 5910,
                            .DefaultButton = okButton_,
                            .Cancel = [this] { OnCancelClicked(); },
                            .Font = DialogFont(FontWeight::Bold)});

  inflowConcentrationLabels_[1]->setText(QStringLiteral("Concentration in Air (ng/m") +
                                         QString::fromStdString(context_.State.Texts.SuperscriptThree) +
                                         QStringLiteral(")"));
  // These three depend on their order. The state is zeroed, the boxes show it, and the snapshot is
  // read from the boxes; taken any earlier, it would hold what the boxes had before they were
  // filled.
  ZeroStateValues();
  ShowStateValues();
  StoreSnapshot();
}

// Packs the fields from index 0, rates before concentrations, leaving out the unused first element
// of each array. The order decides which box is reported when several are wrong: the topmost one.
std::array<EntryField*, kEmissionRateCount + kInflowConcentrationCount> EmissionsDialog::CheckedFields()
    const {
  std::array<EntryField*, kEmissionRateCount + kInflowConcentrationCount> fields{};
  auto next = fields.begin();
  next = std::copy(emissionRateFields_.begin() + 1, emissionRateFields_.end(), next);
  std::copy(inflowConcentrationFields_.begin() + 1, inflowConcentrationFields_.end(), next);
  return fields;
}

void EmissionsDialog::StoreSnapshot() {
  EmissionsSnapshot& snapshot = context_.Snapshots.Emissions;
  for (int i = 1; i <= kEmissionRateCount; ++i) snapshot.EmisRate[i] = emissionRateFields_[i]->Text();
  for (int i = 1; i <= kInflowConcentrationCount; ++i)
    snapshot.AdvConc[i] = inflowConcentrationFields_[i]->Text();
}

// Puts back the boxes only; the state is OnCancelClicked's concern. The check record is cleared
// because a fault noted for the replaced texts no longer applies to what is shown.
void EmissionsDialog::RestoreSnapshot() {
  const EmissionsSnapshot& snapshot = context_.Snapshots.Emissions;
  for (int i = 1; i <= kEmissionRateCount; ++i) emissionRateFields_[i]->SetText(snapshot.EmisRate[i]);
  for (int i = 1; i <= kInflowConcentrationCount; ++i)
    inflowConcentrationFields_[i]->SetText(snapshot.AdvConc[i]);
  context_.CheckRecord.Clear();
}

// Once the check passes, the values kept from before the samples are dropped, as there is nothing
// left to cancel. EmissionsAccepted runs before HandOverEntries, so it cannot count on typed
// numbers being in the state yet. The hand-over reads the boxes after the dialog has closed, so
// nothing may refill or destroy them in between.
void EmissionsDialog::OnOkClicked() {
  const BusyPointer busy;
  context_.CheckRecord.Clear();
  if (CheckEntries()) {
    beforeSample_.reset();
    accept();
    if (context_.Steps != nullptr) context_.Steps->EmissionsAccepted();
    HandOverEntries();
  } else {
    context_.CheckRecord.ReportFault();
  }
}

// Zero passes here, since a single medium may well have no emission; a form of nothing but zeros
// is left to the total check.
std::optional<FieldFault> EmissionFault(double number) {
  if (number < 0)
    return FieldFault{messages::TitleNegative, messages::MsgNegative, messages::StyleExclamation};
  return std::nullopt;
}

// The exact comparison with 0 relies on CheckEntries having refused negative entries first. With
// none below 0, the sum is 0 only if every entry is, and no pair such as 5 and -5 can cancel out.
std::optional<FieldFault> EmissionsTotalFault(double total) {
  if (total == 0)
    return FieldFault{messages::TitleTotalZero, messages::MsgAtLeastOne, messages::StyleExclamation};
  return std::nullopt;
}

// Works in two passes. The first stops at the first box that fails, so one message is dealt with
// at a time; the second adds up the boxes only when all have passed. With 1000 for water and 0
// elsewhere both pass; -5 for soil stops the first pass at the third box; six zeros get through
// the first and fail the second.
bool EmissionsDialog::CheckEntries() {
  for (EntryField* field : CheckedFields()) {
    const std::optional<double> number = CheckNumberField(*field);
    if (!number) return false;
    if (const std::optional<FieldFault> fault = EmissionFault(*number)) {
      ShowFieldError(*field, fault->Title, fault->Message, fault->Style, FaultText::Cleared);
      return false;
    }
  }
  double total = 0;
  // Reads the texts again because the first pass keeps no numbers. HandOverEntries uses the same
  // reading, so the total is made of the numbers it will pass on.
  for (EntryField* field : CheckedFields()) total += LeadingNumberOrZero(field->Text().toStdString());
  if (const std::optional<FieldFault> fault = EmissionsTotalFault(total)) {
    // The fault belongs to the boxes together, so no single field is passed along.
    ShowGroupError({}, fault->Title, fault->Message, nullptr);
    return false;
  }
  return true;
}

// The boxes are always put back, the state only if sample values were written, since typing alone
// does not touch it. The focus moves to Compute only while the main window shows the icon of the
// emissions step.
void EmissionsDialog::OnCancelClicked() {
  RestoreSnapshot();
  if (beforeSample_) {
    // Only the two arrays that the samples overwrite are put back; the rest of Emis is left alone.
    context_.State.Emis.EmisRate = beforeSample_->EmisRate;
    context_.State.Emis.AdvConc = beforeSample_->AdvConc;
    beforeSample_.reset();
  }
  reject();
  if (context_.Steps != nullptr && context_.Steps->StepIconVisible(InputStep::Emissions))
    context_.Steps->FocusButton(MainButton::Compute);
}

// The snapshot is left as it was at the opening, and only the first click
// keeps the state's values, so that Cancel returns texts and state to the
// opening however often the sample values were written.
void EmissionsDialog::OnSampleValuesClicked() {
  const BusyPointer busy;
  if (!beforeSample_)
    beforeSample_ = EmissionInputs{context_.State.Emis.EmisRate, context_.State.Emis.AdvConc};
  WriteSampleValues();
  ShowStateValues();
  okButton_->setFocus();
}

void EmissionsDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("EMISSIONS"), titleBand_, this);
}

// Replaces whatever is in the boxes, typed text included, so it belongs only where that text may
// be lost.
void EmissionsDialog::ShowStateValues() {
  const EmisData& emis = context_.State.Emis;
  for (int i = 1; i <= kEmissionRateCount; ++i)
    emissionRateFields_[i]->SetText(QString::fromStdString(FormatNumber(emis.EmisRate[i])));
  for (int i = 1; i <= kInflowConcentrationCount; ++i)
    inflowConcentrationFields_[i]->SetText(QString::fromStdString(FormatNumber(emis.AdvConc[i])));
}

// The constructor calls this, so a newly created dialog begins with zeros even if an earlier one
// had its values accepted.
void EmissionsDialog::ZeroStateValues() {
  EmisData& emis = context_.State.Emis;
  for (int i = 1; i <= kEmissionRateCount; ++i) emis.EmisRate[i] = 0;
  for (int i = 1; i <= kInflowConcentrationCount; ++i) emis.AdvConc[i] = 0;
}

// Changes the state alone; the caller must run ShowStateValues for the boxes to follow. The set
// passes both checks as it stands: nothing is negative and the rates add up to 3000.
void EmissionsDialog::WriteSampleValues() {
  EmisData& emis = context_.State.Emis;
  emis.EmisRate[1] = 1000;
  emis.EmisRate[2] = 1000;
  emis.EmisRate[3] = 1000;
  emis.EmisRate[4] = 0;
  emis.AdvConc[1] = 0;
  emis.AdvConc[2] = 0;
}

// Expects texts that CheckEntries has passed, because one that does not begin with a number would
// be read as 0 without a word. Both arrays start zeroed, so the unused element 0 is 0 as well.
void EmissionsDialog::HandOverEntries() {
  EmissionRates rates{};
  InflowConcentrations concentrations{};
  for (int i = 1; i <= kEmissionRateCount; ++i)
    rates[i] = LeadingNumberOrZero(emissionRateFields_[i]->Text().toStdString());
  for (int i = 1; i <= kInflowConcentrationCount; ++i)
    concentrations[i] = LeadingNumberOrZero(inflowConcentrationFields_[i]->Text().toStdString());
  model::AcceptEmissions(context_.State, rates, concentrations);
}

// Turns Up and Down in the boxes that have this filter into focus moves. Returning true ends the
// event there, so the box does not act on the key too; everything else goes on to QDialog.
bool EmissionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Down && key != Qt::Key_Up) return QDialog::eventFilter(watched, event);

  // The cycle: air, water, soil emission, air concentration, water concentration.
  const std::array<QLineEdit*, 5> cycle = {emissionRateEdits_[1], emissionRateEdits_[2],
                                           emissionRateEdits_[3], inflowConcentrationEdits_[1],
                                           inflowConcentrationEdits_[2]};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (cycle[i] != watched) continue;
    // Both directions wrap round. Down from the last box gives (4 + 1) % 5 = 0; Up from the first
    // gives (0 + 5 - 1) % 5 = 4. The size is added before 1 is taken away because the index is
    // unsigned and must not drop below 0.
    const std::size_t next =
        key == Qt::Key_Down ? (i + 1) % cycle.size() : (i + cycle.size() - 1) % cycle.size();
    cycle[next]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kestrin
