// The selectors' item lists, given once when the window opens: selectors that show the same
// list share one read-only model.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <map>

#include "app/MainWindow.h"
#include "image/ItemLists.h"
#include "image/Switches.h"
#include "pages/global/GlobalPage.h"
#include "pages/preset/PresetPage.h"
#include "pages/songset/SongSetPage.h"

namespace lz9 {
namespace {

// Shared by every selector showing the same list; the user can choose an item
// but never edit one.
class ReadOnlyItems : public QStringListModel {
 public:
  ReadOnlyItems(const QStringList& texts, QObject* parent) : QStringListModel(texts, parent) {}
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
  bool insertRows(int, int, const QModelIndex&) override { return false; }
  bool removeRows(int, int, const QModelIndex&) override { return false; }
};

// Gives `box` the shared list: nothing selected, no text, no completer, and no
// handler raised.
void AssignItems(QComboBox* box, QAbstractItemModel* model) {
  if (!box) return;
  const QSignalBlocker block(box);
  // Dropping the completer first spares it indexing every shared list; the
  // model change creates none, so none is left afterwards either.
  if (box->isEditable()) box->setCompleter(nullptr);
  box->setModel(model);
  box->setInsertPolicy(QComboBox::NoInsert);
  if (box->isEditable()) box->setCompleter(nullptr);
  box->setCurrentIndex(-1);
  if (box->lineEdit()) box->lineEdit()->clear();
}

}  // namespace

void MainWindow::InitialComboBox() {
  std::map<ItemList, QAbstractItemModel*> models;
  auto model = [&](ItemList list) {
    auto it = models.find(list);
    if (it != models.end()) return it->second;
    QAbstractItemModel* m = new ReadOnlyItems(ItemListTexts(list), this);
    models.emplace(list, m);
    return m;
  };

  const PresetControls& preset = preset_->Controls();
  AssignItems(preset.SelectBpmP_CmbBox[0], model(ItemList::PstGlb));
  AssignItems(preset.SelectXpdlP_CmbBox[0], model(ItemList::PstGlb));
  for (int k = 0; k < kPresetSlots; ++k) {
    AssignItems(preset.SelectPc_CmbBox[k][0], model(ItemList::Channel));
    AssignItems(preset.SelectPc_CmbBox[k][1], model(ItemList::ValueOff));
    AssignItems(preset.SelectPc_CmbBox[k][2], model(ItemList::ValueOff));
    AssignItems(preset.SelectPc_CmbBox[k][3], model(ItemList::ProgramOff));
    AssignItems(preset.SelectCc_CmbBox[k][0], model(ItemList::Channel));
    AssignItems(preset.SelectCc_CmbBox[k][1], model(ItemList::ValueOff));
    AssignItems(preset.SelectCc_CmbBox[k][2], model(ItemList::Value));
  }
  AssignItems(preset.SelectXpdlP_CmbBox[1], model(ItemList::Channel));
  AssignItems(preset.SelectXpdlP_CmbBox[2], model(ItemList::ValueOff));
  AssignItems(preset.SelectXpdlP_CmbBox[3], model(ItemList::Value));
  AssignItems(preset.SelectXpdlP_CmbBox[4], model(ItemList::Value));
  AssignItems(preset.SelectXpdlP_CmbBox[5], model(ItemList::PedalBegin));
  AssignItems(preset.SelectBpmP_CmbBox[1], model(ItemList::PresetTempo));

  // The pedal row has no "OFF" for its maximum and minimum.
  const GlobalControls& global = global_->Controls();
  for (size_t g = 0; g < kGlobalSources; ++g) {
    AssignItems(global.SelectGCc_CmbBox[g][0], model(ItemList::Channel));
    AssignItems(global.SelectGCc_CmbBox[g][1], model(ItemList::ValueOff));
    const ItemList values = g == kXpdlSource ? ItemList::Value : ItemList::ValueOff;
    AssignItems(global.SelectGCc_CmbBox[g][2], model(values));
    AssignItems(global.SelectGCc_CmbBox[g][3], model(values));
  }
  AssignItems(global.MidiInCh_CmbBox, model(ItemList::MidiInChannel));
  AssignItems(global.MidiOutThru_CmbBox, model(ItemList::OutThru));
  for (int k = 0; k < kUtilitySettings; ++k) {
    AssignItems(global.SelectUtilMenu_CmbBox[k], model(kUtilitySelectors[k].items));
  }

  AssignItems(preset.PresetCopy_CmbBox, model(ItemList::PresetCopy));
  const SongSetControls& songSet = songSet_->Controls();
  AssignItems(songSet.SongCopy_CmbBox, model(ItemList::SongCopy));
  AssignItems(songSet.SetCopy_CmbBox, model(ItemList::SetCopy));
  AssignItems(songSet.BpmSBpm_CmbBox, model(ItemList::SongTempo));
}

}  // namespace lz9
