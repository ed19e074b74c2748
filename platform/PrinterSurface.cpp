#include "platform/PrinterSurface.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

#include "platform/Fonts.h"
#include "platform/PrintTarget.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
// Fonts are measured at this pixel size and scaled to the point size, so that
// the measures do not depend on a device's hinting or rounding.
constexpr int kMeasureEm = 2048;

// The average character width that Windows reports for a font (and that
// Tab(n) counts columns in) is the classic weighted average of the lowercase
// letters and the space. Arial's font tables hold that value; Liberation
// Sans, which has the same advance widths, holds an average over all its
// glyphs instead, so the classic one is computed from the advances.
double ClassicAverageCharWidth(const QFontMetricsF& metrics) {
  static constexpr int kLetterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                             56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
  static constexpr int kSpaceWeight = 166;
  double sum = kSpaceWeight * metrics.horizontalAdvance(QLatin1Char(' '));
  for (int i = 0; i < 26; ++i)
    sum += kLetterWeights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
  return sum / 1000;
}

QFontMetricsF MeasureMetrics(const QString& family, bool italic) {
  QFont font(family);
  font.setPixelSize(kMeasureEm);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font);
}

// Qt renders a window straight onto a printer as one bitmap. Painted on this
// device instead, every drawing call of the window goes on to the printer's
// painter, placed and scaled there, so that the page gets text and lines.
class ForwardingEngine : public QPaintEngine {
 public:
  ForwardingEngine(QPainter& target, const QTransform& place)
      : QPaintEngine(AllFeatures), target_(target), place_(place) {}

  bool begin(QPaintDevice*) override {
    target_.save();
    target_.setWorldTransform(place_);
    return true;
  }
  bool end() override {
    target_.restore();
    return true;
  }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyTransform) target_.setWorldTransform(state.transform() * place_);
    if (dirty & DirtyPen) target_.setPen(state.pen());
    if (dirty & DirtyBrush) target_.setBrush(state.brush());
    if (dirty & DirtyBrushOrigin) target_.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont) target_.setFont(state.font());
    if (dirty & DirtyBackground) target_.setBackground(state.backgroundBrush());
    if (dirty & DirtyBackgroundMode) target_.setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyHints) target_.setRenderHints(state.renderHints());
    if (dirty & DirtyOpacity) target_.setOpacity(state.opacity());
    if (dirty & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) UpdateClip(*state.painter());
  }

  void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
  void drawRects(const QRect* rects, int count) override { target_.drawRects(rects, count); }
  void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
  void drawLines(const QLine* lines, int count) override { target_.drawLines(lines, count); }
  void drawEllipse(const QRectF& rect) override { target_.drawEllipse(rect); }
  void drawEllipse(const QRect& rect) override { target_.drawEllipse(rect); }
  void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
  void drawPoints(const QPointF* points, int count) override { target_.drawPoints(points, count); }
  void drawPoints(const QPoint* points, int count) override { target_.drawPoints(points, count); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode)
      target_.drawPolyline(points, count);
    else
      target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode)
      target_.drawPolyline(points, count);
    else
      target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  }
  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
    target_.drawPixmap(rect, pixmap, source);
  }
  void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
    target_.drawTiledPixmap(rect, pixmap, offset);
  }
  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    target_.drawImage(rect, image, source, flags);
  }
  void drawTextItem(const QPointF& position, const QTextItem& item) override {
    target_.drawTextItem(position, item);
  }

 private:
  // The clip is the one the painter holds, in its device coordinates, not
  // the one the state hands over: when QPainter::restore() applies the saved
  // clips again to an engine like this one, it adds a child widget's offset
  // a second time, which moved a chart legend's clip off its markers so that
  // all but the first vanished.
  void UpdateClip(const QPainter& source) {
    if (!source.hasClipping()) {
      target_.setClipping(false);
      return;
    }
    const QTransform current = target_.worldTransform();
    target_.setWorldTransform(source.deviceTransform() * place_);
    target_.setClipPath(source.clipPath());
    target_.setWorldTransform(current);
  }

  QPainter& target_;
  QTransform place_;
};

