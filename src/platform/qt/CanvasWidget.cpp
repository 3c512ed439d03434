#include "platform/qt/CanvasWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace mirato {

CanvasWidget::CanvasWidget(QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  canvas_.OnChanged([this](const QRect& changed) { update(changed); });
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A plain copy: the picture is opaque, and blending it onto the window costs milliseconds a
  // frame on X11.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage& picture = canvas_.Image();
  const qreal ratio = picture.devicePixelRatio();
  // Only what changed or was uncovered: a progress chart changes a few small places a tick.
  for (const QRect& exposed : event->region()) {
    const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                        exposed.height() * ratio);
    painter.drawImage(QRectF(exposed), picture, source);
  }
}

void CanvasWidget::resizeEvent(QResizeEvent*) { canvas_.Cover(size(), devicePixelRatioF()); }

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (pressed_) pressed_(event->position().x(), event->position().y());
}

}  // namespace mirato
