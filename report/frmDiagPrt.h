#pragma once
// The diagram as a printed page: laid out like the diagram window on a white
// page, with the simulation identifier, the additional information and, on
// request, the date and time of printing. It is never shown: the print
// dialog builds it and prints its image.

#include <QDialog>
#include <QSvgRenderer>
#include <array>

#include "shell/AppContext.h"

class QFrame;
class QLabel;

namespace kestrin {

class frmDiagPrt : public QDialog {
  Q_OBJECT

 public:
  // printDate: the print dialog's date-and-time tick.
  frmDiagPrt(AppContext& app, bool printDate, QWidget* parent = nullptr);

  bool HasPicture() const { return picture_.isValid(); }

  QLabel* Label19;
  QLabel* lblVersion;
  QLabel* Label1;
  std::array<QLabel*, 2> lblPrint;
  QLabel* lblDate;
  std::array<QLabel*, 4> lblEmis;
  QLabel* lblInflowRateAir;
  QLabel* lblInflowRateWat;
  std::array<QLabel*, 4> lblMedium;
  std::array<QLabel*, 4> lblConcNg;
  std::array<QLabel*, 7> lblTransRateK;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label8;
  QFrame* Shape1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormLoad(bool printDate);

  AppContext& app_;
  QSvgRenderer picture_;
};

}  // namespace kestrin
