#pragma once
// The band across the top of a dialog: white bold text on &H404000, grey
// (&H808080) while a help viewer or sub-dialog opened from the dialog shows.
// Each band is registered under its form's name ("frmChemProp"), so that a
// help viewer can give the band of the form its key names its colour back.

#include <QColor>
#include <QLabel>
#include <QString>

namespace kestrin {

class TitleBand : public QLabel {
  Q_OBJECT

 public:
  // Registers the band under formName; a later band of the same name takes
  // the name over, and a band leaves the registry when it is destroyed.
  TitleBand(const QString& formName, const QString& caption, QWidget* parent,
            double points = 9.75);
  ~TitleBand() override;

  void SetGrey();
  void SetNormal();
  bool IsGrey() const;
  QColor BackColor() const;
  const QString& FormName() const { return formName_; }

  // The band registered under formName, or nullptr.
  static TitleBand* Find(const QString& formName);
  // Gives the band of formName its normal colour; nothing when there is none.
  static void Restore(const QString& formName);

 private:
  void SetBackColor(const QColor& color);

  QString formName_;
};

}  // namespace kestrin
