#include "pages/looporder/GridJoints.h"

#include <QPainter>

#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {

namespace {
constexpr int kGap = 2;  // the spacing between neighbouring canvases
}

GridJoints::GridJoints(QWidget* group, std::vector<Canvas*> canvases)
    : QWidget(group), canvases_(std::move(canvases)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  if (group) setGeometry(group->rect());
  lower();
  show();
}

void GridJoints::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (const Canvas* c : canvases_) {
    if (!c || c->isHidden() || !c->Backdrop()) continue;
    const QPixmap& pix = c->Backdrop()->pixmap;
    if (pix.isNull()) continue;
    const QRect g = c->geometry();
    const qreal sx = pix.width() / qreal(g.width() > 0 ? g.width() : 1);
    const qreal sy = pix.height() / qreal(g.height() > 0 ? g.height() : 1);
    // Left edge column stretched over the gap to the left, top edge row over the gap above.
    p.drawPixmap(QRect(g.left() - kGap, g.top(), kGap, g.height()), pix,
                 QRectF(0, 0, sx, pix.height()).toRect());
    p.drawPixmap(QRect(g.left(), g.top() - kGap, g.width(), kGap), pix,
                 QRectF(0, 0, pix.width(), sy).toRect());
  }
}

}  // namespace lz9
