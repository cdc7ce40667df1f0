// The loop-order grid's pictures. Every wire runs at the same height in every
// piece and tile, and every branch at the same x in every wire piece, so the
// chain reads as one line across the canvases. Mono wires are a single line,
// stereo wires a double one.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <array>

#include "image/Switches.h"
#include "ui/Pictures.h"

namespace lz9 {

namespace {

constexpr int kTileWidth = 32;
constexpr int kWireWidth = 18;
constexpr int kHeight = 46;
constexpr int kMidY = 22;    // mono wire: rows 22 and 23
constexpr int kBranchX = 8;  // mono branch: columns 8 and 9

const QColor kWire(0x20, 0x20, 0x20);

enum Segment { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

QPixmap Transparent(int width) {
  QPixmap pixmap(width, kHeight);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Each segment runs from the canvas edge to the branch point.
void MonoSegments(QPainter& p, int segments) {
  if (segments & kLeft) p.fillRect(0, kMidY, kBranchX + 2, 2, kWire);
  if (segments & kRight) p.fillRect(kBranchX, kMidY, kWireWidth - kBranchX, 2, kWire);
  if (segments & kUp) p.fillRect(kBranchX, 0, 2, kMidY + 2, kWire);
  if (segments & kDown) p.fillRect(kBranchX, kMidY, 2, kHeight - kMidY, kWire);
}

// A stereo segment is a band 8 pixels wide with its middle 4 cleared; drawing
// all bands first and clearing after lets the junctions open into each other.
void StereoSegments(QPainter& p, int segments, int width) {
  const int top = kMidY - 3, bottom = kMidY + 5;  // band rows 19..26
  const int left = kBranchX - 3, right = kBranchX + 5;
  struct Band {
    int flag;
    QRect outer, inner;
  };
  const Band bands[] = {
      {kLeft, QRect(0, top, right, 8), QRect(0, top + 2, right - 2, 4)},
      {kRight, QRect(left, top, width - left, 8), QRect(left + 2, top + 2, width - left - 2, 4)},
      {kUp, QRect(left, 0, 8, bottom), QRect(left + 2, 0, 4, bottom - 2)},
      {kDown, QRect(left, top, 8, kHeight - top), QRect(left + 2, top + 2, 4, kHeight - top - 2)},
  };
  for (const Band& b : bands)
    if (segments & b.flag) p.fillRect(b.outer, kWire);
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  for (const Band& b : bands)
    if (segments & b.flag) p.fillRect(b.inner, Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QPixmap Wire(int segments, int stereo) {
  QPixmap pixmap = Transparent(kWireWidth);
  QPainter p(&pixmap);
  StereoSegments(p, segments & stereo, kWireWidth);
  MonoSegments(p, segments & ~stereo);
  return pixmap;
}

// A straight wire across a tile-wide canvas: the dry path.
QPixmap Dry(bool stereo) {
  QPixmap pixmap = Transparent(kTileWidth);
  QPainter p(&pixmap);
  if (stereo) {
    p.fillRect(0, kMidY - 3, kTileWidth, 2, kWire);
    p.fillRect(0, kMidY + 3, kTileWidth, 2, kWire);
  } else {
    p.fillRect(0, kMidY, kTileWidth, 2, kWire);
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(8);
  p.setFont(font);
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.drawText(QRect(0, 6, kTileWidth, 10), Qt::AlignCenter, QStringLiteral("DRY"));
  return pixmap;
}

QPixmap Tile(const QString& label, bool selected, bool spill) {
  QPixmap pixmap = Transparent(kTileWidth);
  QPainter p(&pixmap);
  p.fillRect(0, kMidY, 3, 2, kWire);
  p.fillRect(kTileWidth - 3, kMidY, 3, 2, kWire);
  const QRect box(3, 8, kTileWidth - 6, 30);
  const QColor fill = selected ? QColor(0xFF, 0x8C, 0x00)
                      : spill  ? QColor(0xC8, 0xE6, 0xFF)
                               : QColor(0xFF, 0xFF, 0xFF);
  if (selected) {
    // The thick frame is filled, not stroked: a stroked 2-pixel frame bevels its corners and
    // lets the fill show through there as orange dots.
    p.fillRect(box, kWire);
    p.fillRect(box.adjusted(2, 2, -2, -2), fill);
  } else {
    p.fillRect(box, fill);
    p.setPen(QPen(kWire, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(selected ? QColor(Qt::white) : kWire);
  if (spill) {
    p.drawText(QRect(box.left(), box.top() + 2, box.width(), 14), Qt::AlignCenter, label);
    QFont small = font;
    small.setPixelSize(8);
    p.setFont(small);
    p.drawText(QRect(box.left(), box.top() + 16, box.width(), 10), Qt::AlignCenter,
               QStringLiteral("SP"));
    // A corner mark, so a spill-over loop reads as such even at a glance.
    const QPoint corner[] = {QPoint(box.right() - 7, box.top() + 1),
                             QPoint(box.right() - 1, box.top() + 1),
                             QPoint(box.right() - 1, box.top() + 7)};
    p.setPen(Qt::NoPen);
    p.setBrush(selected ? QColor(Qt::white) : QColor(0x00, 0x50, 0xC8));
    p.drawPolygon(corner, 3);
  } else {
    p.drawText(box, Qt::AlignCenter, label);
  }
  return pixmap;
}

// Which segments each wire piece has, by its index in a wire set.
constexpr std::array<int, 14> kPieceSegments = {
    kLeft | kRight | kUp,          // 0 split towards a mixer input
    kRight | kDown,                // 1 branch arrives from below
    kRight | kDown | kUp,          // 2 as 1, with the dry path going on up
    kLeft | kUp | kDown,           // 3 input and dry path come down
    kLeft | kDown,                 // 4 input comes down
    kLeft | kRight | kUp,          // 5 rejoin
    kLeft | kRight | kDown,        // 6 between adjacent inputs or dry paths
    kLeft | kRight | kUp | kDown,  // 7
    kRight | kDown,                // 8 dry path arrives from below
    kLeft | kDown,                 // 9 dry path goes down
    kLeft | kRight | kUp,          // 10 rejoin and split at once
    kLeft | kRight,                // 11
    kLeft | kRight | kUp | kDown,  // 12
    kLeft | kRight | kUp | kDown,  // 13
};

// The stereo segments of each piece in each set: what comes after a stereo
// loop at the end of the chain is drawn double.
int StereoSegmentsOf(int set, int piece) {
  switch (set) {
    case 1:  // both loops of the last mixer stereo
      if (piece == 5) return kLeft | kRight | kUp;
      if (piece == 4 || piece == 3) return kLeft | kDown;
      return 0;
    case 2:  // the main loop of the last mixer stereo
      return piece == 5 ? kLeft | kRight : 0;
    case 3:  // the mixer input stereo
      if (piece == 5) return kRight | kUp;
      if (piece == 4 || piece == 3) return kLeft | kDown;
      return 0;
    case 4:  // a stereo signal reaches the last mixer
      return kLeft | kRight | kUp | kDown;
    default:
      return 0;
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

QPixmap DrawLoopOrderPicture(const std::string& name) {
  for (const char* loop : kLoopElementNames) {
    const std::string base = loop;
    if (name.compare(0, base.size(), base) != 0) continue;
    const std::string suffix = name.substr(base.size());
    const QString label = QString::fromStdString(base);
    if (suffix.empty()) return Tile(label, false, false);
    if (suffix == "S") return Tile(label, true, false);
    if (suffix == "D") return Tile(label, false, true);
    if (suffix == "SD") return Tile(label, true, true);
  }
  if (name == "LpBlank1") return Transparent(kTileWidth);
  if (name == "SignalBlank") return Transparent(kWireWidth);
  if (name == "Mono0") return Wire(kLeft | kRight, 0);
  if (name == "Stereo0") return Wire(kLeft | kRight, kLeft | kRight);
  if (name == "DryM") return Dry(false);
  if (name == "DryS") return Dry(true);
  if (name.size() == 5 && name.compare(0, 3, "MIX") == 0) {
    const int set = HexDigit(name[3]);
    const int piece = HexDigit(name[4]);
    const int pieces = set == 0 ? 14 : 10;
    if (set >= 0 && set <= 4 && piece >= 0 && piece < pieces)
      return Wire(kPieceSegments[piece], StereoSegmentsOf(set, piece));
  }
  return QPixmap();
}

}  // namespace lz9
