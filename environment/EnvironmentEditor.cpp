#include "environment/EnvironmentEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SnapshotValues.h"
#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentFocusChain.h"
#include "environment/EnvironmentLayout.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentSaveConflictDialog.h"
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

namespace {

constexpr int kEnvironmentStep = 3;

// A focus that leaves because another window came up, or a popup opened,
// is not the user leaving the box.
bool UserLeftBox(const QEvent* event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

EnvironmentEditor::EnvironmentEditor(WindowContext& app, QWidget* parent)
    : QDialog(parent),
      app_(app),
      database_(DataConnection::UniqueName(QStringLiteral("EnvironmentEditor.database"))) {
  setObjectName(QStringLiteral("EnvironmentEditor"));

  titleBand_ = new TitleBand(QStringLiteral("Environmental Properties"), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*titleBand_, 0, 0, 8880, 255);

  QLabel* nameLabel = AddLabel(*this, QStringLiteral("environmentNameLabel"),
                               QStringLiteral("Environment Name"), 240, 405, 1560);
  nameLabel->setFont(DialogFont(true));

  environmentNameCombo_ = new QComboBox(this);
  environmentNameCombo_->setObjectName(QStringLiteral("environmentNameCombo"));
  environmentNameCombo_->setFont(DialogFont());
  environmentNameCombo_->setEditable(true);
  // A typed name looks nothing up: no completion, no insertion into the list.
  environmentNameCombo_->setCompleter(nullptr);
  environmentNameCombo_->setInsertPolicy(QComboBox::NoInsert);
  // Nor does leaving the box or pressing Enter: the combo box would choose
  // the item whose text the typed name matches.
  QObject::disconnect(environmentNameCombo_->lineEdit(), SIGNAL(editingFinished()), environmentNameCombo_,
                      nullptr);
  QObject::disconnect(environmentNameCombo_->lineEdit(), SIGNAL(returnPressed()), environmentNameCombo_,
                      nullptr);
  environmentNameCombo_->setMaxVisibleItems(12);
  PlaceTwips(*environmentNameCombo_, 1890, 360, 3435, 315);
  nameField_ = new EntryField(*environmentNameCombo_);
  connect(environmentNameCombo_, &QComboBox::activated, this, &EnvironmentEditor::OnEnvironmentPicked);
  environmentNameCombo_->view()->installEventFilter(this);

  newEnvironmentButton_ = AddButton(*this, QStringLiteral("newEnvironmentButton"),
                                    QStringLiteral("&New Environment"), 5520, 330, 1695, 375, false);
  connect(newEnvironmentButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnNewEnvironmentClicked);

  propertyTabs_ = new EnvironmentTabs(EnvironmentTabs::Variant::Editor, this);
  PlaceTwips(*propertyTabs_, 90, 885, 8685, 4695);

  QGroupBox* databaseGroup = AddFrame(*this, QStringLiteral("databaseGroup"),
                                      QStringLiteral("Database Operations"), 90, 5610, 2775, 810);
  saveButton_ = AddButton(*databaseGroup, QStringLiteral("saveButton"), QStringLiteral("&Save"), 165, 330,
                          1095, 375, false);
  deleteButton_ = AddButton(*databaseGroup, QStringLiteral("deleteButton"), QStringLiteral("&Delete"), 1485,
                            330, 1095, 375, false);
  connect(saveButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnSaveClicked);
  connect(deleteButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnDeleteClicked);

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QStringLiteral("O&K"), 5400, 5880, 975, 375, true);
  cancelButton_ =
      AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 6600, 5880, 975, 375, true);
  helpButton_ =
      AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 7800, 5880, 975, 375, true);
  connect(okButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &EnvironmentEditor::OnHelpClicked);

  checks_ = std::make_unique<EnvironmentChecks>(app_.State, *propertyTabs_, EnvironmentChecks::Rules::Editor);
  focusChain_ = new EnvironmentFocusChain(*propertyTabs_, *environmentNameCombo_, *okButton_);
  environmentNameCombo_->installEventFilter(this);
  if (environmentNameCombo_->lineEdit() != nullptr)
    environmentNameCombo_->lineEdit()->installEventFilter(this);
  propertyTabs_->AreaEdits()[1]->installEventFilter(this);
  propertyTabs_->AreaEdits()[2]->installEventFilter(this);
  SetTabOrder();

  ApplyDialogChrome(*this,
                    {.WidthTwips = 8880, .HeightTwips = 6495, .DefaultButton = okButton_, .Cancel = [this] {
                       OnCancelClicked();
                     }});
  LoadWindow();
  okButton_->setFocus();
}

