#pragma once
// The calculations text: HelpFile/Calcs.rtf under the program folder, read
// afresh at each opening, and its Print, which prints the selection, or the
// whole text when nothing is selected, as one job.

#include <QDialog>

#include "common/WindowContext.h"

class QPushButton;
class QTextEdit;

namespace kestrin {

class TitleBand;

class CalculationsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit CalculationsWindow(WindowContext& context, QWidget* parent = nullptr);

 private:
  void OnPrintClicked();
  void OnCloseClicked();

  TitleBand* titleBand_;
  QTextEdit* calculationsText_;
  QPushButton* closeButton_;
  QPushButton* printButton_;
};

}  // namespace kestrin
