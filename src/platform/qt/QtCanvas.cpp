#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/QtFonts.h"

namespace mirato {

namespace {

QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }

// The coordinates of one operation as whole pixels; nothing when any of them is not a number.
template <std::size_t N>
std::optional<std::array<int, N>> RoundToPixels(const std::array<double, N>& values) {
  std::array<int, N> pixels{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<int> pixel = RoundToPixel(values[i]);
    if (!pixel) return std::nullopt;
    pixels[i] = *pixel;
  }
  return pixels;
}

}  // namespace

std::optional<int> RoundToPixel(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double limit = kFarthestPixel;
  return static_cast<int>(std::floor(std::clamp(value, -limit, limit) + 0.5));
}

QtCanvas::QtCanvas(qreal devicePixelRatio) : font_(ScreenFont()) {
  Cover(QSize(kMinimumWidth, kMinimumHeight), devicePixelRatio);
}

QtCanvas::~QtCanvas() { EndPainting(); }

void QtCanvas::Cover(QSize logicalSize, qreal devicePixelRatio) {
  const QSize logical = logicalSize.expandedTo(QSize(kMinimumWidth, kMinimumHeight));
  const QSize old = image_.isNull() ? QSize() : image_.deviceIndependentSize().toSize();
  const QSize wanted = logical.expandedTo(old);
  if (!image_.isNull() && image_.devicePixelRatio() == devicePixelRatio && wanted == old) return;

  EndPainting();
  allOneColour_.reset();
  QImage grown(wanted * devicePixelRatio, QImage::Format_RGB32);
  grown.setDevicePixelRatio(devicePixelRatio);
  grown.fill(ToQColor(State().backColor));
  if (!image_.isNull()) {
    QPainter copy(&grown);
    copy.drawImage(QPointF(0, 0), image_);  // scaled by the ratios when they differ
  }
  image_ = std::move(grown);
  QFontMetrics metrics(font_, &image_);
  ascent_ = metrics.ascent();
  Changed(QRect(QPoint(0, 0), wanted));
}

const QImage& QtCanvas::Image() {
  EndPainting();
  return image_;
}

QPainter& QtCanvas::Painter() {
  if (!painter_) {
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setFont(font_);
  }
  return *painter_;
}

void QtCanvas::EndPainting() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

void QtCanvas::Changed(const QRect& logical) {
  if (changed_) changed_(logical);
}

// Fills a rectangle given in device pixels, clipped to the picture, straight into its memory:
// circles and boxes are rows of pixels, and a large disc is hundreds of them. Only the pixels that
// change are reported for repainting: a progress chart paints its moving disc in the background
// colour, and most of that disc changes nothing.
void QtCanvas::FillDeviceRect(int x, int y, int width, int height, const QColor& color) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + width, image_.width());
  const int bottom = std::min(y + height, image_.height());
  if (left >= right || top >= bottom) return;
  const QRgb value = color.rgb();
  for (int row = top; row < bottom; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    int first = left;
    while (first < right && line[first] == value) ++first;
    if (first == right) continue;
    int last = right - 1;
    while (line[last] == value) --last;
    std::fill(line + first, line + last + 1, value);
    dirty_ |= QRect(first, row, last - first + 1, 1);
  }
}

// Reports the pixels that FillDeviceRect changed since the last report, in logical pixels.
void QtCanvas::ReportFilled() {
  if (dirty_.isNull()) return;
  const qreal ratio = image_.devicePixelRatio();
  const QRectF logical(dirty_.x() / ratio, dirty_.y() / ratio, dirty_.width() / ratio,
                       dirty_.height() / ratio);
  dirty_ = QRect();
  Changed(logical.toAlignedRect());
}

// A progress chart's search clears the window at each of its steps inside the box, hundreds of
// times within one tick: a picture that is all of one colour since the last clear stays as it is,
// and of any other only the pixels that change are written and repainted.
void QtCanvas::PaintClear(Rgb color) {
  EndPainting();
  const QColor background = ToQColor(color);
  if (allOneColour_ == background.rgb()) return;
  FillDeviceRect(0, 0, image_.width(), image_.height(), background);
  ReportFilled();
  allOneColour_ = background.rgb();
}