EnvironmentEditor::~EnvironmentEditor() = default;

void EnvironmentEditor::SetTabOrder() {
  std::vector<QWidget*> order = {okButton_, cancelButton_, helpButton_, newEnvironmentButton_,
                                 environmentNameCombo_};
  QWidget* current = environmentNameCombo_;
  for (QWidget* next = focusChain_->Target(environmentNameCombo_, true); next != okButton_;
       next = focusChain_->Target(current, true)) {
    order.push_back(next);
    current = next;
  }
  order.push_back(saveButton_);
  order.push_back(deleteButton_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void EnvironmentEditor::LoadWindow() {
  const BusyPointer busy;
  const QString squared = Utf8(app_.State.Texts.SuperscriptTwo);
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  propertyTabs_->VolumeFractionsGroup()->setTitle(QStringLiteral("Volume Fractions"));
  propertyTabs_->DensitiesGroup()->setTitle(QStringLiteral("Densities for subcompartments (kg/m") + cubed +
                                            QLatin1Char(')'));
  propertyTabs_->AreaHeadingLabel()->setText(QStringLiteral("Area (m") + squared + QLatin1Char(')'));
  LoadTable();
  propertyTabs_->setCurrentIndex(kTabDimensions);
}

void EnvironmentEditor::LoadTable() {
  std::optional<EnvironmentReload> table = ReadReload(std::nullopt);
  tableLoaded_ = table.has_value();
  if (table) {
    FillNameList(table->Names);
    ShowStartOfText(*environmentNameCombo_, table->Record ? StoredText(*table->Record, 0) : QString());
    if (table->Record) ShowRecord(*table->Record);
  }
  StoreSnapshot();
  if (table) return;
  // An unreadable table leaves the list empty; the user is told once for
  // each opening that could not read it.
  SetNormalPointer();
  ShowMessage(database_.Error() +
                  QStringLiteral("\r\n\r\nThe list of stored environments stays empty. An environment "
                                 "can still be typed with \"New Environment\"."),
              messages::StyleExclamation, QStringLiteral("Environment Database"));
  SetBusyPointer();
}

void EnvironmentEditor::showEvent(QShowEvent* event) {
  // The editor stays loaded between openings: a table that could not be
  // read last time is read again, into an editor that shows nothing yet.
  if (shownBefore_ && !tableLoaded_) {
    const BusyPointer busy;
    if (environmentNameCombo_->currentText().isEmpty() && !shownRow_) {
      LoadTable();
    } else if (const auto names = ReadEnvironmentNames(BindTable())) {
      tableLoaded_ = true;
      FillNameList(*names);
    } else {
      ReportDatabaseFault(QStringLiteral("The list of stored environments could not be read."));
    }
  }
  shownBefore_ = true;
  QDialog::showEvent(event);
}

DataConnection& EnvironmentEditor::BindTable() {
  database_.Bind(Utf8(app_.State.Sim.DBName), EnvironmentTable());
  return database_;
}

// Each entry of the list remembers its record's row; the name box keeps its text.
void EnvironmentEditor::FillNameList(const QList<StoredName>& names) {
  const QString text = environmentNameCombo_->currentText();
  listRows_ = kestrin::FillNameList(*environmentNameCombo_, names);
  // Filling an empty list selects its first item; the name box keeps its text.
  environmentNameCombo_->setCurrentIndex(-1);
  ShowStartOfText(*environmentNameCombo_, text);
}

std::optional<EnvironmentReload> EnvironmentEditor::ReadReload(std::optional<RowId> row) {
  auto reload = ReadEnvironmentReload(BindTable(), row);
  // The list may no longer match the table: the next opening reads it again.
  if (!reload) tableLoaded_ = false;
  return reload;
}

void EnvironmentEditor::ApplyReload(const EnvironmentReload& reload) {
  tableLoaded_ = true;
  environmentNameCombo_->setEditText(QString());
  FillNameList(reload.Names);
  shownRow_.reset();
  if (!reload.Record) return;
  ShowStartOfText(*environmentNameCombo_, StoredText(*reload.Record, 0));
  const auto& boxes = propertyTabs_->ValueEdits();
  for (int n = 0; n < kEnvironmentValueCount; ++n)
    ShowNumberText(*boxes[n], StoredText(*reload.Record, n + 1));
  shownRow_ = reload.Record->Row;
}

void EnvironmentEditor::TakeOutcome(const EnvironmentConfirmOutcome& outcome) {
  if (outcome.ListOutdated) tableLoaded_ = false;
  if (outcome.Reload) ApplyReload(*outcome.Reload);
  titleBand_->SetNormal();
  // The boxes keep what was typed; the focus goes where the refused
  // fractions can be corrected.
  if (outcome.FractionFault) {
    propertyTabs_->setCurrentIndex(kTabDimensions);
    propertyTabs_->VolumeFractionEdits()[*outcome.FractionFault]->setFocus(Qt::OtherFocusReason);
  }
}

void EnvironmentEditor::ReportDatabaseFault(const QString& what) {
  ReportEnvironmentDatabaseFault(database_, what);
}

EnvironmentTexts EnvironmentEditor::ShownTexts() const {
  return {environmentNameCombo_->currentText(), propertyTabs_->ValueTexts()};
}

void EnvironmentEditor::ShowRecord(const StoredRecord& record) {
  EnvironmentTabs& t = *propertyTabs_;
  shownRow_ = record.Row;
  // Each box takes its field's stored text, or none: nothing of the record
  // shown before stays under this one's name. A number too wide for its box
  // shows in a form of the same value that fits.
  auto show = [&](QLineEdit* box, int position) { ShowNumberText(*box, StoredText(record, position)); };

  for (int i = 1; i <= 2; ++i) show(t.AreaEdits()[i], i);
  for (int i = 1; i <= 4; ++i) show(t.DepthEdits()[i], 2 + i);
  for (int i = 1; i <= 8; ++i) show(t.VolumeFractionEdits()[i], 6 + i);

  auto& density = app_.State.EnvProp.Density;
  density[Compartment::Water][Phase::Water] = kWaterDensity;
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  const QString air = Utf8(model::AirDensityLabel(app_.State));
  const QString water = Utf8(PlainSingle(density[Compartment::Water][Phase::Water]));
  t.NoteLabel()->setText(QStringLiteral("Note that 'air vapour' is ") +
                         QStringLiteral("assumed to have a density of ") + air + QStringLiteral(" kg/m") +
                         cubed + QStringLiteral(" and ") + QStringLiteral("'pure' water has a density of ") +
                         water + QStringLiteral(" kg/m") + cubed);
  for (QLabel* label : t.AirDensityLabels()) label->setText(air);
  for (QLabel* label : t.WaterDensityLabels()) label->setText(water);

  for (int i = 1; i <= 5; ++i) show(t.DensityEdits()[i], 14 + i);
  for (int k = 3; k <= 5; ++k) show(t.OrganicCarbonEdits()[k], 17 + k);
  show(t.ResidenceTimeEdits()[1], 23);
  show(t.ResidenceTimeEdits()[2], 24);
  show(t.ResidenceTimeEdits()[4], 25);
  show(t.LipidEdit(), 26);
  for (int i = 1; i <= 4; ++i) show(t.TransportVelocityEdits()[i], 26 + i);
  show(t.ScavengingRatioEdit(), 39);
  for (int i = 5; i <= 12; ++i) show(t.TransportVelocityEdits()[i], 26 + i);

  ProtectReservedNames();
}

void EnvironmentEditor::ProtectReservedNames() {
  const bool open = !IsReservedEnvironment(environmentNameCombo_->currentText());
  saveButton_->setEnabled(open);
  deleteButton_->setEnabled(open);
}

void EnvironmentEditor::SetAirDensityLabels() {
  const QString air = Utf8(model::AirDensityLabel(app_.State));
  for (QLabel* label : propertyTabs_->AirDensityLabels()) label->setText(air);
}

void EnvironmentEditor::OnEnvironmentPicked(int index) {
  nameField_->SetNormal();
  if (index < 0 || index >= listRows_.size()) return;
  const QString name = environmentNameCombo_->itemText(index);
  if (name.isEmpty()) return;
  const BusyPointer busy;
  DataConnection& data = BindTable();
  auto record = data.ReadRecord(listRows_[index]);
  if (record && StoredText(*record, 0) != name) {
    // The file changed under the list (replaced, or written by another
    // program): the list is read again and the name found in it afresh.
    record.reset();
    if (const auto names = ReadEnvironmentNames(data)) {
      FillNameList(*names);
      const auto row = FirstRowNamed(*names, name, Qt::CaseSensitive);
      if (!row) {
        ShowStartOfText(*environmentNameCombo_, nameBeforePick_);
        SetNormalPointer();
        ShowMessage(
            QStringLiteral("The environment \"%1\" is no longer in the Environment Database.").arg(name),
            messages::StyleExclamation, QStringLiteral("Environment Database"));
        return;
      }
      record = data.ReadRecord(*row);
    }
  }
  if (!record) {
    // The boxes keep what they show, and so does the name box.
    ShowStartOfText(*environmentNameCombo_, nameBeforePick_);
    ReportDatabaseFault(QStringLiteral("The environment \"%1\" could not be shown.").arg(name));
    return;
  }
  ShowStartOfText(*environmentNameCombo_, name);
  ShowRecord(*record);
}

void EnvironmentEditor::OnAreaEditLeft() {
  const bool noWater = propertyTabs_->AreaEdits()[2]->text() == QStringLiteral("0");
  for (QLineEdit* depth : {propertyTabs_->DepthEdits()[2], propertyTabs_->DepthEdits()[4]}) {
    if (noWater) ShowNumberText(*depth, QStringLiteral("0"));
    depth->setEnabled(!noWater);
  }
}

EnvironmentLookup EnvironmentEditor::FindNamedEnvironment() {
  const BusyPointer busy;
  return FindEnvironment(BindTable(), environmentNameCombo_->currentText(), Qt::CaseInsensitive, shownRow_);
}

bool EnvironmentEditor::BoxesMatch(const StoredRecord& record) const {
  const auto& fields = EnvironmentFields();
  const auto& boxes = propertyTabs_->ValueEdits();
  for (int n = 0; n < kEnvironmentValueCount; ++n) {
    const auto stored = record.Field(fields[n + 1]);
    // A field without a value never counts as a difference.
    if (!stored || stored->isNull()) continue;
    if (Val(boxes[n]->text().toStdString()) != Val(stored->toString().toStdString())) return false;
  }
  return true;
}

std::optional<bool> EnvironmentEditor::EditedStandardEnvironment(const QString& name) {
  const EnvironmentLookup found = FindEnvironment(BindTable(), name, Qt::CaseSensitive, shownRow_);
  if (!found.Read) return std::nullopt;
  return !found.Record || !BoxesMatch(*found.Record);
}

bool EnvironmentEditor::RefuseReservedName() {
  ProtectReservedNames();
  return IsReservedEnvironment(environmentNameCombo_->currentText());
}

bool EnvironmentEditor::CheckName() {
  if (!environmentNameCombo_->currentText().isEmpty()) return true;
  nameField_->SetFault();
  ShowMessage(messages::MsgIncomplete, messages::StyleExclamation, messages::TitleIncomplete);
  nameField_->SetFocus();
  SetNormalPointer();
  app_.State.Sim.ErrFlag = True;
  return false;
}

void EnvironmentEditor::OnOkClicked() {
  const BusyPointer busy;
  app_.State.Sim.ErrFlag = False;
  const QString name = environmentNameCombo_->currentText();
  if (name == QStringLiteral("KVZ - standard environment") || name == QStringLiteral("Vrelle Environment")) {
    const auto edited = EditedStandardEnvironment(name);
    if (!edited) {
      app_.State.Sim.ErrFlag = True;
      ReportDatabaseFault(
          QStringLiteral("The environment \"%1\" could not be compared with its stored record.").arg(name));
      return;
    }
    if (*edited) ShowStartOfText(*environmentNameCombo_, QStringLiteral("User defined - ") + name);
  }
  if (!CheckName()) return;
  if (!checks_->CheckAllTabs()) return;
  HandOverEnvironment();
  done(QDialog::Accepted);
  if (app_.Steps != nullptr) app_.Steps->EnvironmentAccepted();
}

void EnvironmentEditor::HandOverEnvironment() {
  const EnvironmentTabs& t = *propertyTabs_;
  auto value = [](const QLineEdit* box) { return Val(box->text().toStdString()); };
  // The densities are read as the whole text, as the checks found it numeric.
  auto density = [](const QLineEdit* box) { return LocaleNumber(box->text().toStdString()).value_or(0.0); };

  EnvironmentInput in;
  in.Name = environmentNameCombo_->currentText().toStdString();
  for (int i = 1; i <= 2; ++i) in.Area[i] = value(t.AreaEdits()[i]);
  for (int i = 1; i <= 4; ++i) in.Depth[i] = value(t.DepthEdits()[i]);
  for (int i = 1; i <= 8; ++i) in.VolFract[i] = value(t.VolumeFractionEdits()[i]);
  for (int i = 1; i <= 5; ++i) in.Density[i] = density(t.DensityEdits()[i]);
  for (int k = 3; k <= 5; ++k) in.OrgCarb[k] = value(t.OrganicCarbonEdits()[k]);
  in.Lipid = value(t.LipidEdit());
  for (int c : {1, 2, 4}) in.AdvResTime[c] = value(t.ResidenceTimeEdits()[c]);
  for (int i = 1; i <= 12; ++i) in.TransVel[i] = value(t.TransportVelocityEdits()[i]);
  in.Scavenging = value(t.ScavengingRatioEdit());
  model::AcceptEnvironment(app_.State, in, t.AirDensityLabel()->text().toStdString(),
                           t.WaterDensityLabel()->text().toStdString());
}

void EnvironmentEditor::OnCancelClicked() {
  RestoreSnapshot();
  done(QDialog::Rejected);
  if (app_.Steps != nullptr && app_.Steps->StepIconVisible(kEnvironmentStep))
    app_.Steps->FocusButton(MainButton::Emissions);
}

void EnvironmentEditor::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("ENVPROP"), titleBand_, this);
}

