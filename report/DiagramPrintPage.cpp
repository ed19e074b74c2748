#include "report/DiagramPrintPage.h"

#include <QDateTime>
#include <QLabel>

#include "output/DiagramTexts.h"
#include "output/NumberForms.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/TextWrap.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "report/StampText.h"

namespace kestrin {
namespace {

// The "<chemical>  in  <environment>" heading, as placed for names of one line.
constexpr LabelPlace kHeadingPlace{1320, 0, 6975, 345, Qt::AlignHCenter};

}  // namespace

DiagramPrintPage::DiagramPrintPage(WindowContext& context, DateStamp dateStamp, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("DiagramPrintPage"));
  // Printed, never shown: no screen bounds the lines of its names.
  setAttribute(Qt::WA_DontShowOnScreen);
  UseWhitePage(*this);
  setFixedSize(Twips(kDiagramWidthTwips), Twips(kDiagramHeightTwips));

  constexpr auto left = Qt::AlignLeft;
  BuildTitleLabels(*this, {{120, 0, 1080, 360, left}, {120, 360, 1245, 240, left}, kHeadingPlace});
  simulationIdLabel_ =
      NewDiagramLabel(*this, QStringLiteral("simulationIdLabel"), {120, 600, 1965, 615, left});
  commentsLabel_ = NewDiagramLabel(*this, QStringLiteral("commentsLabel"), {120, 1200, 1605, 735, left});
  dateLabel_ = NewDiagramLabel(*this, QStringLiteral("dateLabel"), {4440, 6000, 4335, 255, left});
  dateLabel_->setAutoFillBackground(true);  // opaque white over the picture

  // The values stand where the window has them, on the same picture at the
  // same size; only the page's tighter block of totals has its own place.
  DiagramValuePlaces places = ValuePlacesOnPicture();
  places.ResidenceTime = {1440, 4200, 2805, 2055, left};
  BuildValueLabels(*this, places);

  ShowSimulation(dateStamp);
}

void DiagramPrintPage::ShowSimulation(DateStamp dateStamp) {
  const SimulationState& s = context_.State;
  const DiagramTexts texts = MakeDiagramTexts(s);
  ShowTexts(texts, s);
  // The heading takes the lines the names need, as the window's does: the
  // picture and every text below it move down by as much.
  chemicalInEnvironmentLabel_->ShowWhole(texts.ChemInEnv);
  // A long identifier or comment wraps within its box, cut with "…" where
  // the box is full.
  ShowWrapped(*simulationIdLabel_, SimulationIdLine(s.Sim.SimID));
  ShowWrapped(*commentsLabel_, CommentsLine(s.Sim.SimComments));
  picture_.load(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")));

  dateLabel_->setVisible(dateStamp == DateStamp::Printed);
  if (dateStamp == DateStamp::Printed) {
    dateLabel_->setText(PrintedDateLine(QDateTime::currentDateTime()));
  }

  // The page's block of residence times and totals is tighter than the
  // window's: no empty lines, and the units note broken after "and".
  const auto& t = s.ResTime;
  residenceTimeLabel_->setText(
      QStringLiteral("Residence Time\n      Total = ") + Formatted(t.ResTimeOverall_h) +
      QStringLiteral(" h\n      Reaction = ") + Formatted(t.ResTimeReact_h) +
      QStringLiteral(" h\n      Advection = ") + Formatted(t.ResTimeAdv_h) +
      QStringLiteral(" h\nTotal Emissions = ") + Formatted(s.Emis.TotEmis_kg) +
      QStringLiteral(" kg/h\nTotal Mass = ") + Formatted(s.FugConcAmount.TotAmount_kg) +
      QStringLiteral(" kg\n      All emission, transfer, and\nloss rates have units of kg/h."));
}

void DiagramPrintPage::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  PaintPicture(*this, picture_, chemicalInEnvironmentLabel_->height() - Twips(kHeadingPlace.height));
}

}  // namespace kestrin
