#include "platform/DialogChrome.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <memory>

#include "platform/RoomScroll.h"
#include "platform/Screen.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// One edge of the dialog's frame: a strip along that edge that draws its
// part of the frame above whatever the dialog holds there. Four strips rather
// than one widget over the whole dialog, so that only repaints at the edges
// reach them.
class FrameEdge : public QWidget {
 public:
  explicit FrameEdge(QDialog& dialog) : QWidget(&dialog) {
    setObjectName(QStringLiteral("DialogFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  // The frame in the dialog's coordinates, clipped to this strip: a dark
  // line at the very edge, which stands out against any grey or white below
  // the dialog, and a light line inside it, which parts the frame from the
  // dialog's own controls.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.translate(-pos());
    const QRect outer = parentWidget()->rect();
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.adjusted(1, 1, -2, -2));
  }
};

// Puts the four edges of the frame along the dialog's edges, above its
// controls, also above controls added to it later.
class Frame {
 public:
  explicit Frame(QDialog& dialog) : dialog_(dialog) {
    for (FrameEdge*& edge : edges_) edge = new FrameEdge(dialog);
    Place();
  }

  void Place() {
    const int w = dialog_.width();
    const int h = dialog_.height();
    edges_[0]->setGeometry(0, 0, w, kDialogFramePx);
    edges_[1]->setGeometry(0, h - kDialogFramePx, w, kDialogFramePx);
    edges_[2]->setGeometry(0, 0, kDialogFramePx, h);
    edges_[3]->setGeometry(w - kDialogFramePx, 0, kDialogFramePx, h);
    Raise();
  }

  void Raise() {
    for (FrameEdge* edge : edges_) edge->raise();
  }

 private:
  QDialog& dialog_;
  std::array<FrameEdge*, 4> edges_{};
};

// Turns Esc and a close of the window into the dialog's way out, and keeps
// the frame on top.
class ChromeFilter : public QObject {
 public:
  ChromeFilter(QDialog& dialog, std::function<void()> escape, std::unique_ptr<Frame> frame)
      : QObject(&dialog), escape_(std::move(escape)), frame_(std::move(frame)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) break;
        if (escape_) escape_();
        return true;
      }
      case QEvent::Close:
        if (!static_cast<QWidget*>(watched)->isVisible()) break;
        event->ignore();
        if (escape_) escape_();
        return true;
      case QEvent::ChildAdded:
        if (frame_ && static_cast<QChildEvent*>(event)->child()->isWidgetType()) frame_->Raise();
        break;
      case QEvent::Resize:
        if (frame_) frame_->Place();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> escape_;
  std::unique_ptr<Frame> frame_;
};

// Alt with a key that no enabled access key took (a disabled button's, or
// none at all) does nothing: it would otherwise reach the box with the focus
// and type its letter there. One filter for the whole program, since a box
// may sit in any window, message boxes and the file dialog among them.
class IdleAccessKeys : public QObject {
 public:
  explicit IdleAccessKeys(QObject* application) : QObject(application) {
    setObjectName(QStringLiteral("idleAccessKeys"));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers chords =
        key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return chords == Qt::AltModifier && !key->text().isEmpty() && key->text().front().isPrint();
  }
};

void StopIdleAccessKeys() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr ||
      application->findChild<QObject*>(QStringLiteral("idleAccessKeys"), Qt::FindDirectChildrenOnly))
    return;
  application->installEventFilter(new IdleAccessKeys(application));
}

std::function<void()> EscapeAction(const DialogChrome& chrome) {
  if (chrome.Cancel) return chrome.Cancel;
  if (QPushButton* button = chrome.CloseButton) return [button] { button->click(); };
  return {};
}

}  // namespace

void ApplyDialogChrome(QDialog& dialog, const DialogChrome& chrome) {
  dialog.setWindowFlags(chrome.Borderless ? Qt::Dialog | Qt::FramelessWindowHint
                                          : Qt::Dialog | Qt::CustomizeWindowHint);
  dialog.setFont(chrome.Font);
  dialog.setFixedSize(Twips(chrome.WidthTwips), Twips(chrome.HeightTwips));
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(button == chrome.DefaultButton);
  }
  auto frame = chrome.Borderless ? nullptr : std::make_unique<Frame>(dialog);
  dialog.installEventFilter(new ChromeFilter(dialog, EscapeAction(chrome), std::move(frame)));
  RoomScroll::FitEachShow(dialog, ButtonRow::StaysInView);
  StopIdleAccessKeys();
  CentreOnScreen(dialog);
}

}  // namespace kestrin
