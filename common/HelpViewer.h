#pragma once
// The two help viewers, the small SmallHelpViewer and the large LargeHelpViewer. A Help
// button calls ShowHelp with its key and its window's title band. The viewer
// shows the key's title and help file; its Close (also Enter, Esc and the
// window manager's close) unloads it. A key that the viewer does not know
// shows nothing.

#include <QDialog>
#include <QFont>
#include <QString>

#include "common/HelpTopics.h"

class QPushButton;
class QTextEdit;

namespace kestrin {

class TitleBand;

// Shows the viewer whose rows hold topic (the small one for a key in neither)
// modally over parent and returns when it has closed. band, the asking
// window's title band (nullptr for a window without one), is grey while the
// viewer shows and has its normal colour again afterwards.
void ShowHelp(const QString& topic, TitleBand* band, QWidget* parent);

// What both viewers share; they differ only in size and fonts.
class HelpViewerDialog : public QDialog {
  Q_OBJECT

 public:
  HelpViewer Viewer() const { return viewer_; }
  const QString& Topic() const { return topic_; }

  // Close: unloads the viewer.
  void CloseViewer();

 protected:
  struct Layout {
    int WidthTwips, HeightTwips;
    int BandTop, BandWidth;
    int TextHeight, TextWidth;
    int CloseLeft, CloseTop;
    QFont WindowFont;
    QFont CloseFont;
  };

  HelpViewerDialog(const QString& topic, HelpViewer viewer, const Layout& layout, QWidget* parent);

 private:
  void ShowTopic();

  const QString topic_;
  const HelpViewer viewer_;
  TitleBand* titleBand_;
  QTextEdit* helpText_;
  QPushButton* closeButton_;
};

class SmallHelpViewer : public HelpViewerDialog {
  Q_OBJECT

 public:
  explicit SmallHelpViewer(const QString& topic, QWidget* parent = nullptr);
};

class LargeHelpViewer : public HelpViewerDialog {
  Q_OBJECT

 public:
  explicit LargeHelpViewer(const QString& topic, QWidget* parent = nullptr);
};

}  // namespace kestrin
