/*
 * Shows one help topic in a modal window, small or large as the topic table says. ShowHelp picks
 * the viewer class, and both classes only supply a layout to HelpViewerDialog, whose constructor
 * builds the controls and then loads the text through ShowTopic. The asking window's title band is
 * grey for as long as the viewer runs.
 */
#include "common/HelpViewer.h"

#include <QPointer>
#include <QPushButton>

#include "common/RtfFileView.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

// Only the large viewer's keys are looked up here; any other key, an unknown one included, opens
// the small viewer.
void ShowHelp(const QString& topic, TitleBand* band, QWidget* parent) {
  // The asking window may be unloaded while the viewer shows; the band goes with it.
  const QPointer<TitleBand> asking(band);
  if (asking) asking->SetGrey();
  if (FindHelpTopic(HelpViewer::Large, topic)) {
    LargeHelpViewer viewer(topic, parent);
    RunModal(viewer);
  } else {
    SmallHelpViewer viewer(topic, parent);
    RunModal(viewer);
  }
  // Tested again because the pointer turns null if the band was destroyed while the viewer ran.
  if (asking) asking->SetNormal();
}

HelpViewerDialog::HelpViewerDialog(const QString& topic, HelpViewer viewer, const Layout& layout,
                                   QWidget* parent)
    : QDialog(parent), topic_(topic), viewer_(viewer) {
  // Lives until the constructor returns, so it also spans the reading of the help file in
  // ShowTopic.
  const BusyPointer busy;
  setObjectName(viewer == HelpViewer::Small ? "SmallHelpViewer" : "LargeHelpViewer");

  titleBand_ = new TitleBand(QString(), this, 9.75);
  titleBand_->setObjectName("titleBand");
  PlaceTwips(*titleBand_, 0, layout.BandTop, layout.BandWidth, 255);

  // The text starts at 240 twips in both viewers. The large band runs from -15 for 255 twips and
  // ends exactly there; the small band starts at 0 and reaches 15 twips further down.
  helpText_ = AddRtfFileView(*this, "helpText", 0, 240, layout.TextWidth, layout.TextHeight);

  closeButton_ = new QPushButton(QStringLiteral("C&lose"), this);
  closeButton_->setObjectName("closeButton");
  closeButton_->setFont(layout.CloseFont);
  PlaceTwips(*closeButton_, layout.CloseLeft, layout.CloseTop, 855, 375);
  connect(closeButton_, &QPushButton::clicked, this, &HelpViewerDialog::CloseViewer);

  ApplyDialogChrome(*this, {.WidthTwips = layout.WidthTwips,
                            .HeightTwips = layout.HeightTwips,
                            .DefaultButton = closeButton_,
                            .Font = layout.WindowFont,
                            .CloseButton = closeButton_});
  // Must follow the creation of the band and the text view, as it fills both.
  ShowTopic();
  closeButton_->setFocus();
}

// Looks the key up again under this dialog's own viewer. A key without a row there leaves the
// title and the text empty, and the window still opens with its close button.
void HelpViewerDialog::ShowTopic() {
  const HelpTopicEntry* topic = FindHelpTopic(viewer_, topic_);
  if (!topic) return;
  titleBand_->setText(QString::fromLatin1(topic->Title));
  ShowRtfFile(*helpText_, QString::fromLatin1(topic->File),
              QStringLiteral("The help text could not be read from the file %1."));
}

// Ends the modal run; ShowHelp does not look at the result.
void HelpViewerDialog::CloseViewer() { accept(); }

// The initialisers must keep the order in which Layout declares its members. Heights have to agree
// by hand: the text ends at 240 + 3855 = 4095, and the button runs from 4320 to 4695 within 4710.
SmallHelpViewer::SmallHelpViewer(const QString& topic, QWidget* parent)
    : HelpViewerDialog(topic, HelpViewer::Small,
                       {.WidthTwips = 6405,
                        .HeightTwips = 4710,
                        .BandTop = 0,
                        .BandWidth = 6375,
                        .TextHeight = 3855,
                        .TextWidth = 6375,
                        .CloseLeft = 2865,
                        .CloseTop = 4320,
                        .WindowFont = DialogFont(),
                        .CloseFont = VbFont("MS Sans Serif", 9.75, FontWeight::Bold)},
                       parent) {}

// The same sums hold here: the text ends at 240 + 5490 = 5730, and the button runs from 5910 to
// 6285 within 6360. Unlike the small viewer, the window itself has the bold font too.
LargeHelpViewer::LargeHelpViewer(const QString& topic, QWidget* parent)
    : HelpViewerDialog(topic, HelpViewer::Large,
                       {.WidthTwips = 9030,
                        .HeightTwips = 6360,
                        .BandTop = -15,
                        .BandWidth = 9015,
                        .TextHeight = 5490,
                        .TextWidth = 9000,
                        .CloseLeft = 4170,
                        .CloseTop = 5910,
                        .WindowFont = VbFont("MS Sans Serif", 9.75, FontWeight::Bold),
                        .CloseFont = VbFont("MS Sans Serif", 9.75, FontWeight::Bold)},
                       parent) {}

}  // namespace kestrin
