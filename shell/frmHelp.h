#pragma once
// The two help viewers, the small frmHelp2 and the large frmHelp3. A Help
// button greys its own title band, puts its key into app.State.Sim.HelpTopic
// and calls ShowHelp. The viewer shows the key's title and help file; its
// Close (also Enter, Esc and the window manager's close) gives the title band
// of the form that the key names its normal colour again, unloads the viewer
// and empties the key. A key that the viewer does not know shows nothing and
// sets nothing back.

#include <QDialog>
#include <QFont>

#include "shell/AppContext.h"
#include "shell/HelpTopics.h"

class QPushButton;
class QTextEdit;

namespace kestrin {

class TitleBand;

// Shows the small or the large viewer modally for the key already in
// app.State.Sim.HelpTopic; returns when the viewer has closed.
void ShowHelp(AppContext& app, HelpViewer which, QWidget* parent);

// What both viewers share; they differ only in size and fonts.
class HelpViewerDialog : public QDialog {
  Q_OBJECT

 public:
  HelpViewer Viewer() const { return viewer_; }

  // Close: sets the asking form's title band back, unloads the viewer and
  // empties the help key.
  void CloseViewer();

 protected:
  struct Layout {
    int WidthTwips, HeightTwips;
    int BandTop, BandWidth;
    int TextHeight, TextWidth;
    int CloseLeft, CloseTop;
    const char* CloseName;
    QFont FormFont;
    QFont CloseFont;
  };

  HelpViewerDialog(AppContext& app, HelpViewer viewer, const Layout& layout, QWidget* parent);

 private:
  void SetFile();
  void ResetColour();

  AppContext& app_;
  const HelpViewer viewer_;
  TitleBand* Label1;
  QTextEdit* RichTextBox1;
  QPushButton* closeButton_;
};

class frmHelp2 : public HelpViewerDialog {
  Q_OBJECT

 public:
  explicit frmHelp2(AppContext& app, QWidget* parent = nullptr);
};

class frmHelp3 : public HelpViewerDialog {
  Q_OBJECT

 public:
  explicit frmHelp3(AppContext& app, QWidget* parent = nullptr);
};

}  // namespace kestrin
