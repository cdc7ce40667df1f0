/*
 * Connects the loop-order grid and its four edit buttons to the model, and repaints the canvases
 * from what the model answers. A reload runs read, line check and display in that order, since
 * each step uses the result of the one before. An edit changes the working lines, repeats the line
 * check and display, restores the highlight and writes the lines to the selected preset row. The
 * handlers share the model lo_, the loaded pictures in images_ and the displayed names in shown_.
 */
#include "pages/looporder/LoopOrderPage.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "image/RecordLayout.h"
#include "image/Switches.h"
#include "pages/looporder/LoopOrderOps.h"
#include "ui/EditorHost.h"
#include "ui/Pictures.h"
#include "ui/Wiring.h"
#include "ui/layout/Canvas.h"

namespace lz9 {

namespace {

// Only the two lower rows of the grid ever hold a loop, so only their tiles take a press.
constexpr int kPressedCells = 2 * kGridColumns;

// An empty name stands for a blank cell and becomes a null picture without a lookup.
void SetBackdrop(Canvas* canvas, const std::string& name) {
  canvas->SetBackdrop(name.empty() ? nullptr : GetPicture(name));
}

LoopOrderControls Resolve(const EditorHost& w) {
  LoopOrderControls c;
  for (int n = 0; n < kGridCells; ++n) {
    c.SelectLp_PicBox[n] = Require<Canvas>(w, GridCanvasName("Order", n));
    c.SelectSg_PicBox[n] = Require<Canvas>(w, GridCanvasName("Signal", n));
  }
  c.GroupBox5 = Require<QGroupBox>(w, "GroupBox5");
  c.List_Preset = Require<QListWidget>(w, "List_Preset");
  c.LeftShiftBtn = Require<QPushButton>(w, "LeftShiftBtn");
  c.RightShiftBtn = Require<QPushButton>(w, "RightShiftBtn");
  c.SpillOverBtn = Require<QPushButton>(w, "SpillOverBtn");
  c.MixBtn = Require<QPushButton>(w, "MixBtn");
  return c;
}

}  // namespace

// The widgets are resolved in the initialiser list, so Connect already finds the pointers filled.
LoopOrderPage::LoopOrderPage(EditorHost& w) : w_(w), c_(Resolve(w)) { Connect(); }

void LoopOrderPage::Connect() {
  // Order<cc><rr>_PB_MouseDown: the press position plays no part.
  for (int cell = 0; cell < kPressedCells; ++cell) {
    // The cell number is captured by value because the handler runs after the loop has ended; it
    // also holds `this`, so the page must stay in place while presses can arrive.
    OnPress(c_.SelectLp_PicBox[cell], [this, cell](int, int) { ChangeLpImg(cell); });
  }
  const std::pair<QPushButton*, int64_t> buttons[] = {{c_.LeftShiftBtn, kOrderLeft},
                                                      {c_.RightShiftBtn, kOrderRight},
                                                      {c_.SpillOverBtn, kOrderSpill},
                                                      {c_.MixBtn, kOrderMix}};
  for (const auto& [button, op] : buttons) {
    OnClicked(button, [this, op] { OrderChange(op); });
  }
}

// Without a current list entry the result is -1, which reads as an empty chain and is ignored when
// writing.
int64_t LoopOrderPage::SelectedPresetRow() const {
  const int row = c_.List_Preset->currentRow();
  return (row >= 0 && row <= kGlobalPresetRow) ? row : -1;
}

void LoopOrderPage::LoadTileImages() {
  // Index e equals the low nibble of a slot code, and the suffixes match those that TileName
  // appends.
  auto pictures = [](const char* suffix) {
    std::vector<const Picture*> t(kLoopCount);
    for (int e = 0; e < kLoopCount; ++e)
      t[e] = GetPicture(std::string(kLoopElementNames[e]) + suffix);
    return t;
  };
  images_.SelectLp_Image = pictures("");
  images_.SelectLpS_Image = pictures("S");
  images_.SelectLpD_Image = pictures("D");
  images_.SelectLpSD_Image = pictures("SD");
}

void LoopOrderPage::RedisplayFromImage() {
  // The selection must be dropped first: with SelectBit still set, the line check would keep the
  // old working copy instead of taking the lines just read.
  lo_.SelectBit = 0;
  LoopOrderRead();
  LoopOrderLineCheck();
  DisplayLoopOrder();
}

void LoopOrderPage::StereoChanged() {
  LoopOrderLineCheck();
  DisplayLoopOrder();
  // The display has repainted every tile, so the highlight has to be put back.
  if (lo_.SelectBit == 1) SelectCursor();
}

void LoopOrderPage::StereoSettingsChanged(bool linesChanged) {
  // If the lines are unaffected, only these three values change; otherwise the line check reloads
  // them from the image's utility row.
  for (int j = 0; j < 3; ++j) lo_.LpStereo1[j] = w_.State().Utility[kLp8ReturnSetting + j];
  if (linesChanged) StereoChanged();
}

void LoopOrderPage::LoopOrderRead() {
  // The qualifier is required, as the member of the same name hides the free function.
  lz9::LoopOrderRead(lo_, w_.State().SysExBuffer, SelectedPresetRow());
}

void LoopOrderPage::LoopOrderLineCheck() {
  lz9::LoopOrderLineCheck(lo_, w_.State().SysExBuffer);
  std::vector<const Picture*> set;
  for (const std::string& name : WirePictureSetNames(lo_.LineStatus))
    set.push_back(GetPicture(name));
  // Must be replaced before the next display, which takes its wire names from this set.
  images_.SelectLine_Image = std::move(set);
}

void LoopOrderPage::DisplayLoopOrder() {
  // The display picks wires by the names of the set the line check chose, so
  // an entry that failed to load is shown as nothing.
  std::vector<std::string> wires;
  for (const Picture* p : images_.SelectLine_Image) wires.push_back(p ? p->name : std::string());
  shown_ = lz9::DisplayLoopOrder(lo_, wires);
  EnsureGridJoints();
  for (int n = 0; n < kGridCells; ++n) {
    SetBackdrop(c_.SelectLp_PicBox[n], shown_.order[n]);
    SetBackdrop(c_.SelectSg_PicBox[n], shown_.signal[n]);
  }
}

void LoopOrderPage::OrderChange(int64_t op) {
  int64_t errorCode = 0;
  const OrderResult r = lz9::OrderChange(lo_, op, errorCode);
  const char* text = OrderMessage(r);
  if (*text != '\0') w_.Dialog().Message(QString::fromUtf8(text));
  // Nothing was edited in these two cases, so the preset's bytes and the pictures stay untouched.
  if (r.outcome == OrderOutcome::NoSelection || r.outcome == OrderOutcome::BadChain) return;
  // An edit gets this far only with SelectBit set, so this check analyses the edited lines rather
  // than copying the stored ones over them.
  LoopOrderLineCheck();
  DisplayLoopOrder();
  SelectCursor();
  // Written also after a refusal, when the lines equal what the row held.
  WriteLoopOrderLines(lo_, w_.State().SysExBuffer, SelectedPresetRow());
}

void LoopOrderPage::EnsureGridJoints() {
  // The joints are built on the first display and kept; later displays return here.
  if (joints_) return;
  std::vector<Canvas*> canvases(c_.SelectLp_PicBox.begin(), c_.SelectLp_PicBox.end());
  canvases.insert(canvases.end(), c_.SelectSg_PicBox.begin(), c_.SelectSg_PicBox.end());
  joints_ = new GridJoints(c_.GroupBox5, std::move(canvases));
}

void LoopOrderPage::PaintTile(int index, const std::string& name) {
  if (index < 0 || index >= kGridCells) return;
  // The recorded name changes together with the canvas, so shown_ keeps matching the grid after
  // single-tile repaints.
  shown_.order[index] = name;
  SetBackdrop(c_.SelectLp_PicBox[index], name);
}

void LoopOrderPage::SelectCursor() {
  if (auto paint = lz9::SelectCursor(lo_)) PaintTile(paint->first, paint->second);
}

void LoopOrderPage::ChangeLpImg(int64_t k) {
  // Paints are applied in list order, so the last one wins if a tile occurs twice; an empty list
  // leaves the grid as it is.
  for (const TilePaint& paint : lz9::ChangeLpImg(lo_, k)) PaintTile(paint.first, paint.second);
}

}  // namespace lz9
