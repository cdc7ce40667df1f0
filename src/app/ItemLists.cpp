/*
 * Supplies the texts of the selectors and hands them to the combo boxes of the main window.
 * ItemListTexts turns a list's identifier into its strings, and two parallel tables give each
 * utility setting its list and the name of its control. InitialComboBox makes one read-only model
 * per list on first use and assigns it to every box that shows that list. The controls and the
 * tables_ entries must therefore exist before it runs.
 */
#include "app/ItemLists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <map>

#include "app/MainWindow.h"
#include "image/Switches.h"

namespace lz9 {
namespace {

// Both ends are included: 0 to 127 gives 128 texts. A last below first gives an empty list.
QStringList Numbers(int first, int last, const QString& suffix = QString()) {
  QStringList out;
  for (int v = first; v <= last; ++v) out << QString::number(v) + suffix;
  return out;
}

// " SONG 0" + 7, " SONG " + 10: one-digit numbers get a "0" after the words.
QStringList Padded(const QString& words, int first, int last) {
  QStringList out;
  for (int v = first; v <= last; ++v) out << words + (v < 10 ? "0" : "") + QString::number(v);
  return out;
}

// Shared by every selector showing the same list; the user can choose an item
// but never edit one.
class ReadOnlyItems : public QStringListModel {
 public:
  // The parent owns the model, so it lives as long as the window and not just as long as one box.
  ReadOnlyItems(const QStringList& texts, QObject* parent) : QStringListModel(texts, parent) {}
  // Leaves out Qt::ItemIsEditable, which QStringListModel would otherwise report for a valid
  // index.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  // A change made through one box would show in all the others that share the model, so writing is
  // refused here.
  bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
  // QComboBox adds and clears its items through these row calls; refusing them keeps the shared
  // list at its fixed length.
  bool insertRows(int, int, const QModelIndex&) override { return false; }
  bool removeRows(int, int, const QModelIndex&) override { return false; }
};

}  // namespace

// The position of a text is what a box reports as its index, so order and starting number matter:
// row 0 is 1 in Channel, 0 in Value and 40 in PresetTempo.
QStringList ItemListTexts(ItemList list) {
  switch (list) {
    case ItemList::PstGlb:
      return {"PST", "GLB"};
    case ItemList::Channel:
      return Numbers(1, 16);
    case ItemList::Value:
      return Numbers(0, 127);
    case ItemList::ValueOff:
      return Numbers(0, 127) << "OFF";
    case ItemList::ProgramOff:
      return Numbers(1, 128) << "OFF";
    case ItemList::PedalBegin:
      // "OFF" is row 128 and "PDL" row 129, right after the numbers.
      return Numbers(0, 127) << "OFF"
                             << "PDL";
    case ItemList::PresetTempo:
      // 40 to 209 fills rows 0 to 169, which puts "OFF" at row 170.
      return Numbers(40, 209) << "OFF";
    case ItemList::MidiInChannel:
      return Numbers(1, 16) << "--";
    case ItemList::OutThru:
      return {"OUT", "THRU"};
    case ItemList::OpMode:
      // The two fixed modes come first, so "SET 01" is row 2 and "SET 40" row 41.
      return QStringList{"PRESET", "SONG"} + Padded("SET ", 1, 40);
    case ItemList::Clickless:
      return {"OFF", "I/O BF CHANGE", "ALWAYS ON"};
    case ItemList::MutePosition:
      return {"VOL.LOOP", "OUTPUT", "NO ASSIGN"};
    case ItemList::MaxBank:
      return Numbers(1, 60);
    case ItemList::OffOn:
      return {"OFF", "ON"};
    case ItemList::TempoSyncWith:
      return {"OFF", "MTC", "F3", "MTC+F3"};
    case ItemList::TempoSyncTime:
      return {"1 BAR", "2 BARS", "CONTINUE"};
    case ItemList::XpdlRate:
      return Numbers(1, 50, " ms");
    case ItemList::FuncSwitch:
      return {"LATCHED", "MOMENTARY", "REV LATCH"};
    case ItemList::MonoStereo:
      return {"MONO", "STEREO"};
    case ItemList::HoldIa2Mute:
      return {"MUTE", "IA2"};
    case ItemList::EnableDisable:
      return {"ENABLE", "DISABLE"};
    case ItemList::LoopOnMute: {
      // "NO ASSIGN" takes row 0, which makes the row equal to the loop number.
      QStringList out{"NO ASSIGN"};
      for (int l = 1; l <= 9; ++l) out << QString("LOOP%1").arg(l);
      return out;
    }
    case ItemList::GroupSelect: {
      QStringList out{"NO ASSIGN"};
      // Starts at 2, so the row is c - 1: "C1 TO C7" is row 6.
      for (int c = 2; c <= 7; ++c) out << QString("C1 TO C%1").arg(c);
      return out;
    }
    case ItemList::PresetCopy: {
      QStringList out;
      // Six presets to a bank: the row is (b - 1) * 6 + p - 1, so " BK02 PRST1" is row 6 and the
      // last preset row 359.
      for (int b = 1; b <= 60; ++b) {
        for (int p = 1; p <= 6; ++p) {
          out << QString(b < 10 ? " BK0" : " BK") + QString::number(b) + " PRST" +
                     QString::number(p);
        }
      }
      // Follows the 360 bank presets, at row 360.
      return out << " GLOB PRST";
    }
    case ItemList::SongCopy:
      return Padded(" SONG ", 1, 99);
    case ItemList::SetCopy:
      return Padded(" SET ", 1, 40);
    case ItemList::SongTempo:
      return Numbers(40, 209) << "PST"
                              << "GLB";
  }
  // Reached only by a value without a case above; the selector then gets an empty list.
  return {};
}

ItemList UtilityItemList(int setting) {
  // Indexed by the same setting number as kUtilityNames, so a change to the order or length of one
  // table must be made in the other: entry 3 pairs MaxBank with "UtilMaxBankNum_CmbBox".
  static constexpr ItemList kLists[19] = {
      ItemList::OpMode,        ItemList::Clickless,     ItemList::MutePosition,
      ItemList::MaxBank,       ItemList::OffOn,         ItemList::TempoSyncWith,
      ItemList::TempoSyncTime, ItemList::XpdlRate,      ItemList::FuncSwitch,
      ItemList::FuncSwitch,    ItemList::FuncSwitch,    ItemList::FuncSwitch,
      ItemList::MonoStereo,    ItemList::MonoStereo,    ItemList::OffOn,
      ItemList::HoldIa2Mute,   ItemList::EnableDisable, ItemList::LoopOnMute,
      ItemList::GroupSelect};
  return setting >= 0 && setting < 19 ? kLists[setting] : ItemList::OffOn;
}

const char* UtilitySelectorName(int setting) {
  static const char* const kUtilityNames[19] = {
      "UtilOpMode_CmbBox",        "UtilClickless_CmbBox",    "UtilMutePosition_CmbBox",
      "UtilMaxBankNum_CmbBox",    "UtilDupPcSend_CmbBox",    "UtilTempoSyncWith_CmbBox",
      "UtilTempoSyncTime_CmbBox", "UtilXpdlRate_CmbBox",     "UtilFs1_CmbBox",
      "UtilFs2_CmbBox",           "UtilFs3_CmbBox",          "UtilFs4_CmbBox",
      "UtilLp8Return_CmbBox",     "UtilLp9Return_CmbBox",    "UtilLp9SendSprit_CmbBox",
      "UtilHoldIa2Mute_CmbBox",   "UtilGlobalPreset_CmbBox", "UtilLpOnMute_CmbBox",
      "UtilGroupSelect_CmbBox"};
  // A number outside 0 to 18 gives an empty name and never a null pointer.
  return setting >= 0 && setting < 19 ? kUtilityNames[setting] : "";
}

namespace {

// Gives `box` the shared list: nothing selected, no text, no completer, and no
// handler raised.
void AssignItems(QComboBox* box, QAbstractItemModel* model) {
  if (!box) return;
  // Holds until the function returns, so the index changes below raise no signals from the box.
  const QSignalBlocker block(box);
  // Dropping the completer first spares it indexing every shared list; the
  // model change creates none, so none is left afterwards either.
  if (box->isEditable()) box->setCompleter(nullptr);
  box->setModel(model);
  box->setInsertPolicy(QComboBox::NoInsert);
  if (box->isEditable()) box->setCompleter(nullptr);
  // Has to come after setModel, which selects the first enabled item by itself.
  box->setCurrentIndex(-1);
  if (box->lineEdit()) box->lineEdit()->clear();
}

// A table shorter than expected gives null, which AssignItems skips, so the other selectors are
// still filled.
QComboBox* At(const std::vector<QComboBox*>& table, size_t k) {
  return k < table.size() ? table[k] : nullptr;
}

}  // namespace

void MainWindow::InitialComboBox() {
  std::map<ItemList, QAbstractItemModel*> models;
  // The map only finds a model again during this call; the models themselves belong to the window
  // and remain when it goes.
  auto model = [&](ItemList list) {
    auto it = models.find(list);
    if (it != models.end()) return it->second;
    // Declared as the base pointer because both returns of the lambda must have the same type.
    QAbstractItemModel* m = new ReadOnlyItems(ItemListTexts(list), this);
    models.emplace(list, m);
    return m;
  };
  auto byName = [&](const char* name, ItemList list) { AssignItems(ComboBox(name), model(list)); };

  byName("BpmPSel_CmbBox", ItemList::PstGlb);
  byName("XpdlPSel_CmbBox", ItemList::PstGlb);
  for (size_t k = 0; k < 8; ++k) {
    AssignItems(At(tables_.SelectPcCh_CmbBox, k), model(ItemList::Channel));
    AssignItems(At(tables_.SelectPcMsb_CmbBox, k), model(ItemList::ValueOff));
    AssignItems(At(tables_.SelectPcLsb_CmbBox, k), model(ItemList::ValueOff));
    AssignItems(At(tables_.SelectPcNum_CmbBox, k), model(ItemList::ProgramOff));
    AssignItems(At(tables_.SelectCcCh_CmbBox, k), model(ItemList::Channel));
    AssignItems(At(tables_.SelectCcNum_CmbBox, k), model(ItemList::ValueOff));
    AssignItems(At(tables_.SelectCcVal_CmbBox, k), model(ItemList::Value));
  }
  AssignItems(At(tables_.SelectXpdlP_CmbBox, 1), model(ItemList::Channel));
  AssignItems(At(tables_.SelectXpdlP_CmbBox, 2), model(ItemList::ValueOff));
  AssignItems(At(tables_.SelectXpdlP_CmbBox, 3), model(ItemList::Value));
  AssignItems(At(tables_.SelectXpdlP_CmbBox, 4), model(ItemList::Value));
  AssignItems(At(tables_.SelectXpdlP_CmbBox, 5), model(ItemList::PedalBegin));
  byName("BpmPBpm_CmbBox", ItemList::PresetTempo);

  // The pedal row has no "OFF" for its maximum and minimum.
  for (size_t g = 0; g < kGlobalSources; ++g) {
    AssignItems(At(tables_.SelectGCcCh_CmbBox, g), model(ItemList::Channel));
    AssignItems(At(tables_.SelectGCcNum_CmbBox, g), model(ItemList::ValueOff));
    // The row of kXpdlSource ends at 127; the other sources get the extra "OFF" at row 128.
    const ItemList values = g == kXpdlSource ? ItemList::Value : ItemList::ValueOff;
    AssignItems(At(tables_.SelectGCcVOn_CmbBox, g), model(values));
    AssignItems(At(tables_.SelectGCcVOff_CmbBox, g), model(values));
  }
  byName("MidiInCh_CmbBox", ItemList::MidiInChannel);
  byName("MidiOutThru_CmbBox", ItemList::OutThru);
  // Runs over the full length of both utility tables, taking name and list at the same index.
  for (int k = 0; k < 19; ++k) byName(UtilitySelectorName(k), UtilityItemList(k));

  byName("PresetCopy_CmbBox", ItemList::PresetCopy);
  byName("SongCopy_CmbBox", ItemList::SongCopy);
  byName("SetCopy_CmbBox", ItemList::SetCopy);
  byName("BpmSBpm_CmbBox", ItemList::SongTempo);
}

}  // namespace lz9
