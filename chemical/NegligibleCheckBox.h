#pragma once
// The "Negligible" box beside each half-life: a small check box that draws
// itself pixel by pixel, each pixel a solid block of device pixels on a
// screen that scales the program. A person's click toggles it and emits
// clicked(); setChecked() from code repaints it and emits nothing, which the
// editors rely on when they show a record.

#include <QString>
#include <QWidget>

namespace kestrin {

class NegligibleCheckBox : public QWidget {
  Q_OBJECT

 public:
  // How the box is framed.
  enum class Shape { Flat, Sunken, NoFrame };

  explicit NegligibleCheckBox(QWidget* parent = nullptr);

  bool isChecked() const { return checked_; }
  void setChecked(bool checked);

  Shape shape() const { return shape_; }
  void setShape(Shape shape);

  // Text to the right of the box; the editors leave it empty.
  const QString& text() const { return text_; }
  void setText(const QString& text);

  // The palette's Base is the box's interior and the solid focus rectangle
  // drawn without the focus; its Text the tick and the dotted focus
  // rectangle. A disabled box takes no click and no focus and draws no focus
  // rectangle, but is otherwise drawn as an enabled one.

  QSize sizeHint() const override;

 signals:
  void clicked(bool checked);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QColor Interior() const;
  QColor Tick() const;

  bool checked_ = false;
  Shape shape_ = Shape::Sunken;
  QString text_;
  bool pressed_ = false;
};

}  // namespace kestrin
