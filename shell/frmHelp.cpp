/*
 * Shows one help topic in a modal window and sets the asking form's title band back on closing.
 * ShowHelp builds the viewer of the wanted size, whose base constructor creates the controls and
 * lets SetFile fill them from the topic that State.Sim.HelpTopic picks. Closing looks up the same
 * topic again, so the key must not change while the viewer is open. The derived classes supply
 * only their size, measures and fonts.
 */
#include "shell/frmHelp.h"

#include <QDir>
#include <QPushButton>
#include <QTextEdit>

#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

void ShowHelp(AppContext& app, HelpViewer which, QWidget* parent) {
  if (which == HelpViewer::Small) {
    frmHelp2 viewer(app, parent);
    RunModal(viewer);
  } else {
    frmHelp3 viewer(app, parent);
    RunModal(viewer);
  }
}

HelpViewerDialog::HelpViewerDialog(AppContext& app, HelpViewer viewer, const Layout& layout,
                                   QWidget* parent)
    : QDialog(parent), app_(app), viewer_(viewer) {
  SetBusyPointer();
  // Set before the title band is built, which is given this name.
  setObjectName(viewer == HelpViewer::Small ? "frmHelp2" : "frmHelp3");

  Label1 = new TitleBand(objectName(), QString(), this, 9.75);
  Label1->setObjectName("Label1");
  PlaceTwips(*Label1, 0, layout.BandTop, layout.BandWidth, 255);

  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName("RichTextBox1");
  RichTextBox1->setReadOnly(true);
  // Follows setReadOnly, which sets interaction flags of its own and would otherwise replace
  // these.
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichTextBox1->setAcceptRichText(false);
  RichTextBox1->setFont(DialogFont());  // what a help file does not set itself
  // In the large viewer the band ends at -15 + 255 = 240, just where the text starts. In the small
  // one it ends at 255, and the text box, created later and so lying above, covers the last 15
  // twips.
  PlaceTwips(*RichTextBox1, 0, 240, layout.TextWidth, layout.TextHeight);

  closeButton_ = new QPushButton(QStringLiteral("C&lose"), this);
  closeButton_->setObjectName(layout.CloseName);
  closeButton_->setFont(layout.CloseFont);
  PlaceTwips(*closeButton_, layout.CloseLeft, layout.CloseTop, 855, 375);
  connect(closeButton_, &QPushButton::clicked, this, &HelpViewerDialog::CloseViewer);

  ApplyDialogChrome(*this, {.WidthTwips = layout.WidthTwips,
                            .HeightTwips = layout.HeightTwips,
                            .DefaultButton = closeButton_,
                            .Font = layout.FormFont,
                            .CloseButton = closeButton_});
  SetFile();
  closeButton_->setFocus();
  SetNormalPointer();
}

void HelpViewerDialog::SetFile() {
  const HelpTopicEntry* topic = FindHelpTopic(viewer_, QString::fromStdString(app_.State.Sim.HelpTopic));
  if (!topic) return;
  Label1->setText(QString::fromLatin1(topic->Title));
  const QString path = ProgramPath(QString::fromLatin1(topic->File));
  // On failure the message replaces whatever part of the file had already reached the document.
  if (!ReadRtfFile(path, *RichTextBox1->document()))
    RichTextBox1->setPlainText(QStringLiteral("The help text could not be read from the file %1.").arg(QDir::toNativeSeparators(path)));
  RichTextBox1->moveCursor(QTextCursor::Start);  // the text opens at its top
}

void HelpViewerDialog::ResetColour() {
  SetBusyPointer();
  // An empty form name ends the matter here: DIAG restores nothing, CHARTS restores the band of
  // frmCharts.
  const HelpTopicEntry* topic = FindHelpTopic(viewer_, QString::fromStdString(app_.State.Sim.HelpTopic));
  // The asking form may be gone (New Simulation unloads the input dialogs):
  // the registry then has no band of that name and nothing is set back.
  if (topic && *topic->BandForm) TitleBand::Restore(QString::fromLatin1(topic->BandForm));
  SetNormalPointer();
}

void HelpViewerDialog::CloseViewer() {
  // Runs while the key is still set, since it finds the form by it; clearing the key first would
  // leave the band grey. accept only hides the dialog, so app_ can still be used after it.
  ResetColour();
  accept();
  app_.State.Sim.HelpTopic.clear();
}

// The text ends at 240 + 3855 = 4095 and the button spans 4320 to 4695, inside the height of 4710.
frmHelp2::frmHelp2(AppContext& app, QWidget* parent)
    : HelpViewerDialog(app, HelpViewer::Small,
                       {.WidthTwips = 6405, .HeightTwips = 4710,
                        .BandTop = 0, .BandWidth = 6375,
                        .TextHeight = 3855, .TextWidth = 6375,
                        .CloseLeft = 2865, .CloseTop = 4320,
                        .CloseName = "Command1",
                        .FormFont = DialogFont(),
                        .CloseFont = VbFont("MS Sans Serif", 9.75, true)},
                       parent) {}

// The initialisers must keep the order in which Layout declares its fields, or the code does not
// compile.
frmHelp3::frmHelp3(AppContext& app, QWidget* parent)
    : HelpViewerDialog(app, HelpViewer::Large,
                       {.WidthTwips = 9030, .HeightTwips = 6360,
                        .BandTop = -15, .BandWidth = 9015,
                        .TextHeight = 5490, .TextWidth = 9000,
                        .CloseLeft = 4170, .CloseTop = 5910,
                        .CloseName = "cmdClose",
                        .FormFont = VbFont("MS Sans Serif", 9.75, true),
                        .CloseFont = VbFont("MS Sans Serif", 9.75, true)},
                       parent) {}

}  // namespace kestrin
