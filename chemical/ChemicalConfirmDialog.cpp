#include "chemical/ChemicalConfirmDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "chemical/DatabaseFaults.h"
#include "chemical/ChemicalEditor.h"
#include "model/NumberText.h"
#include "platform/MessageBoxes.h"
#include "platform/DataConnection.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"

namespace kestrin {

namespace {

// The type-2 and type-3 fields in the order a write sets them, as indexes of
// the editor's boxes.
constexpr std::array<int, 6> kWriteOrder = {0, 1, 4, 3, 2, 5};

// A caption at the left of a frame's row and its value label at the right.
QLabel* MakeRow(QGroupBox* frame, const QString& caption, const QString& valueName, int top, int valueLeft,
                int valueWidth) {
  MakeLabel(caption, frame, 120, top, valueLeft - 120);
  return MakeValueLabel(valueName, frame, valueLeft, top, valueWidth);
}

QVariant Number(const QLabel* label) { return Val(label->text().toStdString()); }

}  // namespace

ChemicalConfirmDialog::ChemicalConfirmDialog(WindowContext& app, ChemicalEditor& editor, std::optional<StoredRecord> stored)
    : QDialog(&editor), app_(app), editor_(editor), stored_(std::move(stored)) {
  setObjectName(QStringLiteral("ChemicalConfirmDialog"));
  lblTitle = new TitleBand(QString(), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, -15, 0, 8970, 255);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  PlaceTwips(*Image1, 360, 450, 480, 480);
  Image1->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\W95Info.ico")));

  lblDbOp = MakeLabel(QString(), this, 960, 360, 3615, 975);
  lblDbOp->setObjectName(QStringLiteral("lblDbOp"));
  lblDbOp->setWordWrap(true);
  lblDbOp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblInfo = MakeLabel(QString(), this, 4800, 360, 3825, 1260);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setWordWrap(true);
  lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  fmEnvName = AddFrame(*this, QStringLiteral("fmEnvName"), QString(), 360, 1200, 4200, 465);
  lblNamePrompt = MakeLabel(QStringLiteral("Chemical Name"), fmEnvName, 120, 150);
  lblNamePrompt->setFont(DialogFont(true));
  lblNamePrompt->adjustSize();
  // The name stands right of its prompt however wide the prompt is drawn.
  lblChemName = new ElidedLabel(fmEnvName);
  lblChemName->setObjectName(QStringLiteral("lblChemName"));
  lblChemName->setTextFormat(Qt::PlainText);
  lblChemName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblChemName->setFont(DialogFont(true));
  PlaceTwips(*lblChemName, 1560, 150, 2520, 225);
  const int nameLeft = std::max(lblChemName->x(), lblNamePrompt->geometry().right() + 1 + Twips(120));
  lblChemName->setGeometry(nameLeft, lblChemName->y(), lblChemName->geometry().right() + 1 - nameLeft,
                           lblChemName->height());

  Frame1 = AddFrame(*this, QStringLiteral("Frame1"), QString(), 360, 1680, 4215, 1575);
  lblChemType = MakeRow(Frame1, QStringLiteral("Type"), QStringLiteral("lblChemType"), 300, 2280, 1800);
  lblMolarMass = MakeRow(Frame1, QStringLiteral("Molar Mass"), QStringLiteral("lblMolarMass"), 720, 2280, 1800);
  lblChemTemperature[0] = MakeLabel(QString(), Frame1, 120, 1140, 2100);
  lblChemTemperature[0]->setObjectName(QStringLiteral("lblChemTemperature(0)"));
  lblChemTemperature[1] = MakeValueLabel(QStringLiteral("lblChemTemperature(1)"), Frame1, 2280, 1140, 1800);

  FrameHL = AddFrame(*this, QStringLiteral("FrameHL"), QStringLiteral("Reaction Half-lives (h)"), 4800, 1680,
                      3855, 3015);
  const std::array<const char*, 8> halfLifeCaptions = {"",         "Air (gaseous)",   "Water (no susp. part.)",
                                                       "Soil",     "Sediment",        "Susp. Particles",
                                                       "Fish",     "Aerosols"};
  for (int i = 1; i <= 7; ++i)
    lblHL[i] = MakeRow(FrameHL, QString::fromLatin1(halfLifeCaptions[i]), Indexed("lblHL", i),
                       360 + 360 * (i - 1), 2040, 1680);

  FrameT1 = AddFrame(*this, QStringLiteral("FrameT1"), QStringLiteral("Partitioning Data for Type 1"), 360,
                     3360, 4185, 2175);
  Label11 = MakeLabel(QString(), FrameT1, 120, 360, 2760);
  Label11->setObjectName(QStringLiteral("Label11"));
  type1Values[0] = MakeValueLabel(QStringLiteral("Label12"), FrameT1, 2880, 360, 1200);
  type1Values[1] = MakeRow(FrameT1, QStringLiteral("Vapour Pressure (Pa) "), QStringLiteral("Label14"), 780, 2880, 1200);
  type1Values[2] = MakeRow(FrameT1, QStringLiteral("Log Kow"), QStringLiteral("Label16"), 1200, 2880, 1200);
  Label18 = MakeLabel(QString(), FrameT1, 120, 1620, 2760);
  Label18->setObjectName(QStringLiteral("Label18"));
  type1Values[3] = MakeValueLabel(QStringLiteral("Label19"), FrameT1, 2880, 1620, 1200);

  FrameT2 = AddFrame(*this, QStringLiteral("FrameT2"), QStringLiteral("Partition Coefficients for Type 2"),
                     360, 3360, 4185, 2775);
  FrameT3 = AddFrame(*this, QStringLiteral("FrameT3"), QStringLiteral("Partition Coefficients for Type 3"),
                     360, 3360, 4185, 2775);
  const std::array<const char*, 6> type2Captions = {"Air-Water",
                                                    "Soil Solids-Water  (L/kg)",
                                                    "Sediment Solids-Water  (L/kg)",
                                                    "Suspended Particles-Water  (L/kg)",
                                                    "Fish-Water  (L/kg)",
                                                    "Aerosol-Water"};
  const std::array<const char*, 6> type3Captions = {"Water-Air",           "Soil Solids-Air",
                                                    "Sediment Solids-Air", "Suspended Particles-Air",
                                                    "Fish-Air",            "Aerosol-Air"};
  for (int k = 0; k < 6; ++k) {
    type2Values[k] = MakeRow(FrameT2, QString::fromLatin1(type2Captions[k]),
                             QStringLiteral("Label%1").arg(25 + 2 * k), 360 + 390 * k, 2880, 1200);
    type3Values[k] = MakeRow(FrameT3, QString::fromLatin1(type3Captions[k]),
                             QStringLiteral("Label%1").arg(41 + 2 * k), 360 + 390 * k, 2880, 1200);
  }
  // The frames' titles are bold, their rows in the dialog font.
  for (QGroupBox* frame : {Frame1, FrameHL, FrameT1, FrameT2, FrameT3})
    for (QLabel* label : frame->findChildren<QLabel*>()) label->setFont(DialogFont());
  for (QGroupBox* frame : {FrameT1, FrameT2, FrameT3}) frame->hide();

  cmdDB_OK = AddButton(*this, QStringLiteral("cmdDB_OK"), QString(), 5160, 5760, 975, kButtonHeight, true);
  cmdDB_Canc = AddButton(*this, QStringLiteral("cmdDB_Canc"), QStringLiteral("&Cancel"), 6360, 5760, 975,
                         kButtonHeight, true);
  cmdDB_Help = AddButton(*this, QStringLiteral("cmdDB_Help"), QStringLiteral("&Help"), 7560, 5760, 975,
                         kButtonHeight, true);
  connect(cmdDB_OK, &QPushButton::clicked, this, &ChemicalConfirmDialog::cmdDB_OK_Click);
  connect(cmdDB_Canc, &QPushButton::clicked, this, &ChemicalConfirmDialog::cmdDB_Canc_Click);
  connect(cmdDB_Help, &QPushButton::clicked, this, &ChemicalConfirmDialog::cmdDB_Help_Click);

  ApplyDialogChrome(*this, {.WidthTwips = 9030, .HeightTwips = 6585, .Cancel = [this] { cmdDB_Canc_Click(); }});
  FormSettings();
}

// Filled afresh on every showing, and again after the help viewer closes, so
// that a deletion's preview always reads the table as it stands.
void ChemicalConfirmDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormSettings();
}

