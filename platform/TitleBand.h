#pragma once
// The band across the top of a dialog: white bold text on &H404000, grey
// (&H808080) while a help viewer or sub-dialog opened from the dialog shows.

#include <QColor>
#include <QLabel>
#include <QString>

namespace kestrin {

class TitleBand : public QLabel {
  Q_OBJECT

 public:
  TitleBand(const QString& caption, QWidget* parent, double points = 9.75);

  void SetGrey();
  void SetNormal();
  bool IsGrey() const;
  QColor BackColor() const;

 private:
  void SetBackColor(const QColor& color);
};

}  // namespace kestrin
