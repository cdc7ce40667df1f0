/*
 * Paints one borrowed picture and turns mouse presses into a signal. SetBackdrop keeps the pointer
 * and schedules a repaint; paintEvent draws from it later, so the picture must outlive its use
 * here.
 */
#include "ui/layout/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Pictures.h"

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
}

void Canvas::SetBackdrop(const Picture* picture) {
  // Comparing pointers suffices for pictures from GetPicture, which keeps one object per name.
  if (backdrop_ == picture) return;
  backdrop_ = picture;
  update();
  // Whatever the parent draws in the gaps around the canvas follows the picture.
  if (parentWidget()) parentWidget()->update(geometry().adjusted(-2, -2, 2, 2));
}

QString Canvas::pictureName() const {
  return backdrop_ ? QString::fromStdString(backdrop_->name) : QString();
}

void Canvas::paintEvent(QPaintEvent*) {
  if (!backdrop_) return;
  QPainter p(this);
  p.drawPixmap(0, 0, backdrop_->pixmap);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit mouseDown(pos.x(), pos.y());
}
