/*
 * Shows a rich-text file in a read-only box and prints the whole of it or the part selected.
 * Printing works on a separate document and not on the one on screen, because DrawPages changes
 * the margins, page size and paint device of the document it gets. OnPrintClicked prepares that
 * copy, begins the job, has the pages drawn and reports the outcome, whether or not the job began.
 */
#include "dialogs/CalculationsWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <memory>

#include "common/RtfFileView.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/PrintTarget.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// The window's title, which names its print job as well.
const QString kCalculationsTitle = QStringLiteral("Kestrin Model Calculations");

// The layout scales frame margins from 96 dots to the inch to the printer's resolution.
constexpr double kPageMarginInches = 0.75;
constexpr double kLayoutDotsPerInch = 96;

// Lays the document out on the job's pages and draws them.
void DrawPages(QTextDocument& document, PrintJob& job) {
  QPainter& painter = job.Painter();
  // Set before the page size and the page count, so that the text is measured for the printer and
  // the page breaks fall where the printed lines end.
  document.documentLayout()->setPaintDevice(&job.Device());
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  // 0.75 inch at 96 dots to the inch gives a margin of 72 layout units.
  frame.setMargin(kPageMarginInches * kLayoutDotsPerInch);
  document.rootFrame()->setFrameFormat(frame);
  const QSizeF page = job.Layout().fullRectPixels(PrintJob::Resolution()).size();
  document.setPageSize(page);

  QAbstractTextDocumentLayout::PaintContext context;
  // Text with no colour of its own prints black, whatever palette the screen uses.
  context.palette.setColor(QPalette::Text, Qt::black);
  for (int index = 0; index < document.pageCount(); ++index) {
    // The first page needs no request, so new ones are asked for from the second on; a request
    // that fails ends the drawing there.
    if (index > 0 && !job.NewPage()) return;
    // The layout is one tall strip cut into pages. With pages 1000 high, index 2 covers 2000 to
    // 3000, and moving the painter up by 2000 puts that part at the top of the sheet. The save and
    // restore around the move keep one page's shift from adding to the next.
    const QRectF area(QPointF(0, index * page.height()), page);
    painter.save();
    painter.translate(0, -area.top());
    context.clip = area;
    document.documentLayout()->draw(&painter, context);
    painter.restore();
  }
}

}  // namespace

CalculationsWindow::CalculationsWindow(WindowContext&, QWidget* parent) : QDialog(parent) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("CalculationsWindow"));

  titleBand_ = AddTitleBand(*this, kCalculationsTitle, 0, 0, 9525);

  calculationsText_ = AddRtfFileView(*this, QStringLiteral("calculationsText"), 0, 240, 9495, 4935);

  closeButton_ = AddButton(*this, QStringLiteral("closeButton"), QStringLiteral("&Close"), 3600, 5280, 975);
  connect(closeButton_, &QPushButton::clicked, this, &CalculationsWindow::OnCloseClicked);

  printButton_ = AddButton(*this, QStringLiteral("printButton"), QStringLiteral("&Print"), 4920, 5280, 975);
  connect(printButton_, &QPushButton::clicked, this, &CalculationsWindow::OnPrintClicked);

  // No default button: Enter does nothing. Close is the only way out.
  DialogChrome chrome;
  chrome.WidthTwips = 9510;
  chrome.HeightTwips = 5745;
  chrome.CloseButton = closeButton_;
  ApplyDialogChrome(*this, chrome);

  ShowRtfFile(*calculationsText_, QStringLiteral("/HelpFile/Calcs.rtf"),
              QStringLiteral("The calculations text could not be read from the file %1."));
}

void CalculationsWindow::OnPrintClicked() {
  const QTextCursor selection = calculationsText_->textCursor();
  std::unique_ptr<QTextDocument> printed;
  if (selection.hasSelection()) {
    printed = std::make_unique<QTextDocument>();
    // A fragment does not bring the document's default font with it. Without this line, selected
    // text that sets no font would print in a different one from the box.
    printed->setDefaultFont(calculationsText_->document()->defaultFont());
    QTextCursor(printed.get()).insertFragment(selection.selection());
  } else {
    printed.reset(calculationsText_->document()->clone());
  }

  PrintRun run(this);
  PrintJob job(run, kCalculationsTitle, QStringLiteral("Calcs"));
  job.Layout().setMode(QPageLayout::FullPageMode);  // the document keeps its own margins
  if (job.Begin()) {
    const BusyPointer busy;
    DrawPages(*printed, job);
    job.Finish();
  }
  ReportPrintOutcomes({{QString(), job.Outcome()}});
}

void CalculationsWindow::OnCloseClicked() { accept(); }

}  // namespace kestrin
