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

#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentFocusChain.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentTabs.h"
#include "environment/FormParts.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentSaveConflictDialog.h"
#include "environment/NewEnvironmentDialog.h"
#include "model/Compartments.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/NameList.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/SnapshotValues.h"
#include "common/HelpViewer.h"

namespace kestrin {

using envform::Utf8;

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
      dbKestrin(DataConnection::UniqueName(QStringLiteral("EnvironmentEditor.dbKestrin"))),
      app_(app) {
  setObjectName(QStringLiteral("EnvironmentEditor"));

  lblTitle = new TitleBand(QStringLiteral("Environmental Properties"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 8880, 255);

  lblEnvName = AddLabel(*this, QStringLiteral("lblEnvName"), QStringLiteral("Environment Name"),
                                 240, 405, 1560);
  lblEnvName->setFont(DialogFont(true));

  cboEnvName = new QComboBox(this);
  cboEnvName->setObjectName(QStringLiteral("cboEnvName"));
  cboEnvName->setFont(DialogFont());
  cboEnvName->setEditable(true);
  // A typed name looks nothing up: no completion, no insertion into the list.
  cboEnvName->setCompleter(nullptr);
  cboEnvName->setInsertPolicy(QComboBox::NoInsert);
  // Nor does leaving the box or pressing Enter: the combo box would choose
  // the item whose text the typed name matches.
  QObject::disconnect(cboEnvName->lineEdit(), SIGNAL(editingFinished()), cboEnvName, nullptr);
  QObject::disconnect(cboEnvName->lineEdit(), SIGNAL(returnPressed()), cboEnvName, nullptr);
  cboEnvName->setMaxVisibleItems(12);
  PlaceTwips(*cboEnvName, 1890, 360, 3435, 315);
  nameField_ = new EntryField(*cboEnvName);
  connect(cboEnvName, &QComboBox::activated, this, &EnvironmentEditor::cboEnvName_Click);
  cboEnvName->view()->installEventFilter(this);

  cmdNewEnvP = AddButton(*this, QStringLiteral("cmdNewEnvP"), QStringLiteral("&New Environment"),
                                  5520, 330, 1695, 375, false);
  connect(cmdNewEnvP, &QPushButton::clicked, this, &EnvironmentEditor::cmdNewEnvP_Click);

  SSTab1 = new EnvironmentTabs(EnvironmentTabs::Variant::Editor, this);
  PlaceTwips(*SSTab1, 90, 885, 8685, 4695);

  frDatabase = AddFrame(*this, QStringLiteral("frDatabase"), QStringLiteral("Database Operations"),
                                 90, 5610, 2775, 810);
  cmdSave = AddButton(*frDatabase, QStringLiteral("cmdSave"), QStringLiteral("&Save"), 165, 330,
                               1095, 375, false);
  cmdDBDel = AddButton(*frDatabase, QStringLiteral("cmdDBDel"), QStringLiteral("&Delete"), 1485, 330,
                                1095, 375, false);
  connect(cmdSave, &QPushButton::clicked, this, &EnvironmentEditor::cmdSave_Click);
  connect(cmdDBDel, &QPushButton::clicked, this, &EnvironmentEditor::cmdDBDel_Click);

  cmdEP_OK = AddButton(*this, QStringLiteral("cmdEP_OK"), QStringLiteral("O&K"), 5400, 5880, 975, 375, true);
  cmdEP_Canc = AddButton(*this, QStringLiteral("cmdEP_Canc"), QStringLiteral("&Cancel"), 6600, 5880, 975,
                                  375, true);
  cmdEP_Help = AddButton(*this, QStringLiteral("cmdEP_Help"), QStringLiteral("&Help"), 7800, 5880, 975,
                                  375, true);
  connect(cmdEP_OK, &QPushButton::clicked, this, &EnvironmentEditor::cmdEP_OK_Click);
  connect(cmdEP_Canc, &QPushButton::clicked, this, &EnvironmentEditor::cmdEP_Canc_Click);
  connect(cmdEP_Help, &QPushButton::clicked, this, &EnvironmentEditor::cmdEP_Help_Click);

  checks_ = std::make_unique<EnvironmentChecks>(app_.State, *SSTab1, EnvironmentChecks::Rules::Editor);
  chain_ = new EnvironmentFocusChain(*SSTab1, *cboEnvName, *cmdEP_OK);
  cboEnvName->installEventFilter(this);
  if (cboEnvName->lineEdit() != nullptr) cboEnvName->lineEdit()->installEventFilter(this);
  SSTab1->txtArea[1]->installEventFilter(this);
  SSTab1->txtArea[2]->installEventFilter(this);
  SetTabOrder();

  ApplyDialogChrome(*this, {.WidthTwips = 8880,
                            .HeightTwips = 6495,
                            .DefaultButton = cmdEP_OK,
                            .Cancel = [this] { cmdEP_Canc_Click(); }});
  Form_Load();
  cmdEP_OK->setFocus();
}

EnvironmentEditor::~EnvironmentEditor() = default;

void EnvironmentEditor::SetTabOrder() {
  std::vector<QWidget*> order = {cmdEP_OK, cmdEP_Canc, cmdEP_Help, cmdNewEnvP, cboEnvName};
  QWidget* current = cboEnvName;
  for (QWidget* next = chain_->Target(cboEnvName, true); next != cmdEP_OK;
       next = chain_->Target(current, true)) {
    order.push_back(next);
    current = next;
  }
  order.push_back(cmdSave);
  order.push_back(cmdDBDel);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void EnvironmentEditor::Form_Load() {
  SetBusyPointer();
  const QString squared = Utf8(app_.State.Texts.SuperscriptTwo);
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  SSTab1->fmVolFract->setTitle(QStringLiteral("Volume Fractions"));
  SSTab1->fmDensity->setTitle(QStringLiteral("Densities for subcompartments (kg/m") + cubed + QLatin1Char(')'));
  SSTab1->lblAreaHeading->setText(QStringLiteral("Area (m") + squared + QLatin1Char(')'));
  LoadTable();
  SSTab1->setCurrentIndex(kTabDimensions);
  SetNormalPointer();
}

void EnvironmentEditor::LoadTable() {
  std::optional<Reload> table = ReadReload(std::nullopt);
  tableLoaded_ = table.has_value();
  if (table) {
    FillNameList(table->Names);
    cboEnvName->setEditText(table->Record ? StoredText(*table->Record, 0) : QString());
    if (table->Record) SetFormValues(*table->Record);
  }
  app_.State.Sim.RecordPrev = True;
  PrevValuesEnv();
  if (table) return;
  // An unreadable table leaves the list empty; the user is told once for
  // each opening that could not read it.
  SetNormalPointer();
  ShowMessage(dbKestrin.Error() +
                  QStringLiteral("\r\n\r\nThe list of stored environments stays empty. An environment "
                                 "can still be typed with \"New Environment\"."),
              messages::StyleExclamation, QStringLiteral("Environment Database"));
  SetBusyPointer();
}

void EnvironmentEditor::showEvent(QShowEvent* event) {
  // The editor stays loaded between openings: a table that could not be
  // read last time is read again, into an editor that shows nothing yet.
  if (shownBefore_ && !tableLoaded_) {
    SetBusyPointer();
    if (cboEnvName->currentText().isEmpty() && !shownRow_) {
      LoadTable();
    } else if (const auto names = ReadEnvironmentNames(BoundTable())) {
      tableLoaded_ = true;
      FillNameList(*names);
    } else {
      ReportDatabaseFault(QStringLiteral("The list of stored environments could not be read."));
    }
    SetNormalPointer();
  }
  shownBefore_ = true;
  QDialog::showEvent(event);
}

DataConnection& EnvironmentEditor::BoundTable() {
  dbKestrin.Bind(Utf8(app_.State.Sim.DBName), EnvironmentTable());
  return dbKestrin;
}

// Each entry of the list remembers its record's row; the name box keeps its text.
void EnvironmentEditor::FillNameList(const QList<StoredName>& names) {
  const QString text = cboEnvName->currentText();
  listRows_ = kestrin::FillNameList(*cboEnvName, names);
  // Filling an empty list selects its first item; the name box keeps its text.
  cboEnvName->setCurrentIndex(-1);
  cboEnvName->setEditText(text);
}

std::optional<EnvironmentEditor::Reload> EnvironmentEditor::ReadReload(std::optional<RowId> row) {
  DataConnection& data = BoundTable();
  Reload reload;
  auto names = ReadEnvironmentNames(data);
  if (names) {
    reload.Names = std::move(*names);
    if (!row && !reload.Names.isEmpty()) row = reload.Names.first().Row;
    if (row) reload.Record = data.ReadRecord(*row);
    if (!row || reload.Record) return reload;
  }
  // The list may no longer match the table: the next opening reads it again.
  tableLoaded_ = false;
  return std::nullopt;
}

void EnvironmentEditor::ApplyReload(const Reload& reload) {
  tableLoaded_ = true;
  cboEnvName->setEditText(QString());
  FillNameList(reload.Names);
  shownRow_.reset();
  if (!reload.Record) return;
  cboEnvName->setEditText(StoredText(*reload.Record, 0));
  const auto& boxes = SSTab1->ValueBoxes();
  for (int n = 0; n < kEnvironmentValueCount; ++n) boxes[n]->setText(StoredText(*reload.Record, n + 1));
  shownRow_ = reload.Record->Row;
}

void EnvironmentEditor::ReportDatabaseFault(const QString& what) {
  SetNormalPointer();
  ShowMessage(what + QStringLiteral("\r\n") + dbKestrin.Error(), messages::StyleExclamation,
                      QStringLiteral("Environment Database"));
}

void EnvironmentEditor::SetFormValues(const StoredRecord& record) {
  EnvironmentTabs& t = *SSTab1;
  shownRow_ = record.Row;
  // Each box takes its field's stored text, or none: nothing of the record
  // shown before stays under this one's name.
  auto show = [&](QLineEdit* box, int position) { box->setText(StoredText(record, position)); };

  for (int i = 1; i <= 2; ++i) show(t.txtArea[i], i);
  for (int i = 1; i <= 4; ++i) show(t.txtDepth[i], 2 + i);
  for (int i = 1; i <= 8; ++i) show(t.txtVolFract[i], 6 + i);

  auto& density = app_.State.EnvProp.Density;
  density[Compartment::Water][Phase::Water] = kWaterDensity;
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  const QString air = Utf8(AirDensityLabel(app_.State));
  const QString water = Utf8(PlainSingle(density[Compartment::Water][Phase::Water]));
  t.lblNote->setText(QStringLiteral("Note that 'air vapour' is ") + QStringLiteral("assumed to have a density of ") +
                     air + QStringLiteral(" kg/m") + cubed + QStringLiteral(" and ") +
                     QStringLiteral("'pure' water has a density of ") + water + QStringLiteral(" kg/m") + cubed);
  t.lblAirDens[0]->setText(air);
  t.lblAirDens[1]->setText(air);
  for (QLabel* label : t.lblWaterDens) label->setText(water);

  for (int i = 1; i <= 5; ++i) show(t.txtDensity[i], 14 + i);
  for (int k = 3; k <= 5; ++k) show(t.txtOrgCarb[k], 17 + k);
  show(t.txtResTimeH[1], 23);
  show(t.txtResTimeH[2], 24);
  show(t.txtResTimeH[4], 25);
  show(t.txtLipid, 26);
  for (int i = 1; i <= 4; ++i) show(t.txtTransVelocities[i], 26 + i);
  show(t.txtScavenging, 39);
  for (int i = 5; i <= 12; ++i) show(t.txtTransVelocities[i], 26 + i);

  ProtectReservedNames();
}

void EnvironmentEditor::ProtectReservedNames() {
  const bool open = !IsReservedEnvironment(cboEnvName->currentText());
  cmdSave->setEnabled(open);
  cmdDBDel->setEnabled(open);
}

void EnvironmentEditor::SetAirDensityLabels() {
  const QString air = Utf8(AirDensityLabel(app_.State));
  SSTab1->lblAirDens[0]->setText(air);
  SSTab1->lblAirDens[1]->setText(air);
}

void EnvironmentEditor::cboEnvName_Click(int index) {
  nameField_->SetNormal();
  if (index < 0 || index >= listRows_.size()) return;
  const QString name = cboEnvName->itemText(index);
  if (name.isEmpty()) return;
  SetBusyPointer();
  DataConnection& data = BoundTable();
  auto record = data.ReadRecord(listRows_[index]);
  if (record && StoredText(*record, 0) != name) {
    // The file changed under the list (replaced, or written by another
    // program): the list is read again and the name found in it afresh.
    record.reset();
    if (const auto names = ReadEnvironmentNames(data)) {
      FillNameList(*names);
      const auto row = FirstRowNamed(*names, name, Qt::CaseSensitive);
      if (!row) {
        cboEnvName->setEditText(nameBeforePick_);
        SetNormalPointer();
        ShowMessage(QStringLiteral("The environment \"%1\" is no longer in the Environment Database.").arg(name),
            messages::StyleExclamation, QStringLiteral("Environment Database"));
        return;
      }
      record = data.ReadRecord(*row);
    }
  }
  if (!record) {
    // The boxes keep what they show, and so does the name box.
    cboEnvName->setEditText(nameBeforePick_);
    ReportDatabaseFault(QStringLiteral("The environment \"%1\" could not be shown.").arg(name));
    return;
  }
  cboEnvName->setEditText(name);
  SetFormValues(*record);
  SetNormalPointer();
}

void EnvironmentEditor::txtArea_LostFocus() {
  const bool noWater = SSTab1->txtArea[2]->text() == QStringLiteral("0");
  for (QLineEdit* depth : {SSTab1->txtDepth[2], SSTab1->txtDepth[4]}) {
    if (noWater) depth->setText(QStringLiteral("0"));
    depth->setEnabled(!noWater);
  }
}

EnvironmentLookup EnvironmentEditor::Search_DB() {
  SetBusyPointer();
  const EnvironmentLookup found =
      FindEnvironment(BoundTable(), cboEnvName->currentText(), Qt::CaseInsensitive, shownRow_);
  SetNormalPointer();
  return found;
}

bool EnvironmentEditor::BoxesMatch(const StoredRecord& record) const {
  const auto& fields = EnvironmentFields();
  const auto& boxes = SSTab1->ValueBoxes();
  for (int n = 0; n < kEnvironmentValueCount; ++n) {
    const auto stored = record.Field(fields[n + 1]);
    // A field without a value never counts as a difference.
    if (!stored || stored->isNull()) continue;
    if (Val(boxes[n]->text().toStdString()) != Val(stored->toString().toStdString())) return false;
  }
  return true;
}

std::optional<bool> EnvironmentEditor::EditedStandardEnvironment(const QString& name) {
  const EnvironmentLookup found = FindEnvironment(BoundTable(), name, Qt::CaseSensitive, shownRow_);
  if (!found.Read) return std::nullopt;
  return !found.Record || !BoxesMatch(*found.Record);
}

bool EnvironmentEditor::RefuseReservedName() {
  ProtectReservedNames();
  return IsReservedEnvironment(cboEnvName->currentText());
}

bool EnvironmentEditor::NameIsEmpty() {
  if (!cboEnvName->currentText().isEmpty()) return false;
  nameField_->SetFault();
  ShowMessage(messages::MsgIncomplete, messages::StyleExclamation, messages::TitleIncomplete);
  nameField_->SetFocus();
  SetNormalPointer();
  app_.State.Sim.ErrFlag = True;
  return true;
}

void EnvironmentEditor::cmdEP_OK_Click() {
  SetBusyPointer();
  app_.State.Sim.ErrFlag = False;
  const QString name = cboEnvName->currentText();
  if (name == QStringLiteral("KVZ - standard environment") || name == QStringLiteral("Vrelle Environment")) {
    const auto edited = EditedStandardEnvironment(name);
    if (!edited) {
      app_.State.Sim.ErrFlag = True;
      ReportDatabaseFault(
          QStringLiteral("The environment \"%1\" could not be compared with its stored record.").arg(name));
      return;
    }
    if (*edited) cboEnvName->setEditText(QStringLiteral("User defined - ") + name);
  }
  if (NameIsEmpty()) return;
  if (!checks_->RunTabChecks()) {
    SetNormalPointer();
    return;
  }
  AssignValues();
  done(QDialog::Accepted);
  if (app_.Main != nullptr) app_.Main->EnvironmentAccepted();
  SetNormalPointer();
}

void EnvironmentEditor::AssignValues() {
  const EnvironmentTabs& t = *SSTab1;
  auto value = [](const QLineEdit* box) { return Val(box->text().toStdString()); };
  // The densities are read as the whole text, as the checks found it numeric.
  auto density = [](const QLineEdit* box) { return LocaleNumber(box->text().toStdString()).value_or(0.0); };

  EnvironmentInput in;
  in.Name = cboEnvName->currentText().toStdString();
  for (int i = 1; i <= 2; ++i) in.Area[i] = value(t.txtArea[i]);
  for (int i = 1; i <= 4; ++i) in.Depth[i] = value(t.txtDepth[i]);
  for (int i = 1; i <= 8; ++i) in.VolFract[i] = value(t.txtVolFract[i]);
  for (int i = 1; i <= 5; ++i) in.Density[i] = density(t.txtDensity[i]);
  for (int k = 3; k <= 5; ++k) in.OrgCarb[k] = value(t.txtOrgCarb[k]);
  in.Lipid = value(t.txtLipid);
  for (int c : {1, 2, 4}) in.AdvResTime[c] = value(t.txtResTimeH[c]);
  for (int i = 1; i <= 12; ++i) in.TransVel[i] = value(t.txtTransVelocities[i]);
  in.Scavenging = value(t.txtScavenging);
  AcceptEnvironment(app_.State, in, t.lblAirDens[0]->text().toStdString(),
                    t.lblWaterDens[0]->text().toStdString());
}

void EnvironmentEditor::cmdEP_Canc_Click() {
  app_.State.Sim.RestorePrev = True;
  PrevValuesEnv();
  done(QDialog::Rejected);
  if (app_.Main != nullptr && app_.Main->StepIconVisible(kEnvironmentStep))
    app_.Main->FocusButton(MainButton::Emissions);
}

void EnvironmentEditor::cmdEP_Help_Click() {
  cmdEP_OK->setFocus();
  ShowHelp(QStringLiteral("ENVPROP"), lblTitle, this);
}

void EnvironmentEditor::cmdSave_Click() {
  if (RefuseReservedName()) return;
  SetBusyPointer();
  app_.State.Sim.ErrFlag = False;
  if (NameIsEmpty()) return;
  if (!checks_->RunTabChecks()) {
    SetNormalPointer();
    return;
  }
  app_.State.Sim.DBAction.clear();
  const EnvironmentLookup found = Search_DB();
  if (!found.Read) {
    ReportDatabaseFault(QStringLiteral("The environment \"%1\" could not be saved: the Environment Database "
                                       "could not be searched. Nothing has been written.")
                            .arg(cboEnvName->currentText()));
    return;
  }
  if (found.Record) {
    if (BoxesMatch(*found.Record)) {
      ShowMessage(messages::MsgEnvExists, messages::StyleExclamation,
                          messages::TitleCannotSaveEnv);
    } else {
      app_.State.Sim.DBAction = "SAVE";
      lblTitle->SetGrey();
      EnvironmentSaveConflictDialog conflict(app_, *this, *found.Record, this);
      RunModal(conflict);
    }
  } else {
    app_.State.Sim.DBAction = "ADD";
    lblTitle->SetGrey();
    EnvironmentConfirmDialog confirm(app_, *this, std::nullopt, this);
    RunModal(confirm);
  }
  ProtectReservedNames();
  SetNormalPointer();
}

void EnvironmentEditor::cmdDBDel_Click() {
  if (RefuseReservedName()) return;
  app_.State.Sim.DBAction.clear();
  const EnvironmentLookup found = Search_DB();
  if (!found.Read) {
    ReportDatabaseFault(QStringLiteral("The environment \"%1\" could not be deleted: the Environment Database "
                                       "could not be searched. Nothing has been deleted.")
                            .arg(cboEnvName->currentText()));
    return;
  }
  app_.State.Sim.DBAction = found.Record && BoxesMatch(*found.Record) ? "DELETE_DB" : "DELETE_SIM";
  lblTitle->SetGrey();
  EnvironmentConfirmDialog confirm(app_, *this, found.Record, this);
  RunModal(confirm);
  ProtectReservedNames();
}

void EnvironmentEditor::cmdNewEnvP_Click() {
  lblTitle->SetGrey();
  NewEnvironmentDialog newEnvironment(app_, *this, this);
  RunModal(newEnvironment);
  ProtectReservedNames();
}

void EnvironmentEditor::PrevValuesEnv() {
  EnvironmentTabs& t = *SSTab1;
  kestrin::EnvironmentSnapshot& p = app_.Prev.Env;
  auto stored = [](const QWidget* widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) return StoredNumber(box->text());
    return StoredNumber(static_cast<const QLabel*>(widget)->text());
  };
  auto store = [&] {
    p.EnvName = cboEnvName->currentText().toStdString();
    for (int i = 1; i <= 2; ++i) p.Area[i] = stored(t.txtArea[i]);
    for (int i = 1; i <= 4; ++i) p.Depth[i] = stored(t.txtDepth[i]);
    p.Density[6] = stored(t.lblAirDens[0]);
    p.Density[7] = stored(t.lblWaterDens[0]);
    for (int i = 1; i <= 5; ++i) p.Density[i] = stored(t.txtDensity[i]);
    for (int i = 1; i <= 8; ++i) p.VolFract[i] = stored(t.txtVolFract[i]);
    p.OrgCarbSoil = stored(t.txtOrgCarb[3]);
    p.OrgCarbSed = stored(t.txtOrgCarb[4]);
    p.OrgCarbSusSed = stored(t.txtOrgCarb[5]);
    p.Lipid = stored(t.txtLipid);
    for (int c : {1, 2, 4}) p.ResTime[c] = stored(t.txtResTimeH[c]);
    for (int i = 1; i <= 12; ++i) p.TransVel[i] = stored(t.txtTransVelocities[i]);
    p.Scavenging = stored(t.txtScavenging);
  };
  auto restore = [&] {
    cboEnvName->setEditText(Utf8(p.EnvName));
    SetBusyPointer();
    for (int i = 1; i <= 2; ++i) t.txtArea[i]->setText(RestoredText(p.Area[i]));
    for (int i = 1; i <= 4; ++i) t.txtDepth[i]->setText(RestoredText(p.Depth[i]));
    for (int i = 1; i <= 5; ++i) t.txtDensity[i]->setText(RestoredText(p.Density[i]));
    t.lblAirDens[0]->setText(RestoredText(p.Density[6]));
    t.lblWaterDens[0]->setText(RestoredText(p.Density[7]));
    for (int i = 1; i <= 8; ++i) t.txtVolFract[i]->setText(RestoredText(p.VolFract[i]));
    t.txtOrgCarb[3]->setText(RestoredText(p.OrgCarbSoil));
    t.txtOrgCarb[4]->setText(RestoredText(p.OrgCarbSed));
    t.txtOrgCarb[5]->setText(RestoredText(p.OrgCarbSusSed));
    t.txtLipid->setText(RestoredText(p.Lipid));
    for (int c : {1, 2, 4}) t.txtResTimeH[c]->setText(RestoredText(p.ResTime[c]));
    for (int i = 1; i <= 12; ++i) t.txtTransVelocities[i]->setText(RestoredText(p.TransVel[i]));
    t.txtScavenging->setText(RestoredText(p.Scavenging));
    SetNormalPointer();
  };
  SimState& sim = app_.State.Sim;
  if (sim.RecordPrev == True) {
    store();
    sim.RecordPrev = False;
  } else if (sim.RestorePrev == True) {
    restore();
    sim.RestorePrev = False;
    sim.ErrFlag = False;
  }
}

bool EnvironmentEditor::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ProtectReservedNames();
  return QDialog::event(event);
}

bool EnvironmentEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool nameBox = watched == cboEnvName || watched == cboEnvName->lineEdit();
  switch (event->type()) {
    case QEvent::FocusOut:
      if (!UserLeftBox(event)) break;
      if (nameBox) ProtectReservedNames();
      if (watched == SSTab1->txtArea[1] || watched == SSTab1->txtArea[2]) txtArea_LostFocus();
      break;
    case QEvent::Show:
      if (watched == cboEnvName->view()) nameBeforePick_ = cboEnvName->currentText();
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
          cmdEP_OK->click();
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

namespace kestrin {

void EnvironmentEditor::StoreSnapshot() {
  app_.State.Sim.RecordPrev = True;
  PrevValuesEnv();
}

}  // namespace kestrin
