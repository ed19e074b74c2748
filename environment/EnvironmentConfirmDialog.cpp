#include "environment/EnvironmentConfirmDialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentLookup.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentTabs.h"
#include "environment/FormParts.h"
#include "environment/EnvironmentEditor.h"
#include "model/NumberText.h"
#include "platform/MessageBoxes.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"

namespace kestrin {

using envform::AddPage;
using envform::kCentred;
using envform::kGridHeadingAbove;
using envform::kGridValueTop;
using envform::kVelocityCaptions;
using envform::Utf8;

namespace {

// The texts of each request: title band, description, what to do, the OK
// button's caption.
struct RequestTexts {
  const char* Action;
  const char* Title;
  const char* Operation;
  const char* Info;
  const char* OkCaption;
};

constexpr RequestTexts kRequests[] = {
    {"ADD", "Environment Database Addition",
     "The following addition will be made to the Environment Database.",
     "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".", "&Add"},
    {"Rename Environment", "Environment Database Addition",
     "The following addition will be made to the Environment Database.",
     "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".", "&Add"},
    {"Change Environment", "Database Change",
     "The following environment is currently in the environment Database. Selection of the \"Change\" "
     "Button will cause the existing values to be replaced.",
     "You may select \"Cancel\" to go back and change the environment name, if desired, or select "
     "\"Change\" to proceed.",
     "Change"},
    {"DELETE_DB", "Database Deletion", "The following environment will be deleted from the Environment Database.",
     "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".", "D&elete"},
    {"DELETE_SIM", "Simulation Deletion",
     "The following environment will be deleted from the current simulation. In the case of a chemical whose "
     "values you have changed, the original values are retained in the database.",
     "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".", "D&elete"},
};

}  // namespace

EnvironmentConfirmDialog::EnvironmentConfirmDialog(WindowContext& app, EnvironmentEditor& editor, std::optional<StoredRecord> stored,
                             QWidget* parent)
    : QDialog(parent), app_(app), editor_(editor), stored_(std::move(stored)) {
  setObjectName(QStringLiteral("EnvironmentConfirmDialog"));

  lblTitle = new TitleBand(QString(), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, -90, 0, 9330, 255);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  PlaceTwips(*Image1, 240, 360, 480, 480);

  lblDbOp = envform::AddNote(*this, QStringLiteral("lblDbOp"), QString(), 840, 360, 7935, 615);

  fmEnvName = AddFrame(*this, QStringLiteral("fmEnvName"), QString(), 240, 975, 4200, 465);
  lblNamePrompt = AddLabel(*fmEnvName, QStringLiteral("lblNamePrompt"), QStringLiteral("Environment Name"), 135,
                           165, 1575);
  lblEnvName = AddLabel(*fmEnvName, QStringLiteral("lblEnvName"), QString(), 1560, 165, 2415, 255,
                        Qt::AlignRight | Qt::AlignVCenter);

  lblInfo = envform::AddNote(*this, QStringLiteral("lblInfo"), QString(), 4800, 840, 4065, 660);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->setFont(DialogFont());
  PlaceTwips(*SSTab1, 210, 1590, 8685, 4575);
  BuildVolumes(*AddPage(*SSTab1, QStringLiteral("Volumes")));
  BuildDensities(*AddPage(*SSTab1, QStringLiteral("Densities")));
  BuildOrgCarb(*AddPage(*SSTab1, QStringLiteral("Org. Carb. && Advection")));
  BuildTransVel(*AddPage(*SSTab1, QStringLiteral("Transport Velocities")));

  cmdDB_OK = AddButton(*this, QStringLiteral("cmdDB_OK"), QString(), 5520, 6240, 975, 375, true);
  cmdDB_Canc = AddButton(*this, QStringLiteral("cmdDB_Canc"), QStringLiteral("&Cancel"), 6735, 6240, 975,
                                  375, true);
  cmdDB_Help = AddButton(*this, QStringLiteral("cmdDB_Help"), QStringLiteral("&Help"), 7935, 6240, 975,
                                  375, true);
  connect(cmdDB_OK, &QPushButton::clicked, this, &EnvironmentConfirmDialog::cmdDB_OK_Click);
  connect(cmdDB_Canc, &QPushButton::clicked, this, &EnvironmentConfirmDialog::cmdDB_Canc_Click);
  connect(cmdDB_Help, &QPushButton::clicked, this, &EnvironmentConfirmDialog::cmdDB_Help_Click);

  ApplyDialogChrome(*this, {.WidthTwips = 9135, .HeightTwips = 6645, .Cancel = [this] { cmdDB_Canc_Click(); }});
  Form_Load();
}

QLabel* EnvironmentConfirmDialog::ValueLabel(QWidget& parent, const QString& name, const QString& design, int left, int top,
                                  int width) {
  QLabel* label = AddLabel(parent, name, design, left, top, width, kBoxHeight, kCentred);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

void EnvironmentConfirmDialog::BuildVolumes(QWidget& page) {
  fmAreaDepth = AddFrame(page, QStringLiteral("fmAreaDepth"), QString(), 120, 120, 3720, 2640);
  lblAreaHeading = AddLabel(*fmAreaDepth, Indexed("lblDescr", 0), QStringLiteral("Area"), 1020, 300, 1440, 255,
                            kCentred);
  AddLabel(*fmAreaDepth, Indexed("lblDescr", 5), QStringLiteral("Depth (m)"), 2580, 300, 960, 255, kCentred);
  const char* rows[4] = {"Air", "Water", "Soil", "Sediment"};
  for (int r = 0; r < 4; ++r) {
    const int top = 660 + r * 480;
    AddLabel(*fmAreaDepth, Indexed("lblDescr", r + 1), QString::fromLatin1(rows[r]), 120, top + 15, 840);
    if (r < 2)
      lblArea[r + 1] = ValueLabel(*fmAreaDepth, Indexed("lblArea", r + 1), QStringLiteral("99"), 1020, top, 1440);
    else
      AddLabel(*fmAreaDepth, Indexed("lblDescr", r == 2 ? 51 : 50), QStringLiteral("-"), 1020, top + 15, 1440, 255,
               kCentred);
    lblDepth[r + 1] = ValueLabel(*fmAreaDepth, Indexed("lblDepth", r + 1), QStringLiteral("d99"), 2580, top, 960);
  }

  QGroupBox* fmVolFract = AddFrame(page, QStringLiteral("fmVolFract"), QStringLiteral("Volume Fractions "), 3960,
                                   120, 4560, 3240);
  struct Cell {
    int Row, Column;
    const char* Heading;
  };
  const Cell cells[9] = {{},
                         {0, 0, "Aerosol"},
                         {1, 0, "Susp. Part."}, {1, 1, "Fish"},
                         {2, 0, "Air"}, {2, 1, "Water"}, {2, 2, "Solids"},
                         {3, 0, "Water"}, {3, 1, "Solids"}};
  const char* rowNames[4] = {"Air:", "Water:", "Soil:", "Sediment:"};
  for (int r = 0; r < 4; ++r)
    AddLabel(*fmVolFract, r == 3 ? Indexed("lblSedfmVF", 15) : QString(), QString::fromLatin1(rowNames[r]), 120,
             kGridValueTop[r] + 15, 960);
  for (int i = 1; i <= 8; ++i) {
    const int left = 1140 + cells[i].Column * 1140;
    const int top = kGridValueTop[cells[i].Row];
    AddLabel(*fmVolFract, QString(), QString::fromLatin1(cells[i].Heading), left - 60, top - kGridHeadingAbove, 1140,
             255, kCentred);
    lblvolfract[i] = ValueLabel(*fmVolFract, Indexed("lblvolfract", i), QStringLiteral("vf99"), left, top, 1020);
  }
}

void EnvironmentConfirmDialog::BuildDensities(QWidget& page) {
  lblNote = envform::AddNote(page, Indexed("lblNote", 1),
                             QStringLiteral("Note that 'pure air' is assumed to have a density of 1.305, and 'pure' "
                                            "water has a densisty of 1000"),
                             120, 240, 2640, 1680);

  fmDensity = AddFrame(page, QStringLiteral("fmDensity"), QString(), 2880, 120, 5640, 3240);
  const char* rows[4] = {"Air: ", "Water:", "Soil:", "Sediment: "};
  for (int r = 0; r < 4; ++r) AddLabel(*fmDensity, QString(), QString::fromLatin1(rows[r]), 120, kGridValueTop[r] + 15, 1080);

  auto left = [](int column) { return 1320 + column * 1380; };
  auto heading = [&](int row, int column, const char* text) {
    AddLabel(*fmDensity, QString(), QString::fromLatin1(text), left(column) - 60, kGridValueTop[row] - kGridHeadingAbove,
             1320, 255, kCentred);
  };
  auto dash = [&](int descr, int row, int column) {
    AddLabel(*fmDensity, Indexed("lblDescr", descr), QStringLiteral("-"), left(column), kGridValueTop[row] + 15, 1200,
             255, kCentred);
  };
  auto value = [&](int index, int row, int column) {
    lblDensity[index] =
        ValueLabel(*fmDensity, Indexed("lblDensity", index), QStringLiteral("den99"), left(column), kGridValueTop[row], 1200);
  };

  heading(0, 0, "Aerosol");
  value(1, 0, 0);
  heading(1, 0, "Water");
  dash(46, 1, 0);
  heading(1, 1, "Susp. Part.");
  value(2, 1, 1);
  heading(1, 2, "Fish");
  value(3, 1, 2);
  heading(2, 0, "Air");
  dash(54, 2, 0);
  heading(2, 1, "Solid");
  value(4, 2, 1);
  heading(2, 2, "Water");
  dash(48, 2, 2);
  heading(3, 0, "Water");
  dash(52, 3, 0);
  heading(3, 1, "Solid");
  value(5, 3, 1);
}

void EnvironmentConfirmDialog::BuildOrgCarb(QWidget& page) {
  QGroupBox* fmOrgCarb = AddFrame(page, QStringLiteral("fmOrgCarb"), QStringLiteral("Organic Carbon (g/g)"), 120, 120,
                                  4080, 1800);
  const char* carbonRows[3] = {"Soil", "Sediment", "Suspended Particles"};
  for (int k = 3; k <= 5; ++k) {
    const int top = 420 + (k - 3) * 420;
    AddLabel(*fmOrgCarb, QString(), QString::fromLatin1(carbonRows[k - 3]), 240, top + 15, 1920);
    lblOrgCarb[k] = ValueLabel(*fmOrgCarb, Indexed("lblOrgCarb", k), QStringLiteral("org99"), 2280, top, 1320);
  }

  QGroupBox* fmLipid = AddFrame(page, QStringLiteral("fmLipid"), QStringLiteral("Lipid (g/g)"), 120, 2040, 4080, 840);
  AddLabel(*fmLipid, QString(), QStringLiteral("Fish Lipid"), 240, 435, 1920);
  lblLipid = ValueLabel(*fmLipid, QStringLiteral("lblLipid"), QStringLiteral("L99"), 2280, 420, 1320);

  QGroupBox* fmResTime = AddFrame(page, QStringLiteral("fmResTime"), QStringLiteral("Advective Flow Residence Times (h)"),
                                  4380, 120, 4140, 1800);
  const char* timeRows[3] = {"Air", "Water", "Sediment (burial)"};
  const int timeIndex[3] = {1, 2, 4};
  for (int r = 0; r < 3; ++r) {
    const int top = 420 + r * 420;
    AddLabel(*fmResTime, QString(), QString::fromLatin1(timeRows[r]), 240, top + 15, 1920);
    lblResTime[timeIndex[r]] =
        ValueLabel(*fmResTime, Indexed("lblResTime", timeIndex[r]), QStringLiteral("R99"), 2340, top, 1320);
  }
}

void EnvironmentConfirmDialog::BuildTransVel(QWidget& page) {
  QGroupBox* fmTransVelocities = AddFrame(page, QStringLiteral("fmTransVelocities"),
                                          QStringLiteral("Transport Velocities (m/h)"), 120, 120, 8400, 3000);
  for (int i = 1; i <= 12; ++i) {
    const int top = 420 + ((i - 1) % 6) * 420;
    const int labelLeft = i > 6 ? 4260 : 240;
    AddLabel(*fmTransVelocities, QString(), QString::fromLatin1(kVelocityCaptions[i]), labelLeft, top + 15, 2580);
    lblTV[i] = ValueLabel(*fmTransVelocities, Indexed("lblTV", i), QStringLiteral("TV999"), labelLeft + 2640, top, 1200);
  }
  AddLabel(page, QStringLiteral("Label1"), QStringLiteral("Scavenging Ratio (unitless)"), 360, 3375, 2580);
  lblScavenging = ValueLabel(page, QStringLiteral("lblScavenging"), QStringLiteral("lblScavenging"), 3000, 3360, 1200);
}

void EnvironmentConfirmDialog::Form_Load() {
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  fmAreaDepth->setTitle(QStringLiteral("Volumes (m") + cubed + QLatin1Char(')'));
  fmDensity->setTitle(QStringLiteral("Densities for subcompartments (kg/m") + cubed + QLatin1Char(')'));
  Image1->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\W95Info.ico")));
  FormSettings();
  SSTab1->setCurrentIndex(0);
}

void EnvironmentConfirmDialog::FormSettings() {
  SetBusyPointer();
  const std::string& action = app_.State.Sim.DBAction;
  for (const RequestTexts& request : kRequests) {
    if (action != request.Action) continue;
    lblTitle->setText(QString::fromUtf8(request.Title));
    lblDbOp->setText(QString::fromUtf8(request.Operation));
    lblInfo->setText(QString::fromUtf8(request.Info));
    cmdDB_OK->setText(QString::fromUtf8(request.OkCaption));
    ShowName(action == "Rename Environment" ? Utf8(app_.State.Sim.NewRecordName)
                                            : editor_.cboEnvName->currentText());
    if (action == "DELETE_DB") {
      LoadTabTransVel_DEL();
      LoadTabVol_DEL();
      LoadTabDens_DEL();
      LoadTabOrgCarb_DEL();
    } else {
      LoadTabTransVel();
      LoadTabVol();
      LoadTabDens();
      LoadTabOrgCarb();
    }
    break;
  }
  SetNormalPointer();
}

QString EnvironmentConfirmDialog::FromEditor(const QLineEdit* box) const {
  return Utf8(FormatNumber(Val(box->text().toStdString())));
}

void EnvironmentConfirmDialog::LoadTabTransVel() {
  const EnvironmentTabs& t = *editor_.SSTab1;
  for (int i = 1; i <= 12; ++i) lblTV[i]->setText(FromEditor(t.txtTransVelocities[i]));
  // The ratio's text itself goes to the formatter; a text that is no number
  // (a deletion from the simulation runs no checks) shows its leading number.
  const std::string text = t.txtScavenging->text().toStdString();
  lblScavenging->setText(LocaleNumber(text) ? Utf8(FormatNumber(text)) : FromEditor(t.txtScavenging));
}

void EnvironmentConfirmDialog::LoadTabVol() {
  const EnvironmentTabs& t = *editor_.SSTab1;
  lblAreaHeading->setText(QStringLiteral("Area(m") + Utf8(app_.State.Texts.SuperscriptTwo) + QLatin1Char(')'));
  for (int i = 1; i <= 2; ++i) lblArea[i]->setText(FromEditor(t.txtArea[i]));
  for (int i = 1; i <= 4; ++i) lblDepth[i]->setText(FromEditor(t.txtDepth[i]));
  for (int i = 1; i <= 8; ++i) lblvolfract[i]->setText(FromEditor(t.txtVolFract[i]));
}

void EnvironmentConfirmDialog::LoadTabDens() {
  const EnvironmentTabs& t = *editor_.SSTab1;
  for (int i = 1; i <= 5; ++i) lblDensity[i]->setText(FromEditor(t.txtDensity[i]));
}

void EnvironmentConfirmDialog::LoadTabOrgCarb() {
  const EnvironmentTabs& t = *editor_.SSTab1;
  for (int k = 3; k <= 5; ++k) lblOrgCarb[k]->setText(FromEditor(t.txtOrgCarb[k]));
  for (int c : {1, 2, 4}) lblResTime[c]->setText(FromEditor(t.txtResTimeH[c]));
  lblLipid->setText(FromEditor(t.txtLipid));
}

void EnvironmentConfirmDialog::ShowName(const QString& name) {
  name_ = name;
  // The name is right-aligned; a long one is cut on its right so that it
  // keeps a blank's width clear of the prompt's text.
  const QFontMetrics prompt(lblNamePrompt->font());
  const QFontMetrics metrics(lblEnvName->font());
  const int promptEnd = lblNamePrompt->x() + prompt.horizontalAdvance(lblNamePrompt->text()) +
                        prompt.horizontalAdvance(QLatin1Char(' '));
  const int width = lblEnvName->width() - std::max(0, promptEnd - lblEnvName->x());
  const QString shown = metrics.elidedText(name, Qt::ElideRight, width);
  lblEnvName->setText(shown);
  lblEnvName->setToolTip(shown == name ? QString() : name);
}

QString EnvironmentConfirmDialog::Stored(int position) const {
  return stored_ ? StoredText(*stored_, position) : QString();
}

// The loaders from the stored record show the record the editor found; the
// first two take its name as stored.
void EnvironmentConfirmDialog::LoadTabTransVel_DEL() {
  ShowName(Stored(0));
  for (int i = 1; i <= 12; ++i) lblTV[i]->setText(Stored(26 + i));
  lblScavenging->setText(Stored(39));
}

void EnvironmentConfirmDialog::LoadTabVol_DEL() {
  ShowName(Stored(0));
  lblAreaHeading->setText(QStringLiteral("Area(m") + Utf8(app_.State.Texts.SuperscriptTwo) + QLatin1Char(')'));
  for (int i = 1; i <= 2; ++i) lblArea[i]->setText(Stored(i));
  for (int i = 1; i <= 4; ++i) lblDepth[i]->setText(Stored(2 + i));
  for (int i = 1; i <= 8; ++i) lblvolfract[i]->setText(Stored(6 + i));
}

void EnvironmentConfirmDialog::LoadTabDens_DEL() {
  for (int i = 1; i <= 5; ++i) lblDensity[i]->setText(Stored(14 + i));
}

void EnvironmentConfirmDialog::LoadTabOrgCarb_DEL() {
  for (int k = 3; k <= 5; ++k) lblOrgCarb[k]->setText(Stored(17 + k));
  lblResTime[1]->setText(Stored(23));
  lblResTime[2]->setText(Stored(24));
  lblResTime[4]->setText(Stored(25));
  lblLipid->setText(Stored(26));
}

std::array<QLabel*, 39> EnvironmentConfirmDialog::ValueLabels() const {
  std::array<QLabel*, 39> labels{};
  int n = 0;
  for (int i = 1; i <= 2; ++i) labels[n++] = lblArea[i];
  for (int i = 1; i <= 4; ++i) labels[n++] = lblDepth[i];
  for (int i = 1; i <= 8; ++i) labels[n++] = lblvolfract[i];
  for (int i = 1; i <= 5; ++i) labels[n++] = lblDensity[i];
  for (int k = 3; k <= 5; ++k) labels[n++] = lblOrgCarb[k];
  for (int c : {1, 2, 4}) labels[n++] = lblResTime[c];
  labels[n++] = lblLipid;
  for (int i = 1; i <= 12; ++i) labels[n++] = lblTV[i];
  labels[n++] = lblScavenging;
  return labels;
}

QList<FieldValue> EnvironmentConfirmDialog::LabelFields() const {
  const auto& fields = EnvironmentFields();
  QList<FieldValue> values;
  values.append({fields[0], name_});
  const auto labels = ValueLabels();
  for (int n = 0; n < kEnvironmentValueCount; ++n) values.append({fields[n + 1], labels[n]->text()});
  return values;
}

void EnvironmentConfirmDialog::cmdDB_OK_Click() {
  SetBusyPointer();
  const std::string action = app_.State.Sim.DBAction;
  bool done = false;
  if (action == "Rename Environment" || action == "ADD") {
    const auto row = RefuseFractions() ? std::nullopt : AddRecord();
    if (row) UpdateEnvProp(row);
    done = row.has_value();
  } else if (action == "Change Environment") {
    const auto row =
        RefuseReserved(QStringLiteral("changed")) || RefuseFractions() ? std::nullopt : ChangeRecord();
    if (row) UpdateEnvProp(row);
    done = row.has_value();
  } else if (action == "DELETE_DB") {
    done = !RefuseReserved(QStringLiteral("deleted")) && DeleteRecord();
    if (done) UpdateEnvProp(std::nullopt);
  } else if (action == "DELETE_SIM") {
    done = RestoreStoredValues();
  }
  SetNormalPointer();
  editor_.lblTitle->SetNormal();
  QDialog::done(done ? QDialog::Accepted : QDialog::Rejected);
  app_.State.Sim.DBAction.clear();
  app_.State.Sim.NewRecordName.clear();
}

bool EnvironmentConfirmDialog::RefuseReserved(const QString& verb) {
  if (!IsReservedEnvironmentInAnyCase(name_)) return false;
  SetNormalPointer();
  ShowMessage(QStringLiteral("\"%1\" is one of the environments supplied with the program\r\n"
                                     "and cannot be %2. Nothing has been written.")
                          .arg(name_, verb),
                      messages::StyleExclamation, lblTitle->text());
  return true;
}

bool EnvironmentConfirmDialog::RefuseFractions() {
  std::array<double, 9> stored{};
  for (int i = 1; i <= 8; ++i) stored[i] = Val(lblvolfract[i]->text().toStdString());
  if (FractionSumsPass(SumFractions(stored))) return false;
  // The stored texts keep three significant digits; fractions that add up
  // only before that rounding would fail their own check when shown again.
  SetNormalPointer();
  ShowMessage(messages::MsgVolFract, messages::StyleExclamation, messages::TitleBounds);
  return true;
}

bool EnvironmentConfirmDialog::ReportFailure(const QString& verb) {
  SetNormalPointer();
  ShowMessage(QStringLiteral("The environment \"%1\" could not be %2 the Environment Database.\r\n%3")
                          .arg(name_, verb, editor_.dbKestrin.Error()),
                      messages::StyleExclamation, lblTitle->text());
  return false;
}

std::optional<RowId> EnvironmentConfirmDialog::AddRecord() {
  const auto row = editor_.BoundTable().Add(LabelFields());
  if (!row) ReportFailure(QStringLiteral("added to"));
  return row;
}

bool EnvironmentConfirmDialog::StoredRecordStillThere(const QString& verb) {
  DataConnection& data = editor_.BoundTable();
  const auto now = stored_ ? data.ReadRecord(stored_->Row) : std::nullopt;
  if (!now) return ReportFailure(verb);
  // A row that holds another name now (a file replaced or rewritten by
  // another program) is not the record the user chose.
  if (SameEnvironmentName(StoredText(*now, 0), StoredText(*stored_, 0))) return true;
  SetNormalPointer();
  ShowMessage(QStringLiteral("The environment \"%1\" could not be %2 the Environment Database.\r\n"
                                     "The record is no longer in the table.")
                          .arg(name_, verb),
                      messages::StyleExclamation, lblTitle->text());
  return false;
}

std::optional<RowId> EnvironmentConfirmDialog::ChangeRecord() {
  if (!StoredRecordStillThere(QStringLiteral("changed in"))) return std::nullopt;
  if (!editor_.dbKestrin.Change(stored_->Row, LabelFields())) {
    ReportFailure(QStringLiteral("changed in"));
    return std::nullopt;
  }
  return stored_->Row;
}

bool EnvironmentConfirmDialog::DeleteRecord() {
  if (!StoredRecordStillThere(QStringLiteral("deleted from"))) return false;
  if (!editor_.dbKestrin.Remove(stored_->Row)) return ReportFailure(QStringLiteral("deleted from"));
  return true;
}

void EnvironmentConfirmDialog::UpdateEnvProp(std::optional<RowId> row) {
  const auto reload = editor_.ReadReload(row);
  if (!reload) {
    editor_.ReportDatabaseFault(QStringLiteral("The request has been carried out, but the Environment Database "
                                               "could not be read again; the list and the values shown are kept."));
    return;
  }
  editor_.ApplyReload(*reload);
}

bool EnvironmentConfirmDialog::RestoreStoredValues() {
  // The stored values are read first: the message that they are shown
  // again comes only when they can be.
  const auto reload = editor_.ReadReload(stored_ ? std::optional<RowId>(stored_->Row) : std::nullopt);
  if (!reload) {
    editor_.ReportDatabaseFault(QStringLiteral("The original values for the environment \"%1\" could not be read; "
                                               "the values shown are kept.")
                                    .arg(name_));
    return false;
  }
  ShowMessage(QStringLiteral("The original values for this environment will now be displayed."),
                      messages::StyleExclamation, QStringLiteral("Changes Reversed"));
  editor_.ApplyReload(*reload);
  return true;
}

void EnvironmentConfirmDialog::cmdDB_Canc_Click() {
  app_.State.Sim.DBAction.clear();
  editor_.lblTitle->SetNormal();
  done(QDialog::Rejected);
}

void EnvironmentConfirmDialog::cmdDB_Help_Click() {
  cmdDB_OK->setFocus();
  ShowHelp(QStringLiteral("DBCONFIRMENV"), lblTitle, this);
}

}  // namespace kestrin
