#include "app/SplashScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "common/StartState.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

namespace kestrin {

SplashScreen::SplashScreen(ShowMain showMain, QWidget* parent)
    : QDialog(parent), showMain_(std::move(showMain)) {
  setObjectName(QStringLiteral("SplashScreen"));
  SetBusyPointer();
  SetStartValues(startState_);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(*Frame1, 360, 360, 4815, 3135);

  Label1 = new QLabel(QStringLiteral("Kestrin"), Frame1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(VbFont(QStringLiteral("MS Sans Serif"), 24, true));
  PlaceTwips(*Label1, 2040, 360, 1935, 495);

  Image1 = new QLabel(Frame1);
  Image1->setObjectName(QStringLiteral("Image1"));
  PlaceTwips(*Image1, 1200, 360, 480, 480);

  Label2 = new QLabel(QStringLiteral("Steady-State Fugacity-Based\nMultimedia Environmental Model"),
                      Frame1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*Label2, 360, 1080, 4095, 735);

  Label3 = new QLabel(QString::fromStdString(startState_.Texts.VersionText), Frame1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(*Label3, 840, 2040, 3135, 375);

  setWindowIcon(LoadIcon(QStringLiteral("\\Images\\Kestrin.ico")));
  Image1->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Kestrin.ico")));

  ApplyDialogChrome(*this, {.WidthTwips = 5580, .HeightTwips = 3930});

  SplashTimer = new QTimer(this);
  SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
  SplashTimer->setInterval(3000);
  // Qt's default coarse timer may fire up to 5 % early or late.
  SplashTimer->setTimerType(Qt::PreciseTimer);
  SplashTimer->setSingleShot(true);
  connect(SplashTimer, &QTimer::timeout, this, &SplashScreen::SplashTimer_Timer);
  SplashTimer->start();
}

void SplashScreen::SplashTimer_Timer() {
  SplashTimer->stop();
  if (showMain_) showMain_(startState_);
  hide();
  SetNormalPointer();
}

}  // namespace kestrin