void EnvironmentEditor::OnSaveClicked() {
  if (RefuseReservedName()) return;
  const BusyPointer busy;
  app_.State.Sim.ErrFlag = False;
  if (!CheckName()) return;
  if (!checks_->CheckAllTabs()) return;
  const EnvironmentLookup found = FindNamedEnvironment();
  if (!found.Read) {
    ReportDatabaseFault(QStringLiteral("The environment \"%1\" could not be saved: the Environment Database "
                                       "could not be searched. Nothing has been written.")
                            .arg(environmentNameCombo_->currentText()));
    return;
  }
  if (found.Record) {
    if (BoxesMatch(*found.Record)) {
      ShowMessage(messages::MsgEnvExists, messages::StyleExclamation, messages::TitleCannotSaveEnv);
    } else {
      titleBand_->SetGrey();
      EnvironmentSaveConflictDialog conflict(app_, database_, ShownTexts(), *found.Record, this);
      RunModal(conflict);
      TakeOutcome(conflict.Outcome());
    }
  } else {
    titleBand_->SetGrey();
    EnvironmentConfirmDialog confirm(app_, database_, DatabaseRequest::Add, ShownTexts(), std::nullopt, this);
    RunModal(confirm);
    TakeOutcome(confirm.Outcome());
  }
  ProtectReservedNames();
}