void ChemicalConfirmDialog::FormSettings() {
  struct Request {
    const char* Action;
    const char* Title;
    const char* OkCaption;
    const char* Operation;
    const char* Info;
  };
  static const char* const kCheckAndAdd = "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".";
  static const char* const kCheckAndDelete =
      "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".";
  static const Request kRequests[] = {
      {"ADD", "Chemical Database Addition", "&Add",
       "The following addition will be made to the Chemical Database.", kCheckAndAdd},
      {"Rename Chemical", "Chemical Database Addition", "&Add",
       "The following addition will be made to the Chemical Database.", kCheckAndAdd},
      {"Change Chemical", "Chemical Database Change", "Chan&ge",
       "The following chemical is currently in the Chemical Database.  Selection of the \"Change\" Button will "
       "cause the existing values to be replaced.",
       "You may select \"Cancel\" to go back and change the Chemical name, if desired, or select \"Change\" to "
       "proceed."},
      {"DELETE_DB", "Chemical Database Deletion", "D&elete",
       "The following chemical will be deleted from the Chemical Database.", kCheckAndDelete},
      {"DELETE_SIM", "Simulation Deletion", "D&elete",
       "The following chemical will be deleted from the current simulation. In the case of a chemical whose "
       "values you have changed, the original values are retained in the database.",
       kCheckAndDelete},
  };

  SetBusyPointer();
  const std::string& action = app_.State.Sim.DBAction;
  for (const Request& request : kRequests) {
    if (action != request.Action) continue;
    lblTitle->setText(QString::fromLatin1(request.Title));
    lblDbOp->setText(QString::fromLatin1(request.Operation));
    lblInfo->setText(QString::fromLatin1(request.Info));
    cmdDB_OK->setText(QString::fromLatin1(request.OkCaption));
    lblChemName->setText(action == "Rename Chemical" ? QString::fromStdString(app_.State.Sim.NewRecordName)
                                                     : editor_.cbochemname->currentText());
    if (action == "DELETE_DB")
      SetFrames_DEL();
    else
      SetFrames();
  }
  SetNormalPointer();
}

