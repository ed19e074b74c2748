#include "app/SplashScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "common/StartState.h"
#include "platform/DialogChrome.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

namespace kestrin {

SplashScreen::SplashScreen(ShowMain showMain, QWidget* parent)
    : QDialog(parent), showMain_(std::move(showMain)) {
  setObjectName(QStringLiteral("SplashScreen"));
  busy_.emplace();
  SetStartValues(start_);

  splashGroup_ = new QGroupBox(this);
  splashGroup_->setObjectName(QStringLiteral("splashGroup"));
  PlaceTwips(*splashGroup_, 360, 360, 4815, 3135);

  programNameLabel_ = new QLabel(QStringLiteral("Kestrin"), splashGroup_);
  programNameLabel_->setObjectName(QStringLiteral("programNameLabel"));
  programNameLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 24, FontWeight::Bold));
  PlaceTwips(*programNameLabel_, 2040, 360, 1935, 495);

  programIconPicture_ = new QLabel(splashGroup_);
  programIconPicture_->setObjectName(QStringLiteral("programIconPicture"));
  PlaceTwips(*programIconPicture_, 1200, 360, 480, 480);

  descriptionLabel_ =
      new QLabel(QStringLiteral("Steady-State Fugacity-Based\nMultimedia Environmental Model"), splashGroup_);
  descriptionLabel_->setObjectName(QStringLiteral("descriptionLabel"));
  descriptionLabel_->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
  descriptionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*descriptionLabel_, 360, 1080, 4095, 735);

  versionLabel_ = new QLabel(QString::fromStdString(start_.State.Texts.VersionText), splashGroup_);
  versionLabel_->setObjectName(QStringLiteral("versionLabel"));
  versionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*versionLabel_, 840, 2040, 3135, 375);

  setWindowIcon(LoadIcon(QStringLiteral("\\Images\\Kestrin.ico")));
  programIconPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Kestrin.ico")));

  ApplyDialogChrome(*this, {.WidthTwips = 5580, .HeightTwips = 3930});

  splashTimer_ = new QTimer(this);
  splashTimer_->setObjectName(QStringLiteral("splashTimer"));
  splashTimer_->setInterval(3000);
  // Qt's default coarse timer may fire up to 5 % early or late.
  splashTimer_->setTimerType(Qt::PreciseTimer);
  splashTimer_->setSingleShot(true);
  connect(splashTimer_, &QTimer::timeout, this, &SplashScreen::OnSplashTimerTimeout);
  splashTimer_->start();
}

void SplashScreen::OnSplashTimerTimeout() {
  splashTimer_->stop();
  if (showMain_) showMain_(start_);
  hide();
  busy_.reset();
}

}  // namespace kestrin