// A device of the window's size at the screen's 96 dots to the inch, so that
// the window lays out and measures its text as on the screen.
class ForwardingDevice : public QPaintDevice {
 public:
  ForwardingDevice(QSize size, QPainter& target, const QTransform& place)
      : size_(size), engine_(target, place) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  int devType() const override { return QInternal::Picture; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    constexpr int kScreenDpi = 96;
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        return qRound(size_.width() * 25.4 / kScreenDpi);
      case PdmHeightMM:
        return qRound(size_.height() * 25.4 / kScreenDpi);
      case PdmNumColors:
        return INT_MAX;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return kScreenDpi;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  QSize size_;
  mutable ForwardingEngine engine_;
};

}  // namespace

PrinterSurface::PrinterSurface(PrintJob& job) : job_(job), family_(FontFamily(QStringLiteral("Arial"))) {}

void PrinterSurface::SetFontName(const QString& windowsName) { family_ = FontFamily(windowsName); }
void PrinterSurface::SetFontSize(double points) { points_ = points; }
void PrinterSurface::SetFontItalic(bool italic) { italic_ = italic; }
void PrinterSurface::SetFontUnderline(bool underline) { underline_ = underline; }

QFont PrinterSurface::DeviceFont() const {
  QFont font(family_);
  font.setPointSizeF(points_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double PrinterSurface::DeviceUnitsPerTwip() const { return PrintJob::Resolution() / kTwipsPerInch; }

QFontMetricsF PrinterSurface::Metrics() const { return MeasureMetrics(family_, italic_); }

double PrinterSurface::ToTwips(double measured) const {
  return measured * points_ * kTwipsPerPoint / kMeasureEm;
}

double PrinterSurface::TabColumnWidth() const { return ToTwips(ClassicAverageCharWidth(Metrics())); }
double PrinterSurface::LineHeight() const { return ToTwips(Metrics().lineSpacing()); }
double PrinterSurface::TextWidth(const QString& text) const { return TextWidth(text, italic_); }

double PrinterSurface::TextWidth(const QString& text, bool italic) const {
  return ToTwips(MeasureMetrics(family_, italic).horizontalAdvance(text));
}

double PrinterSurface::PrintableWidth() const {
  return job_.Layout().paintRectPoints().width() * kTwipsPerPoint;
}

double PrinterSurface::PrintableHeight() const {
  return job_.Layout().paintRectPoints().height() * kTwipsPerPoint;
}

void PrinterSurface::Print(const QString& text) {
  if (text.isEmpty()) return;
  if (pass_ == Pass::Measure) {
    x_ += TextWidth(text);
    return;
  }
  QPainter& painter = job_.Painter();
  painter.setFont(DeviceFont());
  painter.setPen(Qt::black);
  // The text's top stands at the current position.
  const double k = DeviceUnitsPerTwip();
  painter.drawText(QPointF(x_ * k, (y_ + ToTwips(Metrics().ascent())) * k), text);
  x_ += TextWidth(text);
}

void PrinterSurface::Tab(int column) {
  const double target = (column - 1) * TabColumnWidth();
  // A small tolerance keeps a position that lies on the column on its line.
  if (x_ > target + 0.5) EndLine();
  x_ = target;
}

void PrinterSurface::EndLine() {
  x_ = 0;
  y_ += LineHeight();
}

bool PrinterSurface::NewPage() {
  x_ = 0;
  y_ = 0;
  return pass_ == Pass::Measure || job_.NewPage();
}

void PrinterSurface::PrintWidget(QWidget& window, double leftTwips, double topTwips) {
  // A window that is never shown is laid out as if it were (charts place
  // their legends only then), without appearing on the screen.
  if (!window.isVisible()) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
  }
  QCoreApplication::sendPostedEvents();
  const double k = DeviceUnitsPerTwip();
  // A page grown by long texts is drawn smaller, whole on the paper.
  const double scale = std::min({1.0, (PrintableWidth() - leftTwips) / (window.width() * kTwipsPerPixel),
                                 (PrintableHeight() - topTwips) / (window.height() * kTwipsPerPixel)});
  QTransform place = QTransform::fromTranslate(leftTwips * k, topTwips * k);
  place.scale(k * kTwipsPerPixel * scale, k * kTwipsPerPixel * scale);
  ForwardingDevice device(window.size(), job_.Painter(), place);
  QPainter recorder(&device);
  window.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace kestrin