void EnvironmentEditor::OnDeleteClicked() {
  if (RefuseReservedName()) return;
  const EnvironmentLookup found = FindNamedEnvironment();
  if (!found.Read) {
    ReportDatabaseFault(
        QStringLiteral("The environment \"%1\" could not be deleted: the Environment Database "
                       "could not be searched. Nothing has been deleted.")
            .arg(environmentNameCombo_->currentText()));
    return;
  }
  // A record whose numbers the boxes hold leaves the table; else only the
  // simulation drops the edits, and the stored values come back.
  const DatabaseRequest request = found.Record && BoxesMatch(*found.Record)
                                      ? DatabaseRequest::DeleteFromDatabase
                                      : DatabaseRequest::DeleteFromSimulation;
  titleBand_->SetGrey();
  EnvironmentConfirmDialog confirm(app_, database_, request, ShownTexts(), found.Record, this);
  RunModal(confirm);
  TakeOutcome(confirm.Outcome());
  ProtectReservedNames();
}

void EnvironmentEditor::OnNewEnvironmentClicked() {
  titleBand_->SetGrey();
  NewEnvironmentDialog newEnvironment(app_, this);
  RunModal(newEnvironment);
  titleBand_->SetNormal();
  if (const auto& typed = newEnvironment.Typed()) {
    ShowStartOfText(*environmentNameCombo_, typed->Name);
    propertyTabs_->SetValueTexts(typed->Values);
    // The dialog's OK left the pointer busy until this message is answered.
    ShowMessage(messages::MsgAddEnvPermanently, messages::StyleInformation, messages::TitleSaveToDB);
    SetNormalPointer();
  }
  ProtectReservedNames();
}

