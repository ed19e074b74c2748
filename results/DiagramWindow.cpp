#include "results/DiagramWindow.h"

#include <QLabel>
#include <QPushButton>

#include "output/DiagramTexts.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "results/OutputControls.h"

namespace kestrin {

DiagramWindow::DiagramWindow(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("DiagramWindow"));
  UseWhitePage(*this);

  constexpr auto left = Qt::AlignLeft;
  constexpr auto centre = Qt::AlignHCenter;
  BuildTitleLabels(
      *this, {{120, 120, 1080, 360, left}, {120, 480, 1245, 240, left}, {1320, 120, 6375, 345, centre}});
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
}

void DiagramWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  PaintPicture(*this, picture_);
}

}  // namespace kestrin
