/*
 * Shows the program's name and version for three seconds while the start values wait in a member.
 * The constructor fills these values, builds the labels from them and starts a timer; the timer's
 * tick passes a copy to the callback that shows the main window, then hides this one.
 */
#include "app/SplashScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "common/StartState.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"

namespace kestrin {

SplashScreen::SplashScreen(ShowMain showMain, QWidget* parent)
    : QDialog(parent), showMain_(std::move(showMain)) {
  setObjectName(QStringLiteral("SplashScreen"));
  // Held in an optional so that the tick can end it while this object lives on.
  busy_.emplace();
  // Must come before the labels, since the version label reads its text from start_.
  SetStartValues(start_);

  splashGroup_ = AddFrame(*this, QStringLiteral("splashGroup"), QString(), 360, 360, 4815, 3135,
                          {.Font = FrameFont::Dialog});
  programNameLabel_ = AddLabel(*splashGroup_, QStringLiteral("programNameLabel"), QStringLiteral("Kestrin"),
                               2040, 360, 1935, {.Font = LabelFont::ProgramName, .Height = 540});
  programIconPicture_ = AddPicture(*splashGroup_, QStringLiteral("programIconPicture"), 1200, 360, 480, 480);
  descriptionLabel_ =
      AddLabel(*splashGroup_, QStringLiteral("descriptionLabel"),
               QStringLiteral("Steady-State Fugacity-Based\nMultimedia Environmental Model"), 360, 1080, 4095,
               {.Font = LabelFont::NameBold, .Height = 735, .Alignment = Qt::AlignHCenter | Qt::AlignTop});
  versionLabel_ = AddLabel(*splashGroup_, QStringLiteral("versionLabel"),
                           QString::fromStdString(start_.State.Texts.VersionText), 840, 2040, 3135,
                           {.Height = 375, .Alignment = Qt::AlignHCenter | Qt::AlignTop});

  setWindowIcon(LoadIcon(QStringLiteral("\\Images\\Kestrin.ico")));
  programIconPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Kestrin.ico")));

  ApplyDialogChrome(*this, {.WidthTwips = 5580, .HeightTwips = 3930});

  splashTimer_ = new QTimer(this);
  splashTimer_->setObjectName(QStringLiteral("splashTimer"));
  splashTimer_->setInterval(3000);
  // Qt's default coarse timer may fire up to 5 % early or late.
  splashTimer_->setTimerType(Qt::PreciseTimer);
  // One tick is enough; a second would call showMain_ again.
  splashTimer_->setSingleShot(true);
  connect(splashTimer_, &QTimer::timeout, this, &SplashScreen::OnSplashTimerTimeout);
  splashTimer_->start();
}

void SplashScreen::OnSplashTimerTimeout() {
  splashTimer_->stop();
  // An empty std::function would throw when called, hence the test. The splash window is hidden
  // only afterwards, so it stays up while the main window is built.
  if (showMain_) showMain_(start_);
  hide();
  busy_.reset();
}

}  // namespace kestrin
