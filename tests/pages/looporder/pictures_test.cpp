#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include "pages/looporder/LoopOrderModel.h"

namespace lz9 {
namespace {

std::vector<std::string> TileNames() {
  std::vector<std::string> names;
  for (int e = 0; e <= 10; ++e)
    for (TileForm f :
         {TileForm::Plain, TileForm::Selected, TileForm::SpillOver, TileForm::SelectedSpillOver})
      names.push_back(TileName(e, f));
  return names;
}

std::vector<std::string> WireNames() {
  std::vector<std::string> names = {"SignalBlank", "Mono0", "Stereo0"};
  for (int s = 0; s <= 4; ++s)
    for (const auto& n : WirePictureSetNames(s)) names.push_back(n);
  return names;
}

bool Opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 128; }

TEST(LoopPictures, EveryNameIsDrawnOnceAtItsCanvasSize) {
  struct Group {
    std::vector<std::string> names;
    QSize size;
  } groups[] = {
      {TileNames(), {32, 46}}, {{"LpBlank1", "DryM", "DryS"}, {32, 46}}, {WireNames(), {18, 46}}};
  size_t count = 0;
  for (const Group& g : groups) {
    for (const std::string& name : g.names) {
      SCOPED_TRACE(name);
      const Picture* p = GetPicture(name);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->name, name);
      EXPECT_EQ(p->pixmap.size(), g.size);
      EXPECT_EQ(GetPicture(name), p);
      ++count;
    }
  }
  EXPECT_EQ(count, 104u);  // with the shell's Guitar, the grid's 105
  for (const char* unknown : {"L0", "L10", "MIX0E", "MIX1A", "MIX50", "L1X", "MIX", "B3SDS", ""})
    EXPECT_TRUE(DrawLoopOrderPicture(unknown).isNull()) << unknown;
}

TEST(LoopPictures, TilesAreToldApart) {
  for (int e = 0; e <= 10; ++e) {
    const QImage plain = GetPicture(TileName(e, TileForm::Plain))->pixmap.toImage();
    const QImage selected = GetPicture(TileName(e, TileForm::Selected))->pixmap.toImage();
    const QImage spill = GetPicture(TileName(e, TileForm::SpillOver))->pixmap.toImage();
    const QImage both = GetPicture(TileName(e, TileForm::SelectedSpillOver))->pixmap.toImage();
    EXPECT_NE(plain, selected);
    EXPECT_NE(plain, spill);
    EXPECT_NE(selected, both);
    EXPECT_NE(spill, both);
    if (e > 0) {
      EXPECT_NE(plain, GetPicture(TileName(e - 1, TileForm::Plain))->pixmap.toImage());
    }
  }
  const QImage blank = GetPicture("LpBlank1")->pixmap.toImage();
  for (int y = 0; y < 46; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_FALSE(Opaque(blank, x, y));
}

// Where each piece touches its canvas edges: the wire at mid-height on the
// left and right edges, the branch on the top and bottom edges. Neighbouring
// pieces meet only if every piece uses the same rows and columns there.
TEST(LoopPictures, WirePiecesMeetTheirNeighboursAtTheEdges) {
  struct Piece {
    const char* name;
    bool left, right, up, down;
  } pieces[] = {
      {"Mono0", 1, 1, 0, 0}, {"Stereo0", 1, 1, 0, 0},     {"MIX00", 1, 1, 1, 0},
      {"MIX01", 0, 1, 0, 1}, {"MIX02", 0, 1, 1, 1},       {"MIX03", 1, 0, 1, 1},
      {"MIX04", 1, 0, 0, 1}, {"MIX05", 1, 1, 1, 0},       {"MIX06", 1, 1, 0, 1},
      {"MIX07", 1, 1, 1, 1}, {"MIX08", 0, 1, 0, 1},       {"MIX09", 1, 0, 0, 1},
      {"MIX0A", 1, 1, 1, 0}, {"MIX0C", 1, 1, 1, 1},       {"MIX0D", 1, 1, 1, 1},
      {"MIX40", 1, 1, 1, 0}, {"MIX41", 0, 1, 0, 1},       {"MIX45", 1, 1, 1, 0},
      {"MIX44", 1, 0, 0, 1}, {"MIX25", 1, 1, 1, 0},       {"MIX35", 1, 1, 1, 0},
      {"MIX15", 1, 1, 1, 0}, {"SignalBlank", 0, 0, 0, 0},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    const QImage image = GetPicture(p.name)->pixmap.toImage();
    auto touches = [&](int x0, int y0, int dx, int dy, int n) {
      for (int i = 0; i < n; ++i)
        if (Opaque(image, x0 + i * dx, y0 + i * dy)) return true;
      return false;
    };
    EXPECT_EQ(touches(0, 0, 0, 1, 46), p.left);
    EXPECT_EQ(touches(17, 0, 0, 1, 46), p.right);
    EXPECT_EQ(touches(0, 0, 1, 0, 18), p.up);
    EXPECT_EQ(touches(0, 45, 1, 0, 18), p.down);
  }
  // Mono: rows 22 and 23 on the side edges, columns 8 and 9 on the top and
  // bottom; tiles and dry paths carry the wire on the same rows.
  for (const char* name : {"Mono0", "MIX00", "MIX05", "L1", "L9SD", "DryM"}) {
    SCOPED_TRACE(name);
    const QImage image = GetPicture(name)->pixmap.toImage();
    const int right = image.width() - 1;
    for (int y = 0; y < 46; ++y) {
      EXPECT_EQ(Opaque(image, 0, y), y == 22 || y == 23) << y;
      EXPECT_EQ(Opaque(image, right, y), y == 22 || y == 23) << y;
    }
  }
  for (const char* name : {"MIX00", "MIX01", "MIX04", "MIX08", "MIX09"}) {
    SCOPED_TRACE(name);
    const QImage image = GetPicture(name)->pixmap.toImage();
    const int edge = std::string(name) == "MIX00" ? 0 : 45;
    for (int x = 0; x < 18; ++x) EXPECT_EQ(Opaque(image, x, edge), x == 8 || x == 9) << x;
  }
  // Stereo is a double line, at the same rows wherever it is drawn.
  for (const char* name : {"Stereo0", "MIX45", "DryS"}) {
    SCOPED_TRACE(name);
    const QImage image = GetPicture(name)->pixmap.toImage();
    const int right = image.width() - 1;
    for (int y = 0; y < 46; ++y)
      EXPECT_EQ(Opaque(image, right, y), y == 19 || y == 20 || y == 25 || y == 26) << y;
  }
}

TEST(LoopPictures, SetsDifferOnlyWhereAStereoLoopEndsTheChain) {
  auto same = [](const char* a, const char* b) {
    return GetPicture(a)->pixmap.toImage() == GetPicture(b)->pixmap.toImage();
  };
  EXPECT_TRUE(same("MIX00", "MIX10"));  // the split in front of L8 / L9 stays mono
  EXPECT_FALSE(same("MIX05", "MIX15"));
  EXPECT_FALSE(same("MIX25", "MIX35"));  // main loop stereo / mixer input stereo
  EXPECT_FALSE(same("MIX04", "MIX34"));
  EXPECT_TRUE(same("MIX04", "MIX24"));
  EXPECT_FALSE(same("MIX00", "MIX40"));  // a stereo L8 feeds the last mixer
  EXPECT_FALSE(same("DryM", "DryS"));
}

}  // namespace
}  // namespace lz9
