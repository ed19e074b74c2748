#pragma once
// A tabbed control laid out in twips: one row of tabs of equal width whose
// captions wrap onto a second line where they are long, and pages whose
// controls are placed relative to the whole control, tab row included, as
// the windows' layouts give them.

#include <QList>
#include <QString>
#include <QWidget>

class QStackedWidget;

namespace kestrin {

class WrappedTabBar;

class TabControl : public QWidget {
  Q_OBJECT

 public:
  TabControl(int tabCount, int tabHeightTwips, QWidget* parent = nullptr);

  void SetCaption(int tab, const QString& caption);
  QString Caption(int tab) const;
  int TabCount() const;

  void SetTab(int tab);
  int Tab() const;

  QWidget* Page(int tab) const;
  // Puts a control on a tab's page at left, top (twips from the control's own
  // top left) with width and height in twips.
  void Place(QWidget& control, int tab, int left, int top, int width, int height);

  // The text area of a tab, for tests that check that a caption fits.
  QRect CaptionRect(int tab) const;

  // The colour the style fills the pages with.
  QColor PageColor() const;

 signals:
  void TabChanged(int tab);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int tabHeightPx_;
  WrappedTabBar* bar_;
  QStackedWidget* pages_;
};

// The colour a control is drawn on: that of the tab page it lies on, or else
// its window's background.
QColor BackgroundBehind(const QWidget& control);

}  // namespace kestrin