void QtCanvas::PaintLine(double x1, double y1, double x2, double y2, Rgb color) {
  allOneColour_.reset();
  const auto ends = RoundToPixels<4>({x1, y1, x2, y2});
  if (!ends) return;
  const QPoint from((*ends)[0], (*ends)[1]);
  const QPoint to((*ends)[2], (*ends)[3]);
  const qreal ratio = image_.devicePixelRatio();
  const int width = State().drawWidth;
  // A cosmetic pen of one logical pixel; square caps so that both end pixels are drawn.
  QPen pen(ToQColor(color));
  pen.setCosmetic(true);
  pen.setWidthF(width == 1 && ratio == 1 ? 0 : width * ratio);
  pen.setCapStyle(Qt::SquareCap);
  if (State().drawStyle == DrawStyle::Dotted) pen.setStyle(Qt::DotLine);
  QPainter& painter = Painter();
  painter.setPen(pen);
  // Through the pixel centres, so that a line covers the same pixels at every ratio.
  const QPointF half(0.5, 0.5);
  if (from == to) painter.drawPoint(QPointF(from) + half);
  else painter.drawLine(QPointF(from) + half, QPointF(to) + half);
  Changed(QRect(from, to).normalized().adjusted(-width, -width, width, width));
}

void QtCanvas::PaintBox(double x1, double y1, double x2, double y2, Rgb outline, const Rgb* fill) {
  allOneColour_.reset();
  const auto corners = RoundToPixels<4>({x1, y1, x2, y2});
  if (!corners) return;
  const auto [px1, py1, px2, py2] = *corners;
  const int left = std::min(px1, px2), right = std::max(px1, px2);
  const int top = std::min(py1, py2), bottom = std::max(py1, py2);
  const int ratio = static_cast<int>(std::lround(image_.devicePixelRatio()));
  const int w = (right - left + 1) * ratio, h = (bottom - top + 1) * ratio;
  const int dx = left * ratio, dy = top * ratio;
  if (fill) FillDeviceRect(dx, dy, w, h, ToQColor(*fill));
  if (!fill || !(*fill == outline)) {
    const int t = State().drawWidth * ratio;  // the outline, drawn inside the corners
    const QColor color = ToQColor(outline);
    FillDeviceRect(dx, dy, w, std::min(t, h), color);
    FillDeviceRect(dx, dy + h - std::min(t, h), w, std::min(t, h), color);
    FillDeviceRect(dx, dy, std::min(t, w), h, color);
    FillDeviceRect(dx + w - std::min(t, w), dy, std::min(t, w), h, color);
  }
  ReportFilled();
}

// Circles are filled by integer spans with dx² + dy² <= r(r + 1), which keeps them symmetric; the
// outline is the disc less the disc one line width smaller.
void QtCanvas::PaintCircle(double x, double y, double radius, Rgb outline, const Rgb* fill) {
  allOneColour_.reset();
  const int ratio = static_cast<int>(std::lround(image_.devicePixelRatio()));
  const auto circle = RoundToPixels<3>({x, y, std::fabs(radius)});
  if (!circle) return;
  const int cx = (*circle)[0] * ratio + (ratio - 1) / 2;
  const int cy = (*circle)[1] * ratio + (ratio - 1) / 2;
  const int r = (*circle)[2] * ratio;
  const int inner = r - State().drawWidth * ratio;
  const auto halfSpan = [](int rr, int dy) {
    if (rr < 0) return -1;
    const long long limit = static_cast<long long>(rr) * (rr + 1) - static_cast<long long>(dy) * dy;
    if (limit < 0) return -1;
    return static_cast<int>(std::floor(std::sqrt(static_cast<double>(limit))));
  };
  const QColor rim = ToQColor(outline);
  for (int dy = -r; dy <= r; ++dy) {
    const int outer = halfSpan(r, dy);
    if (outer < 0) continue;
    const int in = halfSpan(inner, dy);
    if (fill && in >= 0) FillDeviceRect(cx - in, cy + dy, 2 * in + 1, 1, ToQColor(*fill));
    if (in < 0) {
      FillDeviceRect(cx - outer, cy + dy, 2 * outer + 1, 1, rim);
    } else {
      FillDeviceRect(cx - outer, cy + dy, outer - in, 1, rim);
      FillDeviceRect(cx + in + 1, cy + dy, outer - in, 1, rim);
    }
  }
  ReportFilled();
}

void QtCanvas::PaintPixel(double x, double y, Rgb color) {
  allOneColour_.reset();
  const int ratio = static_cast<int>(std::lround(image_.devicePixelRatio()));
  const auto at = RoundToPixels<2>({x, y});
  if (!at) return;
  FillDeviceRect((*at)[0] * ratio, (*at)[1] * ratio, ratio, ratio, ToQColor(color));
  ReportFilled();
}

void QtCanvas::PaintText(double x, double y, const std::string& text, Rgb color) {
  allOneColour_.reset();
  const auto at = RoundToPixels<2>({x, y});
  if (!at) return;
  const auto [left, top] = *at;
  QPainter& painter = Painter();
  painter.setPen(ToQColor(color));
  painter.drawText(QPoint(left, top + ascent_), QString::fromStdString(text));
  const int width = static_cast<int>(Metrics().Width(text));
  Changed(QRect(left, top, width + 2, static_cast<int>(Metrics().lineHeight) + 1));
}

}  // namespace mirato
