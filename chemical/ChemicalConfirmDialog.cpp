#include "chemical/ChemicalConfirmDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalsTable.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

namespace {

struct Wording {
  DatabaseRequest Request;
  const char* Title;
  const char* OkCaption;
  const char* Operation;
  const char* Info;
};

const char* const kCheckAndAdd = "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".";
const char* const kCheckAndDelete =
    "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".";
const Wording kWordings[] = {
    {DatabaseRequest::Add, "Chemical Database Addition", "&Add",
     "The following addition will be made to the Chemical Database.", kCheckAndAdd},
    {DatabaseRequest::Rename, "Chemical Database Addition", "&Add",
     "The following addition will be made to the Chemical Database.", kCheckAndAdd},
    {DatabaseRequest::Change, "Chemical Database Change", "Chan&ge",
     "The following chemical is currently in the Chemical Database.  Selection of the \"Change\" Button "
     "will "
     "cause the existing values to be replaced.",
     "You may select \"Cancel\" to go back and change the Chemical name, if desired, or select \"Change\" "
     "to "
     "proceed."},
    {DatabaseRequest::DeleteFromDatabase, "Chemical Database Deletion", "D&elete",
     "The following chemical will be deleted from the Chemical Database.", kCheckAndDelete},
    {DatabaseRequest::DeleteFromSimulation, "Simulation Deletion", "D&elete",
     "The following chemical will be deleted from the current simulation. In the case of a chemical whose "
     "values you have changed, the original values are retained in the database.",
     kCheckAndDelete},
};

const Wording* WordingOf(DatabaseRequest request) {
  for (const Wording& wording : kWordings) {
    if (wording.Request == request) return &wording;
  }
  return nullptr;
}

// A caption at the left of a group's row and its value label at the right.
QLabel* MakeRow(QGroupBox* group, const QString& caption, const QString& valueName, int top, int valueLeft,
                int valueWidth) {
  MakeLabel(caption, group, 120, top, valueLeft - 120);
  return MakeValueLabel(valueName, group, valueLeft, top, valueWidth);
}

}  // namespace

QString ConfirmationTitle(DatabaseRequest request) {
  const Wording* wording = WordingOf(request);
  return wording != nullptr ? QString::fromLatin1(wording->Title) : QString();
}

