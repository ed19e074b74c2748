#include "dialogs/CalculationsWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <memory>

#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/PrintTarget.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// The layout scales frame margins from 96 dots to the inch to the printer's resolution.
constexpr double kPageMarginInches = 0.75;
constexpr double kLayoutDotsPerInch = 96;

// Lays the document out on the job's pages and draws them.
void DrawPages(QTextDocument& document, PrintJob& job) {
  QPainter& painter = job.Painter();
  document.documentLayout()->setPaintDevice(&job.Device());
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  frame.setMargin(kPageMarginInches * kLayoutDotsPerInch);
  document.rootFrame()->setFrameFormat(frame);
  const QSizeF page = job.Printer().paperRect(QPrinter::DevicePixel).size();
  document.setPageSize(page);

  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  for (int index = 0; index < document.pageCount(); ++index) {
    if (index > 0 && !job.NewPage()) return;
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
  SetBusyPointer();
  setObjectName(QStringLiteral("CalculationsWindow"));

  Label1 = new TitleBand(QStringLiteral("Kestrin Model Calculations"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  PlaceTwips(*Label1, 0, 0, 9525, 255);

  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setReadOnly(true);
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichTextBox1->setAcceptRichText(false);
  RichTextBox1->setFont(DialogFont());
  PlaceTwips(*RichTextBox1, 0, 240, 9495, 4935);

  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setFont(DialogFont(true));
  PlaceTwips(*cmdClose, 3600, 5280, 975, 375);
  connect(cmdClose, &QPushButton::clicked, this, &CalculationsWindow::cmdClose_Click);

  cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrint->setFont(DialogFont(true));
  PlaceTwips(*cmdPrint, 4920, 5280, 975, 375);
  connect(cmdPrint, &QPushButton::clicked, this, &CalculationsWindow::cmdPrint_Click);

  // No default button: Enter does nothing. Close is the only way out.
  DialogChrome chrome;
  chrome.WidthTwips = 9510;
  chrome.HeightTwips = 5745;
  chrome.CloseButton = cmdClose;
  ApplyDialogChrome(*this, chrome);

  const QString path = ProgramPath(QStringLiteral("/HelpFile/Calcs.rtf"));
  if (!ReadRtfFile(path, *RichTextBox1->document()))
    RichTextBox1->setPlainText(
        QStringLiteral("The calculations text could not be read from the file %1.").arg(QDir::toNativeSeparators(path)));
  RichTextBox1->moveCursor(QTextCursor::Start);  // at the top, with nothing selected
  SetNormalPointer();
}

void CalculationsWindow::cmdPrint_Click() {
  const QTextCursor selection = RichTextBox1->textCursor();
  std::unique_ptr<QTextDocument> printed;
  if (selection.hasSelection()) {
    printed = std::make_unique<QTextDocument>();
    printed->setDefaultFont(RichTextBox1->document()->defaultFont());
    QTextCursor(printed.get()).insertFragment(selection.selection());
  } else {
    printed.reset(RichTextBox1->document()->clone());
  }

  PrintJob job(QStringLiteral("Kestrin Model Calculations"), QStringLiteral("Calcs"));
  job.Printer().setFullPage(true);  // the document keeps its own margins
  if (!job.Begin(this)) return;
  SetBusyPointer();
  DrawPages(*printed, job);
  SetNormalPointer();
  job.Finish();
}

void CalculationsWindow::cmdClose_Click() { accept(); }

}  // namespace kestrin
