#pragma once
// The "Negligible" box beside each half-life: a small check box that draws
// itself pixel by pixel. A person's click toggles it and raises Clicked; setting
// Value from code repaints it and raises nothing, which the editors rely on
// when they show a record.

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace kestrin {

class NegligibleCheckBox : public QWidget {
  Q_OBJECT

 public:
  explicit NegligibleCheckBox(QWidget* parent = nullptr);

  // 1 ticked; 0 or any other value unticked.
  std::uint8_t Value() const { return value_; }
  void SetValue(std::uint8_t value);

  // 0 a flat box, 1 a three-dimensional one, any other value no box at all.
  std::uint8_t Appearance() const { return appearance_; }
  void SetAppearance(std::uint8_t appearance);

  // The box's interior, and the solid focus rectangle drawn without the focus.
  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& color);

  // The tick and the dotted focus rectangle.
  QColor ForeColor() const { return foreColor_; }
  void SetForeColor(const QColor& color);

  // Text to the right of the box; the editors leave it empty.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // Whether a click toggles the box; a disabled box also takes no focus and
  // draws no focus rectangle, but is otherwise drawn as an enabled one.
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);

  bool HasFocus() const { return hasFocus_; }

  QSize sizeHint() const override;

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::uint8_t value_ = 0;
  std::uint8_t appearance_ = 1;
  QColor backColor_{0xC0, 0xC0, 0xC0};
  QColor foreColor_{Qt::black};
  QString caption_;
  bool hasFocus_ = false;
  bool pressed_ = false;
};

}  // namespace kestrin
