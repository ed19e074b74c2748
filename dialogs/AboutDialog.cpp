#include "dialogs/AboutDialog.h"

#include <QGroupBox>
#include <QLabel>

#include "platform/CommandButton.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "common/HelpViewer.h"

namespace kestrin {

AboutDialog::AboutDialog(WindowContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  SetBusyPointer();
  setObjectName(QStringLiteral("AboutDialog"));

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(*Frame1, 480, 240, 5895, 5775);

  imgIcon = new QLabel(Frame1);
  imgIcon->setObjectName(QStringLiteral("imgIcon"));
  imgIcon->setScaledContents(true);
  imgIcon->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Kestrin.ico")));
  PlaceTwips(*imgIcon, 1680, 360, 495, 495);

  Label1 = new QLabel(QStringLiteral("Kestrin"), Frame1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(VbFont(QStringLiteral("MS Sans Serif"), 24, true));
  PlaceTwips(*Label1, 2520, 360, 1815, 495);

  Label3 = new QLabel(QStringLiteral("Fugacity-Based\nMultimedia Environmental Model"), Frame1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*Label3, 360, 960, 5175, 735);

  Label7 = new QLabel(QString::fromStdString(app_.State.Texts.VersionText), Frame1);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*Label7, 600, 1800, 4695, 615);

  NewFeatures = new CommandButton(QStringLiteral("New &Features"), Frame1);
  NewFeatures->setObjectName(QStringLiteral("NewFeatures"));
  PlaceTwips(*NewFeatures, 2340, 2400, 1215, 495);
  connect(NewFeatures, &QPushButton::clicked, this, &AboutDialog::NewFeatures_Click);

  cmdClose = new CommandButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  PlaceTwips(*cmdClose, 3000, 6120, 855, 375);
  connect(cmdClose, &QPushButton::clicked, this, &AboutDialog::cmdClose_Click);

  ApplyDialogChrome(*this, {.WidthTwips = 6915, .HeightTwips = 6615, .CloseButton = cmdClose});
  SetNormalPointer();
}

void AboutDialog::NewFeatures_Click() {
  cmdClose->setFocus();
  ShowHelp(QStringLiteral("NEWFEAT"), nullptr, this);
}

void AboutDialog::cmdClose_Click() {
  accept();
  if (app_.Main != nullptr) app_.Main->FocusButton(MainButton::Help);
}

}  // namespace kestrin
