#pragma once
// A push button whose caption wraps at blanks onto several lines when it
// is wider than the button, and is centred, as the layouts in twips expect
// of a button caption. The caption stays the button's text().

#include <QPushButton>

namespace kestrin {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kestrin
