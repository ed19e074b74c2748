// The process diagram on the window and on the printed page: every text
// stands clear of the picture's boxes, arrows and lines, and of the other
// drawn parts of the page, for the cases of each chemical type and for names
// that take more lines than the heading's place (the window's heading then
// grows, and the picture and its values move down with it).

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include "platform/ProgramFolder.h"
#include "platform/WholeTextLabel.h"
#include "report/DiagramPrintPage.h"
#include "results/DiagramWindow.h"
#include "support/StateFromJson.h"
#include "support/WholeTextChecks.h"

namespace kestrin::test {
namespace {

constexpr int kScale = 3;  // the drawing is checked at three times the screen's size

// The box fills of the picture's compartments: the ground a value may stand on.
const QColor kGrounds[] = {QColor(0xff, 0xff, 0xff), QColor(0xe3, 0xf1, 0xfc), QColor(0xc7, 0xe0, 0xf4),
                           QColor(0xf1, 0xe4, 0xcc), QColor(0xdd, 0xca, 0xa6)};

bool IsInk(QRgb pixel) {
  for (const QColor& ground : kGrounds) {
    const int distance = std::abs(qRed(pixel) - ground.red()) + std::abs(qGreen(pixel) - ground.green()) +
                         std::abs(qBlue(pixel) - ground.blue());
    if (distance < 48) return false;
  }
  return true;
}

// Where a label that shows a text whole draws its lines, as far as they are
// within it, in the window's pixels.
std::vector<QRect> WholeTextBoxes(const WholeTextLabel& label) {
  const QRect area = label.contentsRect().translated(label.pos());
  const QFontMetrics metrics(label.font());
  std::vector<QRect> boxes;
  int top = area.top();
  for (const QString& line : label.Lines()) {
    const int width = metrics.horizontalAdvance(line);
    int left = area.left();
    if (label.alignment() & Qt::AlignHCenter) left += (area.width() - width) / 2;
    if (label.alignment() & Qt::AlignRight) left = area.right() + 1 - width;
    const QRect box = QRect(left, top, width, metrics.height()).intersected(area);
    if (!box.isEmpty()) boxes.push_back(box);
    top += metrics.lineSpacing();
  }
  return boxes;
}

// Where a label draws its text, line by line, in the window's pixels.
std::vector<QRect> TextBoxes(const QLabel& label) {
  if (const auto* whole = dynamic_cast<const WholeTextLabel*>(&label)) return WholeTextBoxes(*whole);
  const QRect area = label.contentsRect().translated(label.pos());
  std::vector<QRect> boxes;
  int top = area.top();
  for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label.font());
    QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      const QRectF box = line.naturalTextRect();
      if (box.width() > 0)
        boxes.push_back(QRectF(area.left() + box.left(), top, box.width(), line.height()).toAlignedRect());
      top += qRound(line.height());
    }
    layout.endLayout();
  }
  return boxes;
}

// The labels whose text touches a drawn part of the window (the picture, the
// dotted frame, the buttons, drawn without any label; a pixel's margin around
// each text must stay clear), and the pairs of labels whose texts overlap.
std::vector<std::string> TouchingTexts(QWidget& window) {
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  for (QLabel* label : labels) label->setVisible(false);
  QImage drawing(window.size() * kScale, QImage::Format_RGB32);
  drawing.fill(Qt::white);
  {
    QPainter painter(&drawing);
    painter.scale(kScale, kScale);
    window.render(&painter);
  }
  std::vector<std::string> touching;
  for (QLabel* label : labels) {
    label->setVisible(true);
    bool inked = false;
    for (const QRect& line : TextBoxes(*label)) {
      const QRect clear = line.adjusted(-1, -1, 1, 1);
      const QRect box(clear.topLeft() * kScale,
                      clear.bottomRight() * kScale + QPoint(kScale - 1, kScale - 1));
      for (int y = std::max(0, box.top()); y <= std::min(drawing.height() - 1, box.bottom()) && !inked; ++y)
        for (int x = std::max(0, box.left()); x <= std::min(drawing.width() - 1, box.right()) && !inked; ++x)
          inked = IsInk(drawing.pixel(x, y));
    }
    if (inked)
      touching.push_back(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
  }
  for (qsizetype i = 0; i < labels.size(); ++i)
    for (qsizetype j = i + 1; j < labels.size(); ++j)
      for (const QRect& a : TextBoxes(*labels[i]))
        for (const QRect& b : TextBoxes(*labels[j]))
          if (a.intersects(b))
            touching.push_back(labels[i]->objectName().toStdString() + " / " +
                               labels[j]->objectName().toStdString());
  return touching;
}

// A case by name, "wide": every value in the formatter's widest form, or
// "long-names": the example with names of the length users give.
SimulationState CaseState(const std::string& name) {
  if (name == "wide") return WideNumbersState("example-hcb", 123456.0);
  if (name != "long-names") return LoadReportState(name);
  SimulationState state = LoadReportState("example-hcb");
  state.Sim.CurrentChemName = kLongChemicalName.toStdString();
  state.Sim.CurrentEnvName = kLongEnvironmentName.toStdString();
  return state;
}

class DiagramClearance : public testing::TestWithParam<const char*> {
 protected:
  DiagramClearance() : folder_(KESTRIN_SOURCE_DIR) { context_.State = CaseState(GetParam()); }
  ProgramFolderOverride folder_;
  WindowContext context_;
};

TEST_P(DiagramClearance, EveryTextOfTheWindowStandsClear) {
  DiagramWindow window(context_);
  ASSERT_TRUE(window.HasPicture());
  EXPECT_EQ(TouchingTexts(window), std::vector<std::string>{});
}

TEST_P(DiagramClearance, EveryTextOfThePrintedPageStandsClear) {
  DiagramPrintPage page(context_, DateStamp::Printed);
  ASSERT_TRUE(page.HasPicture());
  EXPECT_EQ(TouchingTexts(page), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramClearance,
                         testing::Values("example-hcb", "type2-comments", "type3", "no-water", "wide",
                                         "long-names"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace kestrin::test
