// The shell's own pictures: the banner, the device logo and the guitar left of
// the loop-order grid. Drawn at twice their layout size for sharp high-DPI
// screens; their logical size is the layout's.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/Pictures.h"

namespace lz9 {
namespace {

constexpr qreal kScale = 2.0;

const QColor kInk(0x26, 0x2A, 0x31);
const QColor kAccent(0xE8, 0x6A, 0x1C);
const QColor kAccentLight(0xF6, 0xA0, 0x4D);

QPixmap Blank(int width, int height) {
  QPixmap pixmap(QSize(width, height) * kScale);
  pixmap.setDevicePixelRatio(kScale);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QFont Font(int pixelSize, int weight, qreal spacing = 0) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

// A dark rounded plate on a see-through picture, shaded from `light` at `from` to the ink
// colour at `to`; the painter is left ready to draw on the plate.
void DrawPlate(QPainter& p, const QRectF& plate, qreal radius, const QColor& light,
               const QPointF& from, const QPointF& to) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient bg(from, to);
  bg.setColorAt(0, light);
  bg.setColorAt(1, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRoundedRect(plate, radius, radius);
}

// Two loops in a chain: the device's sign, used by the banner and the logo.
void DrawLoopMark(QPainter& p, const QRectF& box, const QColor& line) {
  const qreal w = box.width(), h = box.height();
  const qreal pen = std::max<qreal>(1.5, w / 14);
  p.setPen(QPen(line, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const qreal y = box.top() + h * 0.5;
  const QRectF left(box.left() + w * 0.06, box.top() + h * 0.22, w * 0.5, h * 0.56);
  const QRectF right(box.left() + w * 0.44, box.top() + h * 0.22, w * 0.5, h * 0.56);
  p.drawArc(left, 30 * 16, 300 * 16);
  p.drawArc(right, 210 * 16, 300 * 16);
  p.drawLine(QPointF(box.left(), y), QPointF(box.left() + w * 0.06, y));
  p.drawLine(QPointF(box.right() - w * 0.06, y), QPointF(box.right(), y));
}

// The plate keeps to the top 32 of its 45 rows: the canvas reaches into the
// tab strip below, which must stay readable.
QPixmap DrawEditor() {
  QPixmap pixmap = Blank(250, 45);
  QPainter p(&pixmap);
  const QRectF plate(0.5, 0.5, 249, 31);
  DrawPlate(p, plate, 6, QColor(0x3A, 0x3F, 0x48), plate.topLeft(), plate.bottomLeft());

  // The sign on an accent tile at the left.
  const QRectF tile(4, 4, 24, 24);
  QLinearGradient tileBg(tile.topLeft(), tile.bottomLeft());
  tileBg.setColorAt(0, kAccentLight);
  tileBg.setColorAt(1, kAccent);
  p.setBrush(tileBg);
  p.drawRoundedRect(tile, 4, 4);
  DrawLoopMark(p, tile.adjusted(3, 3, -3, -3), Qt::white);

  const QRectF line(36, 1, 210, 30);
  qreal x = line.left();
  auto word = [&](const QString& text, const QFont& font, const QColor& colour, qreal gap) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(x, line.top(), line.right() - x, line.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
    x += QFontMetricsF(font).horizontalAdvance(text) + gap;
  };
  word(QStringLiteral("ZOV"), Font(13, QFont::Bold, 1.0), kAccentLight, 6);
  word(QStringLiteral("LZ-9"), Font(21, QFont::Black), Qt::white, 8);
  p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x, 8), QPointF(x, 24));
  x += 9;
  word(QStringLiteral("EDITOR"), Font(14, QFont::Normal, 3.0), QColor(0xE4, 0xE7, 0xEC), 0);
  return pixmap;
}

QPixmap DrawLogo() {
  QPixmap pixmap = Blank(80, 80);
  QPainter p(&pixmap);
  const QRectF plate(1, 1, 78, 78);
  DrawPlate(p, plate, 14, QColor(0x44, 0x4A, 0x54), plate.topLeft(), plate.bottomRight());

  // A footswitch ring in the accent colour.
  const QPointF centre(40, 31);
  QRadialGradient ring(centre, 20);
  ring.setColorAt(0.0, kAccentLight);
  ring.setColorAt(1.0, kAccent);
  p.setBrush(ring);
  p.drawEllipse(centre, 19, 19);
  p.setBrush(kInk);
  p.drawEllipse(centre, 13, 13);
  DrawLoopMark(p, QRectF(centre.x() - 11, centre.y() - 11, 22, 22), Qt::white);

  p.setPen(Qt::white);
  p.setFont(Font(17, QFont::Black));
  p.drawText(QRectF(0, 52, 80, 22), Qt::AlignCenter, QStringLiteral("LZ-9"));
  return pixmap;
}

// A solid-body guitar standing upright; its cable leaves the right edge at the
// height of the middle of the grid's bottom row (y 110 of the 138).
QPixmap DrawGuitar() {
  QPixmap pixmap = Blank(47, 138);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  const QColor wood(0xC0, 0x39, 0x2B);
  const QColor woodDark(0x8E, 0x24, 0x1A);
  const QColor neck(0xD9, 0xB3, 0x82);
  const QColor metal(0xB8, 0xBE, 0xC6);

  // Headstock with tuners.
  QPainterPath head;
  head.moveTo(16, 3);
  head.quadTo(19, 0, 24, 1);
  head.lineTo(25, 18);
  head.lineTo(17, 18);
  head.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kInk);
  p.drawPath(head);
  p.setBrush(metal);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.drawEllipse(QPointF(14.2, 5.5 + 4.5 * i), 1.6, 1.6);
    p.drawEllipse(QPointF(26.8, 5.5 + 4.5 * i), 1.6, 1.6);
  }

