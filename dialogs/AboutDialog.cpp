#include "dialogs/AboutDialog.h"

#include <QGroupBox>
#include <QLabel>

#include "common/HelpViewer.h"
#include "platform/CommandButton.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

namespace kestrin {

AboutDialog::AboutDialog(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("AboutDialog"));

  aboutGroup_ = new QGroupBox(this);
  aboutGroup_->setObjectName(QStringLiteral("aboutGroup"));
  PlaceTwips(*aboutGroup_, 480, 240, 5895, 5775);

  programIconPicture_ = new QLabel(aboutGroup_);
  programIconPicture_->setObjectName(QStringLiteral("programIconPicture"));
  programIconPicture_->setScaledContents(true);
  programIconPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Kestrin.ico")));
  PlaceTwips(*programIconPicture_, 1680, 360, 495, 495);

  programNameLabel_ = new QLabel(QStringLiteral("Kestrin"), aboutGroup_);
  programNameLabel_->setObjectName(QStringLiteral("programNameLabel"));
  programNameLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 24, FontWeight::Bold));
  PlaceTwips(*programNameLabel_, 2520, 360, 1815, 495);

  descriptionLabel_ =
      new QLabel(QStringLiteral("Fugacity-Based\nMultimedia Environmental Model"), aboutGroup_);
  descriptionLabel_->setObjectName(QStringLiteral("descriptionLabel"));
  descriptionLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
  descriptionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*descriptionLabel_, 360, 960, 5175, 735);

  versionLabel_ = new QLabel(QString::fromStdString(context_.State.Texts.VersionText), aboutGroup_);
  versionLabel_->setObjectName(QStringLiteral("versionLabel"));
  versionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*versionLabel_, 600, 1800, 4695, 615);

  newFeaturesButton_ = new CommandButton(QStringLiteral("New &Features"), aboutGroup_);
  newFeaturesButton_->setObjectName(QStringLiteral("newFeaturesButton"));
  PlaceTwips(*newFeaturesButton_, 2340, 2400, 1215, 495);
  connect(newFeaturesButton_, &QPushButton::clicked, this, &AboutDialog::OnNewFeaturesClicked);

  closeButton_ = new CommandButton(QStringLiteral("&Close"), this);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  closeButton_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
  PlaceTwips(*closeButton_, 3000, 6120, 855, 375);
  connect(closeButton_, &QPushButton::clicked, this, &AboutDialog::OnCloseClicked);

  ApplyDialogChrome(*this, {.WidthTwips = 6915, .HeightTwips = 6615, .CloseButton = closeButton_});
}

void AboutDialog::OnNewFeaturesClicked() {
  closeButton_->setFocus();
  ShowHelp(QStringLiteral("NEWFEAT"), nullptr, this);
}

void AboutDialog::OnCloseClicked() {
  accept();
  if (context_.Steps != nullptr) context_.Steps->FocusButton(MainButton::Help);
}

}  // namespace kestrin