ChemicalConfirmDialog::ChemicalConfirmDialog(WindowContext& context, ChemicalRequest request,
                                             ChemicalStore& store, QWidget* parent)
    : QDialog(parent), context_(context), request_(std::move(request)), store_(store) {
  setObjectName(QStringLiteral("ChemicalConfirmDialog"));
  titleBand_ = new TitleBand(QString(), this);
  titleBand_->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*titleBand_, -15, 0, 8970, 255);

  infoPicture_ = new QLabel(this);
  infoPicture_->setObjectName(QStringLiteral("infoPicture"));
  PlaceTwips(*infoPicture_, 360, 450, 480, 480);
  infoPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\W95Info.ico")));

  operationLabel_ = MakeLabel(QString(), this, 960, 360, 3615, 975);
  operationLabel_->setObjectName(QStringLiteral("operationLabel"));
  operationLabel_->setWordWrap(true);
  operationLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  instructionLabel_ = MakeLabel(QString(), this, 4800, 360, 3825, 1260);
  instructionLabel_->setObjectName(QStringLiteral("instructionLabel"));
  instructionLabel_->setWordWrap(true);
  instructionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  nameGroup_ = AddFrame(*this, QStringLiteral("nameGroup"), QString(), 360, 1200, 4200, 465);
  namePromptLabel_ = MakeLabel(QStringLiteral("Chemical Name"), nameGroup_, 120, 150);
  namePromptLabel_->setObjectName(QStringLiteral("namePromptLabel"));
  namePromptLabel_->setFont(DialogFont(true));
  namePromptLabel_->adjustSize();
  // The name stands right of its prompt however wide the prompt is drawn.
  chemicalNameLabel_ = new WholeTextLabel(nameGroup_);
  chemicalNameLabel_->setObjectName(QStringLiteral("chemicalNameLabel"));
  chemicalNameLabel_->setTextFormat(Qt::PlainText);
  chemicalNameLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  chemicalNameLabel_->setFont(DialogFont(true));
  PlaceTwips(*chemicalNameLabel_, 1560, 150, 2520, 225);
  const int nameLeft =
      std::max(chemicalNameLabel_->x(), namePromptLabel_->geometry().right() + 1 + Twips(120));
  chemicalNameLabel_->setGeometry(nameLeft, chemicalNameLabel_->y(),
                                  chemicalNameLabel_->geometry().right() + 1 - nameLeft,
                                  chemicalNameLabel_->height());

  propertiesGroup_ = AddFrame(*this, QStringLiteral("propertiesGroup"), QString(), 360, 1680, 4215, 1575);
  chemicalTypeLabel_ =
      MakeRow(propertiesGroup_, QStringLiteral("Type"), QStringLiteral("chemicalTypeLabel"), 300, 2280, 1800);
  molarMassLabel_ = MakeRow(propertiesGroup_, QStringLiteral("Molar Mass"), QStringLiteral("molarMassLabel"),
                            720, 2280, 1800);
  temperatureCaptionLabel_ = MakeLabel(QString(), propertiesGroup_, 120, 1140, 2100);
  temperatureCaptionLabel_->setObjectName(QStringLiteral("temperatureCaptionLabel"));
  temperatureLabel_ = MakeValueLabel(QStringLiteral("temperatureLabel"), propertiesGroup_, 2280, 1140, 1800);

  halfLifeGroup_ = AddFrame(*this, QStringLiteral("halfLifeGroup"), QStringLiteral("Reaction Half-lives (h)"),
                            4800, 1680, 3855, 3015);
  const std::array<const char*, 8> halfLifeCaptions = {"",     "Air (gaseous)", "Water (no susp. part.)",
                                                       "Soil", "Sediment",      "Susp. Particles",
                                                       "Fish", "Aerosols"};
  for (int i = 1; i <= 7; ++i)
    halfLifeLabels_[i] = MakeRow(halfLifeGroup_, QString::fromLatin1(halfLifeCaptions[i]),
                                 RowName("halfLifeLabel", i), 360 + 360 * (i - 1), 2040, 1680);

  QGroupBox* typeOne = typeGroups_[1] = AddFrame(
      *this, RowName("typeGroup", 1), QStringLiteral("Partitioning Data for Type 1"), 360, 3360, 4185, 2175);
  solubilityCaptionLabel_ = MakeLabel(QString(), typeOne, 120, 360, 2760);
  solubilityCaptionLabel_->setObjectName(QStringLiteral("solubilityCaptionLabel"));
  typeOneLabels_[0] = MakeValueLabel(RowName("typeOneLabel", 0), typeOne, 2880, 360, 1200);
  typeOneLabels_[1] =
      MakeRow(typeOne, QStringLiteral("Vapour Pressure (Pa) "), RowName("typeOneLabel", 1), 780, 2880, 1200);
  typeOneLabels_[2] =
      MakeRow(typeOne, QStringLiteral("Log Kow"), RowName("typeOneLabel", 2), 1200, 2880, 1200);
  meltingPointCaptionLabel_ = MakeLabel(QString(), typeOne, 120, 1620, 2760);
  meltingPointCaptionLabel_->setObjectName(QStringLiteral("meltingPointCaptionLabel"));
  typeOneLabels_[3] = MakeValueLabel(RowName("typeOneLabel", 3), typeOne, 2880, 1620, 1200);

  typeGroups_[2] = AddFrame(*this, RowName("typeGroup", 2),
                            QStringLiteral("Partition Coefficients for Type 2"), 360, 3360, 4185, 2775);
  typeGroups_[3] = AddFrame(*this, RowName("typeGroup", 3),
                            QStringLiteral("Partition Coefficients for Type 3"), 360, 3360, 4185, 2775);
  const std::array<const char*, 6> typeTwoCaptions = {"Air-Water",
                                                      "Soil Solids-Water  (L/kg)",
                                                      "Sediment Solids-Water  (L/kg)",
                                                      "Suspended Particles-Water  (L/kg)",
                                                      "Fish-Water  (L/kg)",
                                                      "Aerosol-Water"};
  const std::array<const char*, 6> typeThreeCaptions = {
      "Water-Air", "Soil Solids-Air", "Sediment Solids-Air", "Suspended Particles-Air",
      "Fish-Air",  "Aerosol-Air"};
  for (int k = 0; k < 6; ++k) {
    typeTwoLabels_[k] = MakeRow(typeGroups_[2], QString::fromLatin1(typeTwoCaptions[k]),
                                RowName("typeTwoLabel", k), 360 + 390 * k, 2880, 1200);
    typeThreeLabels_[k] = MakeRow(typeGroups_[3], QString::fromLatin1(typeThreeCaptions[k]),
                                  RowName("typeThreeLabel", k), 360 + 390 * k, 2880, 1200);
  }
  // The groups' titles are bold, their rows in the dialog font.
  for (QGroupBox* group : {propertiesGroup_, halfLifeGroup_, typeGroups_[1], typeGroups_[2], typeGroups_[3]})
    for (QLabel* label : group->findChildren<QLabel*>()) label->setFont(DialogFont());
  for (int type = 1; type <= 3; ++type) typeGroups_[type]->hide();

  okButton_ = AddButton(*this, QStringLiteral("okButton"), QString(), 5160, 5760, 975, kButtonHeight, true);
  cancelButton_ = AddButton(*this, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"), 6360, 5760, 975,
                            kButtonHeight, true);
  helpButton_ = AddButton(*this, QStringLiteral("helpButton"), QStringLiteral("&Help"), 7560, 5760, 975,
                          kButtonHeight, true);
  connect(okButton_, &QPushButton::clicked, this, &ChemicalConfirmDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &ChemicalConfirmDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &ChemicalConfirmDialog::OnHelpClicked);

  ApplyDialogChrome(*this,
                    {.WidthTwips = 9030, .HeightTwips = 6585, .Cancel = [this] { OnCancelClicked(); }});
  ShowRequest();
}