  // Neck with frets.
  p.setBrush(neck);
  p.setPen(QPen(neck.darker(130), 0.8));
  p.drawRect(QRectF(18, 18, 6, 56));
  p.setPen(QPen(metal, 0.8));
  for (qreal y = 22; y < 72; y += 5.5) p.drawLine(QPointF(18, y), QPointF(24, y));

  // Body: two cutaway horns and a rounded lower bout, narrowed to leave room
  // for the cable on the right.
  p.save();
  p.translate(21, 0);
  p.scale(0.84, 1);
  p.translate(-21, 0);
  QPainterPath body;
  body.moveTo(21, 68);
  body.cubicTo(27, 66, 29, 58, 33, 59);
  body.cubicTo(37, 60, 35, 70, 36, 76);
  body.cubicTo(37, 82, 44, 90, 43, 104);
  body.cubicTo(42, 122, 31, 131, 21, 131);
  body.cubicTo(11, 131, 0, 122, 1, 104);
  body.cubicTo(2, 90, 8, 84, 8, 77);
  body.cubicTo(8, 70, 6, 63, 10, 63);
  body.cubicTo(14, 63, 16, 69, 21, 68);
  QLinearGradient finish(0, 60, 44, 130);
  finish.setColorAt(0, wood.lighter(125));
  finish.setColorAt(0.55, wood);
  finish.setColorAt(1, woodDark);
  p.setPen(QPen(woodDark.darker(140), 1));
  p.setBrush(finish);
  p.drawPath(body);

  // Pickguard, pickups, bridge and knobs.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF2, 0xEE, 0xE6));
  p.drawRoundedRect(QRectF(14, 74, 14, 34), 5, 5);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(16, 80, 10, 3.5), 1.2, 1.2);
  p.drawRoundedRect(QRectF(16, 92, 10, 3.5), 1.2, 1.2);
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(15.5, 112, 11, 4), 1, 1);
  p.setBrush(QColor(0xF2, 0xEE, 0xE6));
  p.drawEllipse(QPointF(32, 112), 2.2, 2.2);
  p.drawEllipse(QPointF(29, 119), 2.2, 2.2);
  p.restore();

  // Strings.
  p.setPen(QPen(QColor(0xEE, 0xEE, 0xEE, 200), 0.45));
  for (int i = 0; i < 4; ++i) {
    const qreal x = 19.3 + 1.15 * i;
    p.drawLine(QPointF(x, 18), QPointF(x, 113));
  }

  // Output jack and the cable to the first wire of the grid.
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  QPainterPath cable;
  cable.moveTo(38, 104);
  cable.cubicTo(41, 106, 41, 110, 47, 110);
  p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cable);
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  p.drawEllipse(QPointF(37.5, 103.5), 2.0, 2.0);
  return pixmap;
}

}  // namespace

QPixmap DrawShellPicture(const std::string& name) {
  if (name == "Editor") return DrawEditor();
  if (name == "Lz9Logo") return DrawLogo();
  if (name == "Guitar") return DrawGuitar();
  return QPixmap();
}

}  // namespace lz9
