/*
 * Joins a row of tabs and a stack of pages into one widget and keeps them in step. The tab bar
 * holds the selection: a click or SetTab changes it there, and the bar's currentChanged signal
 * then turns the page and goes out again as TabChanged. resizeEvent gives the bar a strip at the
 * top and the pages the rest, and Place subtracts that strip so that callers can measure from the
 * top of the whole control.
 */
#include "results/TabControl.h"

#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "platform/Twips.h"

namespace kestrin {

namespace {
constexpr int kCaptionMarginPx = 3;
}

// Tabs share the row equally; a caption too long for its tab wraps onto a
// second line instead of being cut or scrolled.
class WrappedTabBar : public QTabBar {
 public:
  WrappedTabBar(int tabHeightPx, QWidget* parent) : QTabBar(parent), tabHeightPx_(tabHeightPx) {
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
  }

  QRect CaptionRect(int tab) const {
    return tabRect(tab).adjusted(kCaptionMarginPx, kCaptionMarginPx, -kCaptionMarginPx, -kCaptionMarginPx);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    const int n = count();
    if (n == 0) return QSize();
    // Edges rounded from the share of the whole width, so the row fills it exactly.
    const int left = width() * index / n;
    // Same formula as the next tab's left edge, so neighbours meet without gap or overlap: a width
    // of 100 with 3 tabs gives edges 0, 33, 66, 100 and tabs 33, 33 and 34 wide.
    const int right = width() * (index + 1) / n;
    return QSize(right - left, tabHeightPx_);
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      option.text.clear();
      painter.drawControl(QStyle::CE_TabBarTabShape, option);
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(CaptionRect(i), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, tabText(i));
    }
  }

 private:
  int tabHeightPx_;
};

TabControl::TabControl(int tabCount, int tabHeightTwips, QWidget* parent)
    : QWidget(parent),
      tabHeightPx_(Twips(tabHeightTwips)),
      bar_(new WrappedTabBar(tabHeightPx_, this)),
      pages_(new QStackedWidget(this)) {
  pages_->setFrameShape(QFrame::NoFrame);
  for (int i = 0; i < tabCount; ++i) {
    bar_->addTab(QString());
    pages_->addWidget(new QWidget);
  }
  // Connected after the tabs are added, so the change to tab 0 made by the first addTab is not
  // reported; the stack has taken page 0 by itself, and both start on the same index.
  connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
    pages_->setCurrentIndex(tab);
    emit TabChanged(tab);
  });
}

void TabControl::SetCaption(int tab, const QString& caption) { bar_->setTabText(tab, caption); }
QString TabControl::Caption(int tab) const { return bar_->tabText(tab); }
int TabControl::TabCount() const { return bar_->count(); }

void TabControl::SetTab(int tab) { bar_->setCurrentIndex(tab); }
int TabControl::Tab() const { return bar_->currentIndex(); }

QWidget* TabControl::Page(int tab) const { return pages_->widget(tab); }

// The page becomes the control's parent and owner, so tab must be in range. With a tab row of 24
// pixels, a top that converts to 40 pixels lands at 16 on the page.
void TabControl::Place(QWidget& control, int tab, int left, int top, int width, int height) {
  control.setParent(Page(tab));
  control.setGeometry(Twips(left), Twips(top) - tabHeightPx_, Twips(width), Twips(height));
}

QRect TabControl::CaptionRect(int tab) const { return bar_->CaptionRect(tab); }

// The style paints the pages as part of the tab frame, in a colour of its own
// (lighter than the window in most styles): read it from a drawing of the frame.
QColor TabControl::PageColor() const {
  QImage image(32, 32, QImage::Format_RGB32);
  // Filled first so that a style which leaves the inside of the frame unpainted yields the window
  // colour.
  image.fill(palette().color(QPalette::Window));
  QPainter painter(&image);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = image.rect();
  frame.shape = QTabBar::RoundedNorth;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
  painter.end();
  return image.pixelColor(image.rect().center());
}

QColor BackgroundBehind(const QWidget& control) {
  for (const QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget())
    if (const auto* tabs = qobject_cast<const TabControl*>(parent)) return tabs->PageColor();
  const QWidget& window = *control.window();
  return window.palette().color(window.backgroundRole());
}

void TabControl::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = pages_->geometry();
  frame.tabBarSize = bar_->size();
  frame.shape = QTabBar::RoundedNorth;
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent*) {
  // The bar needs the full width before it lays out its tabs, since tabSizeHint divides width()
  // among them.
  bar_->setGeometry(0, 0, width(), tabHeightPx_);
  pages_->setGeometry(0, tabHeightPx_, width(), height() - tabHeightPx_);
}

}  // namespace kestrin
