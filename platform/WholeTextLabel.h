#pragma once
// A label that shows the whole of its text, for a name or a value that a
// dialog is about to write: a text wider than the label is broken into as
// many lines as it needs (at blanks, inside a word wider than a line), and
// the label grows downward by as much. Its frames and its window grow with it, and whatever
// lies below it moves down alike, so the rest of the layout stays as it was.
// text() stays the whole text.

#include <QLabel>
#include <QStringList>

namespace kestrin {

class WholeTextLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // Shows text whole. The label keeps at least the height it was given when
  // it was placed; a later, shorter text shrinks it back to that height.
  void ShowWhole(const QString& text);

  // The lines the label draws.
  QStringList Lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int placedHeight_ = -1;
};

// Grows widget by delta pixels downward (a negative delta shrinks it): every
// widget below it in its parent moves down by as much, and so on for the
// parent in its own parent, up to the window, which grows by delta too.
void GrowDownward(QWidget& widget, int delta);

}  // namespace kestrin