void ChemicalConfirmDialog::ShowTypeFrame(int type) {
  FrameT1->setVisible(type == 1);
  FrameT2->setVisible(type == 2);
  FrameT3->setVisible(type == 3);
  if (type == 1) {
    Label11->setText(QStringLiteral("Water Solubility (g/m") +
                     QString::fromStdString(app_.State.Texts.SuperscriptThree) + QStringLiteral(")"));
    Label18->setText(QStringLiteral("Melting Point  (") + QString::fromStdString(app_.State.Texts.DegreeSign) +
                     QStringLiteral("C)"));
  }
}

// The editor's texts as they stand.
void ChemicalConfirmDialog::SetFrames() {
  lblChemType->setText(editor_.Label4->text());
  lblMolarMass->setText(editor_.Text1->text());
  lblChemTemperature[0]->setText(QStringLiteral("Data Temperature (") +
                                 QString::fromStdString(app_.State.Texts.DegreeSign) + QStringLiteral("C)"));
  lblChemTemperature[1]->setText(editor_.Text2->text());
  const QString type = lblChemType->text();
  if (type == QLatin1String("1")) {
    ShowTypeFrame(1);
    for (int k = 0; k < 4; ++k) type1Values[k]->setText(editor_.txtChemT1Data[k]->text());
  } else if (type == QLatin1String("2")) {
    ShowTypeFrame(2);
    for (int k = 0; k < 6; ++k) type2Values[k]->setText(editor_.txtChemT2Data[k]->text());
  } else if (type == QLatin1String("3")) {
    ShowTypeFrame(3);
    for (int k = 0; k < 6; ++k) type3Values[k]->setText(editor_.txtChemT3Data[k]->text());
  }
  for (int i = 1; i <= 7; ++i) lblHL[i]->setText(editor_.txtHL[i]->text());
}