void EnvironmentEditor::StoreSnapshot() {
  const EnvironmentTabs& t = *propertyTabs_;
  EnvironmentSnapshot& p = app_.Snapshots.Environment;
  p.EnvName = environmentNameCombo_->currentText().toStdString();
  for (int i = 1; i <= 2; ++i) p.Area[i] = StoredNumber(t.AreaEdits()[i]->text());
  for (int i = 1; i <= 4; ++i) p.Depth[i] = StoredNumber(t.DepthEdits()[i]->text());
  p.Density[6] = StoredNumber(t.AirDensityLabel()->text());
  p.Density[7] = StoredNumber(t.WaterDensityLabel()->text());
  for (int i = 1; i <= 5; ++i) p.Density[i] = StoredNumber(t.DensityEdits()[i]->text());
  for (int i = 1; i <= 8; ++i) p.VolFract[i] = StoredNumber(t.VolumeFractionEdits()[i]->text());
  p.OrgCarbSoil = StoredNumber(t.OrganicCarbonEdits()[3]->text());
  p.OrgCarbSed = StoredNumber(t.OrganicCarbonEdits()[4]->text());
  p.OrgCarbSusSed = StoredNumber(t.OrganicCarbonEdits()[5]->text());
  p.Lipid = StoredNumber(t.LipidEdit()->text());
  for (int c : {1, 2, 4}) p.ResTime[c] = StoredNumber(t.ResidenceTimeEdits()[c]->text());
  for (int i = 1; i <= 12; ++i) p.TransVel[i] = StoredNumber(t.TransportVelocityEdits()[i]->text());
  p.Scavenging = StoredNumber(t.ScavengingRatioEdit()->text());
}

