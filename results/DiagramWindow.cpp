#include "results/DiagramWindow.h"

#include <QLabel>
#include <QPushButton>

#include "output/DiagramTexts.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/RoomScroll.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "results/OutputControls.h"

namespace kestrin {

namespace {

constexpr DiagramTitlePlaces kTitlePlaces{{120, 120, 1080, 360, Qt::AlignLeft},
                                          {120, 480, 1245, 240, Qt::AlignLeft},
                                          {1320, 120, 6375, 345, Qt::AlignHCenter}};

}  // namespace

DiagramWindow::DiagramWindow(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("DiagramWindow"));
  UseWhitePage(*this);

  BuildTitleLabels(*this, kTitlePlaces);
  BuildValueLabels(*this, ValuePlacesOnPicture());

  // The diagram has no title band to grey while its help is up.
  const OutputButtons buttons = AddOutputButtons(*this, context_,
                                                 {.Left = 6480,
                                                  .Top = 5880,
                                                  .HelpTopic = QStringLiteral("DIAG"),
                                                  .Band = nullptr,
                                                  .NextStep = MainButton::Charts});
  okButton_ = buttons.Ok;
  helpButton_ = buttons.Help;

  DialogChrome chrome;
  chrome.WidthTwips = kDiagramWidthTwips;
  chrome.HeightTwips = kDiagramHeightTwips;
  chrome.DefaultButton = okButton_;
  chrome.CloseButton = okButton_;
  chrome.Borderless = true;
  ApplyDialogChrome(*this, chrome);
  ShowValues();
}

void DiagramWindow::ShowValues() {
  picture_.load(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")));
  const BusyPointer busy;
  const SimulationState& s = context_.State;
  const DiagramTexts texts = MakeDiagramTexts(s);
  ShowTexts(texts, s);
  residenceTimeLabel_->setText(texts.ResidenceBlock);
  // The heading takes the lines the names need: the version under the
  // program's name, the picture and its values move down by as much.
  chemicalInEnvironmentLabel_->ShowWhole(texts.ChemInEnv);
}

int DiagramWindow::HeadingGrowth() const {
  return chemicalInEnvironmentLabel_->height() - Twips(kTitlePlaces.ChemicalInEnvironment.height);
}

void DiagramWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // On a screen too small for the window the picture scrolls with its values.
  if (const RoomScroll* room = RoomScroll::Of(*this))
    PaintPicture(*this, picture_, HeadingGrowth(), room->CanvasOrigin(), room->View());
  else
    PaintPicture(*this, picture_, HeadingGrowth());
}

}  // namespace kestrin
