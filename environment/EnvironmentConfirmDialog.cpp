#include "environment/EnvironmentConfirmDialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>

#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentLayout.h"
#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

using environmentlayout::AddPage;
using environmentlayout::kCentred;
using environmentlayout::kGridHeadingAbove;
using environmentlayout::kGridValueTop;
using environmentlayout::kVelocityCaptions;
using environmentlayout::Utf8;

namespace {

// The texts of each request: title band, description, what to do, the OK
// button's caption.
struct RequestTexts {
  DatabaseRequest Request;
  const char* Title;
  const char* Operation;
  const char* Info;
  const char* OkCaption;
};

constexpr RequestTexts kRequests[] = {
    {DatabaseRequest::Add, "Environment Database Addition",
     "The following addition will be made to the Environment Database.",
     "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".", "&Add"},
    {DatabaseRequest::Rename, "Environment Database Addition",
     "The following addition will be made to the Environment Database.",
     "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".", "&Add"},
    {DatabaseRequest::Change, "Database Change",
     "The following environment is currently in the environment Database. Selection of the \"Change\" "
     "Button will cause the existing values to be replaced.",
     "You may select \"Cancel\" to go back and change the environment name, if desired, or select "
     "\"Change\" to proceed.",
     "Change"},
    {DatabaseRequest::DeleteFromDatabase, "Database Deletion",
     "The following environment will be deleted from the Environment Database.",
     "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".", "D&elete"},
    {DatabaseRequest::DeleteFromSimulation, "Simulation Deletion",
     "The following environment will be deleted from the current simulation. In the case of a chemical whose "
     "values you have changed, the original values are retained in the database.",
     "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".", "D&elete"},
};

}  // namespace

EnvironmentConfirmDialog::EnvironmentConfirmDialog(WindowContext& app, DataConnection& table,
                                                   DatabaseRequest request, EnvironmentTexts shown,
                                                   std::optional<StoredRecord> stored, QWidget* parent)
    : QDialog(parent),
      app_(app),
      table_(table),
      request_(request),
      shown_(std::move(shown)),
      stored_(std::move(stored)) {
  setObjectName(QStringLiteral("EnvironmentConfirmDialog"));

  titleBand_ = new TitleBand(QString(), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*titleBand_, -90, 0, 9330, 255);

  infoPicture_ = new QLabel(this);
  infoPicture_->setObjectName(QStringLiteral("infoPicture"));
  PlaceTwips(*infoPicture_, 240, 360, 480, 480);

  operationLabel_ =
      environmentlayout::AddNote(*this, QStringLiteral("operationLabel"), QString(), 840, 360, 7935, 615);

  QGroupBox* nameGroup =
      AddFrame(*this, QStringLiteral("environmentNameGroup"), QString(), 240, 975, 4200, 465);
  environmentNamePromptLabel_ = AddLabel(*nameGroup, QStringLiteral("environmentNamePromptLabel"),
                                         QStringLiteral("Environment Name"), 135, 165, 1575);
  environmentNameLabel_ = AddLabel(*nameGroup, QStringLiteral("environmentNameLabel"), QString(), 1560, 165,
                                   2415, 255, Qt::AlignRight | Qt::AlignVCenter);

  instructionLabel_ =
      environmentlayout::AddNote(*this, QStringLiteral("instructionLabel"), QString(), 4800, 840, 4065, 660);

  propertyTabs_ = new QTabWidget(this);
  propertyTabs_->setObjectName(QStringLiteral("propertyTabs"));
  propertyTabs_->setFont(DialogFont());
  PlaceTwips(*propertyTabs_, 210, 1590, 8685, 4575);
  BuildVolumes(*AddPage(*propertyTabs_, QStringLiteral("Volumes")));
  BuildDensities(*AddPage(*propertyTabs_, QStringLiteral("Densities")));
  BuildOrganicCarbon(*AddPage(*propertyTabs_, QStringLiteral("Org. Carb. && Advection")));
  BuildTransportVelocities(*AddPage(*propertyTabs_, QStringLiteral("Transport Velocities")));

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QString(), 5520, 6240, 975, 375, true);
  cancelButton_ =
      AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 6735, 6240, 975, 375, true);
  helpButton_ =
      AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 7935, 6240, 975, 375, true);
  connect(okButton_, &QPushButton::clicked, this, &EnvironmentConfirmDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &EnvironmentConfirmDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &EnvironmentConfirmDialog::OnHelpClicked);

  ApplyDialogChrome(*this,
                    {.WidthTwips = 9135, .HeightTwips = 6645, .Cancel = [this] { OnCancelClicked(); }});
  LoadWindow();
}

QLabel* EnvironmentConfirmDialog::AddValueLabel(QWidget& parent, const QString& name, const QString& design,
                                                int left, int top, int width) {
  QLabel* label = AddLabel(parent, name, design, left, top, width, kBoxHeight, kCentred);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

void EnvironmentConfirmDialog::BuildVolumes(QWidget& page) {
  volumesGroup_ = AddFrame(page, QStringLiteral("volumesGroup"), QString(), 120, 120, 3720, 2640);
  areaHeadingLabel_ = AddLabel(*volumesGroup_, QStringLiteral("areaHeadingLabel"), QStringLiteral("Area"),
                               1020, 300, 1440, 255, kCentred);
  AddLabel(*volumesGroup_, QStringLiteral("depthHeadingLabel"), QStringLiteral("Depth (m)"), 2580, 300, 960,
           255, kCentred);
  const char* rows[4] = {"Air", "Water", "Soil", "Sediment"};
  for (int r = 0; r < 4; ++r) {
    const int top = 660 + r * 480;
    AddLabel(*volumesGroup_, QString(), QString::fromLatin1(rows[r]), 120, top + 15, 840);
    if (r < 2)
      areaLabels_[r + 1] =
          AddValueLabel(*volumesGroup_, RowName("areaLabel", r + 1), QStringLiteral("99"), 1020, top, 1440);
    else
      AddLabel(*volumesGroup_, r == 2 ? QStringLiteral("soilAreaLabel") : QStringLiteral("sedimentAreaLabel"),
               QStringLiteral("-"), 1020, top + 15, 1440, 255, kCentred);
    depthLabels_[r + 1] =
        AddValueLabel(*volumesGroup_, RowName("depthLabel", r + 1), QStringLiteral("d99"), 2580, top, 960);
  }

  QGroupBox* fractionsGroup = AddFrame(page, QStringLiteral("volumeFractionsGroup"),
                                       QStringLiteral("Volume Fractions "), 3960, 120, 4560, 3240);
  environmentlayout::AddVolumeFractionGrid(*fractionsGroup, "Susp. Part.", [&](int i, int left, int top) {
    volumeFractionLabels_[i] = AddValueLabel(*fractionsGroup, RowName("volumeFractionLabel", i),
                                             QStringLiteral("vf99"), left, top, 1020);
  });
}

void EnvironmentConfirmDialog::BuildDensities(QWidget& page) {
  environmentlayout::AddNote(
      page, QStringLiteral("noteLabel"),
      QStringLiteral("Note that 'pure air' is assumed to have a density of 1.305, and 'pure' "
                     "water has a densisty of 1000"),
      120, 240, 2640, 1680);

  densitiesGroup_ = AddFrame(page, QStringLiteral("densitiesGroup"), QString(), 2880, 120, 5640, 3240);
  const char* rows[4] = {"Air: ", "Water:", "Soil:", "Sediment: "};
  for (int r = 0; r < 4; ++r)
    AddLabel(*densitiesGroup_, QString(), QString::fromLatin1(rows[r]), 120, kGridValueTop[r] + 15, 1080);

  auto left = [](int column) { return 1320 + column * 1380; };
  auto heading = [&](int row, int column, const char* text) {
    AddLabel(*densitiesGroup_, QString(), QString::fromLatin1(text), left(column) - 60,
             kGridValueTop[row] - kGridHeadingAbove, 1320, 255, kCentred);
  };
  // The densities that no record stores show a dash.
  auto dash = [&](const char* name, int row, int column) {
    AddLabel(*densitiesGroup_, QString::fromLatin1(name), QStringLiteral("-"), left(column),
             kGridValueTop[row] + 15, 1200, 255, kCentred);
  };
  auto value = [&](int index, int row, int column) {
    densityLabels_[index] = AddValueLabel(*densitiesGroup_, RowName("densityLabel", index),
                                          QStringLiteral("den99"), left(column), kGridValueTop[row], 1200);
  };

  heading(0, 0, "Aerosol");
  value(1, 0, 0);
  heading(1, 0, "Water");
  dash("waterDensityLabel", 1, 0);
  heading(1, 1, "Susp. Part.");
  value(2, 1, 1);
  heading(1, 2, "Fish");
  value(3, 1, 2);
  heading(2, 0, "Air");
  dash("soilAirDensityLabel", 2, 0);
  heading(2, 1, "Solid");
  value(4, 2, 1);
  heading(2, 2, "Water");
  dash("soilWaterDensityLabel", 2, 2);
  heading(3, 0, "Water");
  dash("sedimentWaterDensityLabel", 3, 0);
  heading(3, 1, "Solid");
  value(5, 3, 1);
}

void EnvironmentConfirmDialog::BuildOrganicCarbon(QWidget& page) {
  QGroupBox* carbonGroup = AddFrame(page, QStringLiteral("organicCarbonGroup"),
                                    QStringLiteral("Organic Carbon (g/g)"), 120, 120, 4080, 1800);
  const char* carbonRows[3] = {"Soil", "Sediment", "Suspended Particles"};
  for (int k = 3; k <= 5; ++k) {
    const int top = 420 + (k - 3) * 420;
    AddLabel(*carbonGroup, QString(), QString::fromLatin1(carbonRows[k - 3]), 240, top + 15, 1920);
    organicCarbonLabels_[k] = AddValueLabel(*carbonGroup, RowName("organicCarbonLabel", k),
                                            QStringLiteral("org99"), 2280, top, 1320);
  }

  QGroupBox* lipidGroup =
      AddFrame(page, QStringLiteral("lipidGroup"), QStringLiteral("Lipid (g/g)"), 120, 2040, 4080, 840);
  AddLabel(*lipidGroup, QString(), QStringLiteral("Fish Lipid"), 240, 435, 1920);
  lipidLabel_ =
      AddValueLabel(*lipidGroup, QStringLiteral("lipidLabel"), QStringLiteral("L99"), 2280, 420, 1320);

  QGroupBox* timesGroup =
      AddFrame(page, QStringLiteral("residenceTimesGroup"),
               QStringLiteral("Advective Flow Residence Times (h)"), 4380, 120, 4140, 1800);
  const char* timeRows[3] = {"Air", "Water", "Sediment (burial)"};
  const int timeIndex[3] = {1, 2, 4};
  for (int r = 0; r < 3; ++r) {
    const int top = 420 + r * 420;
    AddLabel(*timesGroup, QString(), QString::fromLatin1(timeRows[r]), 240, top + 15, 1920);
    residenceTimeLabels_[timeIndex[r]] = AddValueLabel(
        *timesGroup, RowName("residenceTimeLabel", timeIndex[r]), QStringLiteral("R99"), 2340, top, 1320);
  }
}

void EnvironmentConfirmDialog::BuildTransportVelocities(QWidget& page) {
  QGroupBox* velocitiesGroup = AddFrame(page, QStringLiteral("transportVelocitiesGroup"),
                                        QStringLiteral("Transport Velocities (m/h)"), 120, 120, 8400, 3000);
  for (int i = 1; i <= 12; ++i) {
    const int top = 420 + ((i - 1) % 6) * 420;
    const int labelLeft = i > 6 ? 4260 : 240;
    AddLabel(*velocitiesGroup, QString(), QString::fromLatin1(kVelocityCaptions[i]), labelLeft, top + 15,
             2580);
    transportVelocityLabels_[i] = AddValueLabel(*velocitiesGroup, RowName("transportVelocityLabel", i),
                                                QStringLiteral("TV999"), labelLeft + 2640, top, 1200);
  }
  AddLabel(page, QString(), QStringLiteral("Scavenging Ratio (unitless)"), 360, 3375, 2580);
  scavengingRatioLabel_ = AddValueLabel(page, QStringLiteral("scavengingRatioLabel"),
                                        QStringLiteral("lblScavenging"), 3000, 3360, 1200);
}

void EnvironmentConfirmDialog::LoadWindow() {
  const QString cubed = Utf8(app_.State.Texts.SuperscriptThree);
  volumesGroup_->setTitle(QStringLiteral("Volumes (m") + cubed + QLatin1Char(')'));
  densitiesGroup_->setTitle(QStringLiteral("Densities for subcompartments (kg/m") + cubed + QLatin1Char(')'));
  infoPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\W95Info.ico")));
  ShowRequest();
  propertyTabs_->setCurrentIndex(0);
}

void EnvironmentConfirmDialog::ShowRequest() {
  const BusyPointer busy;
  for (const RequestTexts& request : kRequests) {
    if (request.Request != request_) continue;
    titleBand_->setText(QString::fromUtf8(request.Title));
    operationLabel_->setText(QString::fromUtf8(request.Operation));
    instructionLabel_->setText(QString::fromUtf8(request.Info));
    okButton_->setText(QString::fromUtf8(request.OkCaption));
    ShowName(shown_.Name);
    if (request_ == DatabaseRequest::DeleteFromDatabase)
      ShowStoredValues();
    else
      ShowEnteredValues();
    break;
  }
}

void EnvironmentConfirmDialog::ShowEnteredValues() {
  auto formatted = [this](int position) { return Utf8(FormatNumber(Val(Entered(position).toStdString()))); };
  for (int i = 1; i <= 12; ++i) transportVelocityLabels_[i]->setText(formatted(26 + i));
  // The ratio's text itself goes to the formatter; a text that is no number
  // (a deletion from the simulation runs no checks) shows its leading number.
  const std::string ratio = Entered(39).toStdString();
  scavengingRatioLabel_->setText(LocaleNumber(ratio) ? Utf8(FormatNumber(ratio)) : formatted(39));

  areaHeadingLabel_->setText(QStringLiteral("Area(m") + Utf8(app_.State.Texts.SuperscriptTwo) +
                             QLatin1Char(')'));
  for (int i = 1; i <= 2; ++i) areaLabels_[i]->setText(formatted(i));
  for (int i = 1; i <= 4; ++i) depthLabels_[i]->setText(formatted(2 + i));
  for (int i = 1; i <= 8; ++i) volumeFractionLabels_[i]->setText(formatted(6 + i));

  for (int i = 1; i <= 5; ++i) densityLabels_[i]->setText(formatted(14 + i));

  for (int k = 3; k <= 5; ++k) organicCarbonLabels_[k]->setText(formatted(17 + k));
  for (int c : {1, 2, 4}) residenceTimeLabels_[c]->setText(formatted(c == 4 ? 25 : 22 + c));
  lipidLabel_->setText(formatted(26));
}

void EnvironmentConfirmDialog::ShowName(const QString& name) {
  name_ = name;
  // The name is right-aligned; a long one is cut on its right so that it
  // keeps a blank's width clear of the prompt's text.
  const QFontMetrics prompt(environmentNamePromptLabel_->font());
  const QFontMetrics metrics(environmentNameLabel_->font());
  const int promptEnd = environmentNamePromptLabel_->x() +
                        prompt.horizontalAdvance(environmentNamePromptLabel_->text()) +
                        prompt.horizontalAdvance(QLatin1Char(' '));
  const int width = environmentNameLabel_->width() - std::max(0, promptEnd - environmentNameLabel_->x());
  const QString shown = metrics.elidedText(name, Qt::ElideRight, width);
  environmentNameLabel_->setText(shown);
  environmentNameLabel_->setToolTip(shown == name ? QString() : name);
}

QString EnvironmentConfirmDialog::Stored(int position) const {
  return stored_ ? StoredText(*stored_, position) : QString();
}

// The values of the record the editor found, under its name as stored.
void EnvironmentConfirmDialog::ShowStoredValues() {
  ShowName(Stored(0));
  for (int i = 1; i <= 12; ++i) transportVelocityLabels_[i]->setText(Stored(26 + i));
  scavengingRatioLabel_->setText(Stored(39));

  areaHeadingLabel_->setText(QStringLiteral("Area(m") + Utf8(app_.State.Texts.SuperscriptTwo) +
                             QLatin1Char(')'));
  for (int i = 1; i <= 2; ++i) areaLabels_[i]->setText(Stored(i));
  for (int i = 1; i <= 4; ++i) depthLabels_[i]->setText(Stored(2 + i));
  for (int i = 1; i <= 8; ++i) volumeFractionLabels_[i]->setText(Stored(6 + i));

  for (int i = 1; i <= 5; ++i) densityLabels_[i]->setText(Stored(14 + i));

  for (int k = 3; k <= 5; ++k) organicCarbonLabels_[k]->setText(Stored(17 + k));
  residenceTimeLabels_[1]->setText(Stored(23));
  residenceTimeLabels_[2]->setText(Stored(24));
  residenceTimeLabels_[4]->setText(Stored(25));
  lipidLabel_->setText(Stored(26));
}

std::array<QLabel*, kEnvironmentValueCount> EnvironmentConfirmDialog::ValueLabels() const {
  std::array<QLabel*, kEnvironmentValueCount> labels{};
  int n = 0;
  for (int i = 1; i <= 2; ++i) labels[n++] = areaLabels_[i];
  for (int i = 1; i <= 4; ++i) labels[n++] = depthLabels_[i];
  for (int i = 1; i <= 8; ++i) labels[n++] = volumeFractionLabels_[i];
  for (int i = 1; i <= 5; ++i) labels[n++] = densityLabels_[i];
  for (int k = 3; k <= 5; ++k) labels[n++] = organicCarbonLabels_[k];
  for (int c : {1, 2, 4}) labels[n++] = residenceTimeLabels_[c];
  labels[n++] = lipidLabel_;
  for (int i = 1; i <= 12; ++i) labels[n++] = transportVelocityLabels_[i];
  labels[n++] = scavengingRatioLabel_;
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

void EnvironmentConfirmDialog::OnOkClicked() {
  bool carriedOut = false;
  {
    const BusyPointer busy;
    switch (request_) {
      case DatabaseRequest::Add:
      case DatabaseRequest::Rename: {
        const auto row = RefuseFractions() ? std::nullopt : AddRecord();
        if (row) ReadReload(row);
        carriedOut = row.has_value();
        break;
      }
      case DatabaseRequest::Change: {
        const auto row =
            RefuseReserved(QStringLiteral("changed")) || RefuseFractions() ? std::nullopt : ChangeRecord();
        if (row) ReadReload(row);
        carriedOut = row.has_value();
        break;
      }
      case DatabaseRequest::DeleteFromDatabase:
        carriedOut = !RefuseReserved(QStringLiteral("deleted")) && DeleteRecord();
        if (carriedOut) ReadReload(std::nullopt);
        break;
      case DatabaseRequest::DeleteFromSimulation:
        carriedOut = RestoreStoredValues();
        break;
      case DatabaseRequest::Save:
        // Save is answered by the editor and the save-conflict dialog; it
        // asks nothing of the table here.
        break;
    }
  }
  QDialog::done(carriedOut ? QDialog::Accepted : QDialog::Rejected);
}

bool EnvironmentConfirmDialog::RefuseReserved(const QString& verb) {
  if (!IsReservedEnvironmentInAnyCase(name_)) return false;
  SetNormalPointer();
  ShowMessage(QStringLiteral("\"%1\" is one of the environments supplied with the program\r\n"
                             "and cannot be %2. Nothing has been written.")
                  .arg(name_, verb),
              messages::StyleExclamation, titleBand_->text());
  return true;
}

bool EnvironmentConfirmDialog::RefuseFractions() {
  std::array<double, 9> stored{};
  for (int i = 1; i <= 8; ++i) stored[i] = Val(volumeFractionLabels_[i]->text().toStdString());
  const int compartment = FailingFractionCompartment(SumFractions(stored));
  if (compartment == 0) return false;
  // The stored texts keep three significant digits; fractions that add up
  // only before that rounding would fail their own check when shown again.
  // The editor shows the typed values, so the message names the texts that
  // would be stored and what they add to.
  struct Fractions {
    int First, Last;
  };
  const Fractions fractions = compartment == Compartment::Water  ? Fractions{2, 3}
                              : compartment == Compartment::Soil ? Fractions{4, 6}
                                                                 : Fractions{7, 8};
  QStringList terms;
  double sum = 0;
  for (int i = fractions.First; i <= fractions.Last; ++i) {
    terms << volumeFractionLabels_[i]->text();
    sum += stored[i];
  }
  const QString reason =
      QStringLiteral("\r\n\r\nThe values are stored as shown: the %1 fractions %2 add to %3%4.")
          .arg(QString::fromLatin1(kCompartmentNames[compartment]).toLower(),
               terms.join(QStringLiteral(" + ")), Utf8(PlainDouble(sum)),
               compartment == Compartment::Water ? QStringLiteral(", more than 1") : QString());
  SetNormalPointer();
  ShowMessage(messages::MsgVolFract + reason, messages::StyleExclamation, messages::TitleBounds);
  outcome_.FractionFault = fractions.First;
  return true;
}

bool EnvironmentConfirmDialog::ReportFailure(const QString& verb) {
  SetNormalPointer();
  ShowMessage(QStringLiteral("The environment \"%1\" could not be %2 the Environment Database.\r\n%3")
                  .arg(name_, verb, table_.Error()),
              messages::StyleExclamation, titleBand_->text());
  return false;
}

std::optional<RowId> EnvironmentConfirmDialog::AddRecord() {
  const auto row = table_.Add(LabelFields());
  if (!row) ReportFailure(QStringLiteral("added to"));
  return row;
}

bool EnvironmentConfirmDialog::StoredRecordStillThere(const QString& verb) {
  const auto now = stored_ ? table_.ReadRecord(stored_->Row) : std::nullopt;
  if (!now) return ReportFailure(verb);
  // A row that holds another name now (a file replaced or rewritten by
  // another program) is not the record the user chose.
  if (SameEnvironmentName(StoredText(*now, 0), StoredText(*stored_, 0))) return true;
  SetNormalPointer();
  ShowMessage(QStringLiteral("The environment \"%1\" could not be %2 the Environment Database.\r\n"
                             "The record is no longer in the table.")
                  .arg(name_, verb),
              messages::StyleExclamation, titleBand_->text());
  return false;
}

std::optional<RowId> EnvironmentConfirmDialog::ChangeRecord() {
  if (!StoredRecordStillThere(QStringLiteral("changed in"))) return std::nullopt;
  if (!table_.Change(stored_->Row, LabelFields())) {
    ReportFailure(QStringLiteral("changed in"));
    return std::nullopt;
  }
  return stored_->Row;
}

bool EnvironmentConfirmDialog::DeleteRecord() {
  if (!StoredRecordStillThere(QStringLiteral("deleted from"))) return false;
  if (!table_.Remove(stored_->Row)) return ReportFailure(QStringLiteral("deleted from"));
  return true;
}

void EnvironmentConfirmDialog::ReadReload(std::optional<RowId> row) {
  auto reload = ReadEnvironmentReload(table_, row);
  if (!reload) {
    outcome_.ListOutdated = true;
    ReportEnvironmentDatabaseFault(table_,
                                   QStringLiteral("The request has been carried out, but the Environment "
                                                  "Database could not be read again; the list and the "
                                                  "values shown are kept."));
    return;
  }
  outcome_.Reload = std::move(*reload);
}

bool EnvironmentConfirmDialog::RestoreStoredValues() {
  // The stored values are read first: the message that they are shown
  // again comes only when they can be.
  auto reload = ReadEnvironmentReload(table_, stored_ ? std::optional<RowId>(stored_->Row) : std::nullopt);
  if (!reload) {
    outcome_.ListOutdated = true;
    ReportEnvironmentDatabaseFault(table_,
                                   QStringLiteral("The original values for the environment \"%1\" could "
                                                  "not be read; the values shown are kept.")
                                       .arg(name_));
    return false;
  }
  ShowMessage(QStringLiteral("The original values for this environment will now be displayed."),
              messages::StyleExclamation, QStringLiteral("Changes Reversed"));
  outcome_.Reload = std::move(*reload);
  return true;
}

void EnvironmentConfirmDialog::OnCancelClicked() { done(QDialog::Rejected); }

void EnvironmentConfirmDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("DBCONFIRMENV"), titleBand_, this);
}

}  // namespace kestrin