// Filled afresh on every showing, and again after the help viewer closes, so
// that a deletion's preview always reads the table as it stands.
void ChemicalConfirmDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowRequest();
}

void ChemicalConfirmDialog::ShowRequest() {
  const BusyPointer busy;
  const Wording* wording = WordingOf(request_.Kind);
  if (wording == nullptr) return;
  titleBand_->setText(QString::fromLatin1(wording->Title));
  operationLabel_->setText(QString::fromLatin1(wording->Operation));
  instructionLabel_->setText(QString::fromLatin1(wording->Info));
  okButton_->setText(QString::fromLatin1(wording->OkCaption));
  chemicalNameLabel_->ShowWhole(request_.Values.Name);
  if (request_.Kind == DatabaseRequest::DeleteFromDatabase)
    ShowStoredRecord();
  else
    ShowDraft(request_.Values);
}

void ChemicalConfirmDialog::ShowTypeGroup(ChemicalType type) {
  for (int n = 1; n <= 3; ++n) typeGroups_[n]->setVisible(n == static_cast<int>(type));
  if (type == ChemicalType::One) {
    solubilityCaptionLabel_->setText(QStringLiteral("Water Solubility (g/m") +
                                     QString::fromStdString(context_.State.Texts.SuperscriptThree) +
                                     QStringLiteral(")"));
    meltingPointCaptionLabel_->setText(QStringLiteral("Melting Point  (") +
                                       QString::fromStdString(context_.State.Texts.DegreeSign) +
                                       QStringLiteral("C)"));
  }
}

QLabel* ChemicalConfirmDialog::ValueLabel(ChemicalField field) const {
  const chemicals::ChemicalColumn& column = chemicals::ColumnOf(field);
  switch (column.Group) {
    case chemicals::BoxGroup::Properties:
      return column.Box == 0 ? molarMassLabel_ : temperatureLabel_;
    case chemicals::BoxGroup::TypeOne:
      return typeOneLabels_[column.Box];
    case chemicals::BoxGroup::TypeTwo:
      return typeTwoLabels_[column.Box];
    case chemicals::BoxGroup::TypeThree:
      return typeThreeLabels_[column.Box];
    case chemicals::BoxGroup::HalfLives:
      return halfLifeLabels_[column.Box];
  }
  return nullptr;
}

// The type and every field the type uses; the groups of a chemical of no
// type stay as they are.
void ChemicalConfirmDialog::ShowDraft(const ChemicalDraft& shown) {
  chemicalTypeLabel_->setText(chemicals::TypeCaption(shown.Type));
  temperatureCaptionLabel_->setText(QStringLiteral("Data Temperature (") +
                                    QString::fromStdString(context_.State.Texts.DegreeSign) +
                                    QStringLiteral("C)"));
  if (shown.Type != ChemicalType::None) ShowTypeGroup(shown.Type);
  for (const chemicals::ChemicalColumn& column : chemicals::kColumns) {
    if (chemicals::UsedBy(column, shown.Type)) ValueLabel(column.Field)->setText(shown.Text(column.Field));
  }
}

// The stored record to be deleted, read afresh, in the text form of its
// values; a field without a value shows empty. When it cannot be read again
// the preview keeps the values of the last reading.
void ChemicalConfirmDialog::ShowStoredRecord() {
  if (!request_.Stored) return;
  if (StoreResult<StoredRecord> fresh = store_.Read(request_.Stored->Row))
    request_.Stored = std::move(*fresh);
  ShowDraft(chemicals::DraftOf(*request_.Stored));
}

void ChemicalConfirmDialog::OnOkClicked() {
  confirmed_ = true;
  accept();
}

void ChemicalConfirmDialog::OnCancelClicked() { reject(); }

void ChemicalConfirmDialog::OnHelpClicked() {
  okButton_->setFocus();
  ShowHelp(QStringLiteral("DBCONFIRMCHEM"), titleBand_, this);
  ShowRequest();
}

}  // namespace kestrin
