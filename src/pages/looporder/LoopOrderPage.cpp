#include "pages/looporder/LoopOrderPage.h"

#include <QGroupBox>
#include <QListWidget>
#include <cstdio>
#include <utility>

#include "image/RecordLayout.h"
#include "pages/looporder/LoopOrderOps.h"
#include "ui/EditorHost.h"
#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {

namespace {

void SetBackdrop(const std::vector<Canvas*>& table, int index, const std::string& name) {
  if (index < 0 || static_cast<size_t>(index) >= table.size() || table[index] == nullptr) return;
  table[index]->SetBackdrop(name.empty() ? nullptr : GetPicture(name));
}

}  // namespace

LoopOrderPage::LoopOrderPage(EditorHost& w) : w_(w) {
  for (int row = 0; row <= 1; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      char name[40];
      std::snprintf(name, sizeof name, "Order%02d%02d_PB_MouseDown", column, row);
      const int cell = column + kGridColumns * row;
      w_.SetHandler(name, PageHandler([this, cell](const ControlEvent&) { ChangeLpImg(cell); }));
    }
  }
  const std::pair<const char*, int64_t> buttons[] = {{"LeftShiftBtn_Action", kOrderLeft},
                                                     {"RightShiftBtn_Action", kOrderRight},
                                                     {"SpillOverBtn_Action", kOrderSpill},
                                                     {"MixBtn_Action", kOrderMix}};
  for (const auto& [name, op] : buttons) {
    w_.SetHandler(name, PageHandler([this, op](const ControlEvent&) { OrderChange(op); }));
  }
}

int64_t LoopOrderPage::SelectedPresetRow() const {
  const QListWidget* list = w_.ListBox("List_Preset");
  if (list == nullptr) return -1;
  const int row = list->currentRow();
  return (row >= 0 && row <= kGlobalPresetRow) ? row : -1;
}

void LoopOrderPage::RedisplayFromImage() {
  lo_.SelectBit = 0;
  LoopOrderRead();
  LoopOrderLineCheck();
  DisplayLoopOrder();
}

void LoopOrderPage::StereoChanged() {
  LoopOrderLineCheck();
  DisplayLoopOrder();
  if (lo_.SelectBit == 1) SelectCursor();
}

void LoopOrderPage::StereoSettingsChanged(bool linesChanged) {
  for (int j = 0; j < 3; ++j) lo_.LpStereo1[j] = w_.State().Utility[kLp8ReturnSetting + j];
  if (linesChanged) StereoChanged();
}

void LoopOrderPage::LoopOrderRead() {
  lz9::LoopOrderRead(lo_, w_.State().SysExBuffer, SelectedPresetRow());
}

void LoopOrderPage::LoopOrderLineCheck() {
  lz9::LoopOrderLineCheck(lo_, w_.State().SysExBuffer);
  std::vector<const Picture*> set;
  for (const std::string& name : WirePictureSetNames(lo_.LineStatus))
    set.push_back(GetPicture(name));
  w_.Tables().SelectLine_Image = std::move(set);
}

void LoopOrderPage::DisplayLoopOrder() {
  // The display picks wires by the names of the set the line check chose, so
  // an entry that failed to load is shown as nothing.
  std::vector<std::string> wires;
  for (const Picture* p : w_.Tables().SelectLine_Image)
    wires.push_back(p ? p->name : std::string());
  shown_ = lz9::DisplayLoopOrder(lo_, wires);
  EnsureGridJoints();
  for (int n = 0; n < kGridCells; ++n) {
    SetBackdrop(w_.Tables().SelectLp_PicBox, n, shown_.order[n]);
    SetBackdrop(w_.Tables().SelectSg_PicBox, n, shown_.signal[n]);
  }
}

void LoopOrderPage::OrderChange(int64_t op) {
  int64_t errorCode = 0;
  const OrderResult r = lz9::OrderChange(lo_, op, errorCode);
  const char* text = OrderMessage(r);
  if (*text != '\0') w_.Dialog().Message(QString::fromUtf8(text));
  if (r.outcome == OrderOutcome::NoSelection || r.outcome == OrderOutcome::BadChain) return;
  LoopOrderLineCheck();
  DisplayLoopOrder();
  SelectCursor();
  // Written also after a refusal, when the lines equal what the row held.
  WriteLoopOrderLines(lo_, w_.State().SysExBuffer, SelectedPresetRow());
}

void LoopOrderPage::EnsureGridJoints() {
  if (joints_) return;
  QWidget* group = w_.GroupBox("GroupBox5");
  if (!group) return;
  std::vector<Canvas*> canvases;
  for (Canvas* c : w_.Tables().SelectLp_PicBox) canvases.push_back(c);
  for (Canvas* c : w_.Tables().SelectSg_PicBox) canvases.push_back(c);
  joints_ = new GridJoints(group, std::move(canvases));
}

void LoopOrderPage::PaintTile(int index, const std::string& name) {
  if (index >= 0 && index < kGridCells) shown_.order[index] = name;
  SetBackdrop(w_.Tables().SelectLp_PicBox, index, name);
}

void LoopOrderPage::SelectCursor() {
  if (auto paint = lz9::SelectCursor(lo_)) PaintTile(paint->first, paint->second);
}

void LoopOrderPage::ChangeLpImg(int64_t k) {
  for (const TilePaint& paint : lz9::ChangeLpImg(lo_, k)) PaintTile(paint.first, paint.second);
}

}  // namespace lz9
