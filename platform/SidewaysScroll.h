#pragma once
// The rows of a frame or a page that have grown wider than the screen leaves
// their window room for: the holder's widgets stand on a canvas that scrolls
// sideways inside it, above a scroll bar along its bottom, by whose height
// the holder grows downward (GrowDownward). The holder keeps its place and
// the width its window can give it, and so do the buttons beside and below
// it; a value on the canvas is still drawn whole on one line. A value cut
// by either edge of the scroll's view fades out towards that edge, where an
// arrow marks it as going on, so that its visible part never reads as
// another number. The scroll takes the focus by Tab; the arrow keys step
// through the rows, Home and End go to their beginning and their end.

#include <QScrollArea>
#include <vector>

namespace kestrin {

class SidewaysScroll : public QScrollArea {
 public:
  // The scroll of the holder, made the first time it is asked for: the
  // holder's widgets move onto its canvas, each where it was in the holder.
  static SidewaysScroll& Of(QWidget& holder);
  // The scroll whose canvas the widget is, or none.
  static SidewaysScroll* OfCanvas(const QWidget& widget);

  QWidget& Holder() const { return holder_; }
  QWidget& Canvas() const { return *widget(); }

  // Which edge of the view cuts a value's text.
  enum class Cut { Left, Right };
  struct CutValue {
    QWidget* Label;
    Cut Edge;
  };
  // The labels on the canvas whose text the view cuts as it is scrolled now.
  std::vector<CutValue> CutValues() const;

 protected:
  // Follows the holder's width.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  explicit SidewaysScroll(QWidget& holder);

  QWidget& holder_;
  // Draws the fades and the marks of the cut values, and the focus, over
  // the view.
  QWidget* marks_;
  // Where the holder's inside begins, and how much narrower than the
  // holder it is: the scroll stands there.
  int left_ = 0;
  int sides_ = 0;
};

}  // namespace kestrin