// The stored record to be deleted, read afresh, in the text form of its
// values; a field without a value shows empty. When it cannot be read again
// the preview keeps the values of the last reading.
void ChemicalConfirmDialog::SetFrames_DEL() {
  if (!stored_) return;
  if (auto fresh = chemicals::ReadRecord(editor_.dBKestrin, app_.State.Sim.DBName, stored_->Row))
    stored_ = std::move(fresh);
  const StoredRecord& record = *stored_;
  auto stored = [&record](const QString& field) {
    return chemicals::StoredText(record.Field(field)).value_or(QString());
  };
  lblChemType->setText(stored(QStringLiteral("Type")));
  lblMolarMass->setText(stored(QStringLiteral("MW")));
  lblChemTemperature[0]->setText(QStringLiteral("Data Temperature (") +
                                 QString::fromStdString(app_.State.Texts.DegreeSign) + QStringLiteral("C)"));
  lblChemTemperature[1]->setText(stored(QStringLiteral("PropertyTemp")));
  const QString type = lblChemType->text();
  if (type == QLatin1String("1")) {
    ShowTypeFrame(1);
    for (int k = 0; k < 4; ++k) type1Values[k]->setText(stored(chemicals::kType1Fields[k]));
  } else if (type == QLatin1String("2")) {
    ShowTypeFrame(2);
    for (int k = 0; k < 6; ++k) type2Values[k]->setText(stored(chemicals::kType2Fields[k]));
  } else if (type == QLatin1String("3")) {
    ShowTypeFrame(3);
    for (int k = 0; k < 6; ++k) type3Values[k]->setText(stored(chemicals::kType3Fields[k]));
  }
  for (int i = 1; i <= 7; ++i) lblHL[i]->setText(stored(chemicals::kHalfLifeFields[i]));
}

namespace {

// The fields a write sets, in their order, each value read from the text the
// dialog shows by the program's number reading.
QList<FieldValue> RecordFields(const ChemicalConfirmDialog& dialog) {
  QList<FieldValue> fields = {
      {QStringLiteral("ChemName"), dialog.lblChemName->text()},
      {QStringLiteral("Type"), static_cast<qlonglong>(Val(dialog.lblChemType->text().toStdString()))},
      {QStringLiteral("MW"), Number(dialog.lblMolarMass)},
      {QStringLiteral("PropertyTemp"), Number(dialog.lblChemTemperature[1])}};
  const QString type = dialog.lblChemType->text();
  if (type == QLatin1String("1")) {
    for (int k = 0; k < 4; ++k) fields.append({chemicals::kType1Fields[k], Number(dialog.type1Values[k])});
  } else if (type == QLatin1String("2")) {
    for (int k : kWriteOrder) fields.append({chemicals::kType2Fields[k], Number(dialog.type2Values[k])});
  } else if (type == QLatin1String("3")) {
    for (int k : kWriteOrder) fields.append({chemicals::kType3Fields[k], Number(dialog.type3Values[k])});
  }
  for (int i = 1; i <= 7; ++i) fields.append({chemicals::kHalfLifeFields[i], Number(dialog.lblHL[i])});
  return fields;
}

}  // namespace

std::optional<QString> ChemicalConfirmDialog::AddRecord(RowId& addedRow) {
  DataConnection& table = editor_.dBKestrin;
  chemicals::Bind(table, app_.State.Sim.DBName);
  const auto row = table.Add(RecordFields(*this));
  if (!row) return table.Error();
  addedRow = *row;
  return std::nullopt;
}