void EnvironmentEditor::RestoreSnapshot() {
  const EnvironmentTabs& t = *propertyTabs_;
  const EnvironmentSnapshot& p = app_.Snapshots.Environment;
  ShowStartOfText(*environmentNameCombo_, Utf8(p.EnvName));
  {
    const BusyPointer busy;
    for (int i = 1; i <= 2; ++i) ShowNumberText(*t.AreaEdits()[i], RestoredText(p.Area[i]));
    for (int i = 1; i <= 4; ++i) ShowNumberText(*t.DepthEdits()[i], RestoredText(p.Depth[i]));
    for (int i = 1; i <= 5; ++i) ShowNumberText(*t.DensityEdits()[i], RestoredText(p.Density[i]));
    t.AirDensityLabel()->setText(RestoredText(p.Density[6]));
    t.WaterDensityLabel()->setText(RestoredText(p.Density[7]));
    for (int i = 1; i <= 8; ++i) ShowNumberText(*t.VolumeFractionEdits()[i], RestoredText(p.VolFract[i]));
    ShowNumberText(*t.OrganicCarbonEdits()[3], RestoredText(p.OrgCarbSoil));
    ShowNumberText(*t.OrganicCarbonEdits()[4], RestoredText(p.OrgCarbSed));
    ShowNumberText(*t.OrganicCarbonEdits()[5], RestoredText(p.OrgCarbSusSed));
    ShowNumberText(*t.LipidEdit(), RestoredText(p.Lipid));
    for (int c : {1, 2, 4}) ShowNumberText(*t.ResidenceTimeEdits()[c], RestoredText(p.ResTime[c]));
    for (int i = 1; i <= 12; ++i) ShowNumberText(*t.TransportVelocityEdits()[i], RestoredText(p.TransVel[i]));
    ShowNumberText(*t.ScavengingRatioEdit(), RestoredText(p.Scavenging));
  }
  // What the editor was opened with has passed its checks, or was never
  // checked: no field is at fault any more.
  app_.State.Sim.ErrFlag = False;
}

bool EnvironmentEditor::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ProtectReservedNames();
  return QDialog::event(event);
}

bool EnvironmentEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool nameBox = watched == environmentNameCombo_ || watched == environmentNameCombo_->lineEdit();
  switch (event->type()) {
    case QEvent::FocusOut:
      if (!UserLeftBox(event)) break;
      if (nameBox) ProtectReservedNames();
      if (watched == propertyTabs_->AreaEdits()[1] || watched == propertyTabs_->AreaEdits()[2])
        OnAreaEditLeft();
      break;
    case QEvent::Show:
      if (watched == environmentNameCombo_->view()) nameBeforePick_ = environmentNameCombo_->currentText();
      break;
    case QEvent::KeyPress:
      if (nameBox) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Stepping through the closed list would replace every value shown;
        // only a pick from the open list changes the record.
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          // Enter answers the default button; it never picks a list item
          // that the typed text happens to match.
          okButton_->click();
          return true;
        }
      }
      break;
    case QEvent::Wheel:
      // The wheel over a closed name list would replace every value shown.
      if (nameBox) return true;
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kestrin