std::optional<QString> ChemicalConfirmDialog::ChangeRecord() {
  DataConnection& table = editor_.dBKestrin;
  if (!stored_) return QStringLiteral("No stored chemical was found to change.");
  chemicals::Bind(table, app_.State.Sim.DBName);
  if (!table.Change(stored_->Row, RecordFields(*this))) return table.Error();
  return std::nullopt;
}

std::optional<QString> ChemicalConfirmDialog::DeleteRecord() {
  DataConnection& table = editor_.dBKestrin;
  if (!stored_) return QStringLiteral("No stored chemical was found to delete.");
  chemicals::Bind(table, app_.State.Sim.DBName);
  if (!table.Remove(stored_->Row)) return table.Error();
  return std::nullopt;
}

void ChemicalConfirmDialog::cmdDB_OK_Click() {
  SetBusyPointer();
  SimState& sim = app_.State.Sim;
  const std::string action = sim.DBAction;
  std::optional<QString> failure;
  QString operation;
  std::optional<RowId> rowToShow;
  if (action == "ADD" || action == "Rename Chemical") {
    operation = QStringLiteral("added to");
    RowId added = 0;
    failure = AddRecord(added);
    if (!failure) rowToShow = added;
  } else if (action == "Change Chemical") {
    operation = QStringLiteral("changed in");
    failure = ChangeRecord();
    if (stored_) rowToShow = stored_->Row;
  } else if (action == "DELETE_DB") {
    operation = QStringLiteral("deleted from");
    failure = DeleteRecord();
  } else if (action == "DELETE_SIM") {
    if (stored_) rowToShow = stored_->Row;
  }
  const bool known = action == "ADD" || action == "Rename Chemical" || action == "Change Chemical" ||
                     action == "DELETE_DB" || action == "DELETE_SIM";
  if (failure) {
    // Nothing was written: the editor keeps what the user typed.
    SetNormalPointer();
    ReportDatabaseFault(lblTitle->text(),
                        QStringLiteral("The chemical \"%1\" could not be %2 the Chemical Database.")
                            .arg(lblChemName->text(), operation),
                        *failure, kNothingWritten);
  } else if (known) {
    ReloadEditor(action, operation, rowToShow);
  }
  editor_.lblTitle->SetNormal();
  SetNormalPointer();
  accept();
  sim.DBAction.clear();
  sim.NewRecordName.clear();
}

// After a deletion from the simulation the message that the stored values
// come back is shown only once they could be read; a reload that fails is
// reported, and the editor keeps its list and values.
void ChemicalConfirmDialog::ReloadEditor(const std::string& action, const QString& operation,
                                  std::optional<RowId> rowToShow) {
  const QString name = lblChemName->text();
  std::function<void()> announce;
  if (action == "DELETE_SIM") {
    announce = [this] {
      SetNormalPointer();
      ShowMessage(QStringLiteral("The original values for this chemical will now be displayed."),
                          messages::StyleExclamation, QStringLiteral("Changes Reversed"));
      SetBusyPointer();
    };
  }
  if (editor_.Reload(rowToShow, announce)) return;
  SetNormalPointer();
  if (action == "DELETE_SIM") {
    ReportDatabaseFault(kDatabaseTitle,
                        QStringLiteral("The stored values of the chemical \"%1\" could not be read from the "
                                       "Chemical Database.")
                            .arg(name),
                        editor_.dBKestrin.Error(), kValuesKept);
    return;
  }
  ReportDatabaseFault(kDatabaseTitle,
                      QStringLiteral("The chemical \"%1\" was %2 the Chemical Database, but the list of stored "
                                     "chemicals could not be read again.")
                          .arg(name, operation),
                      editor_.dBKestrin.Error(), kValuesKept);
}

void ChemicalConfirmDialog::cmdDB_Canc_Click() {
  app_.State.Sim.DBAction.clear();
  app_.State.Sim.NewRecordName.clear();
  editor_.lblTitle->SetNormal();
  reject();
}

void ChemicalConfirmDialog::cmdDB_Help_Click() {
  cmdDB_OK->setFocus();
  ShowHelp(QStringLiteral("DBCONFIRMCHEM"), lblTitle, this);
  FormSettings();
}

}  // namespace kestrin
