/*
 * Builds the texts of a selector's list on demand: one switch maps each kind of list to a new
 * QStringList, and two small helpers produce the runs of numbers. Nothing is cached or shared
 * between calls. A choice is known by its position in the returned list, so a word added behind a
 * run of numbers takes the index after the last number, and inserting a text anywhere shifts the
 * meaning of those behind it.
 */
#include "image/ItemLists.h"

namespace lz9 {
namespace {

// Both ends are included and the text of v sits at index v - first; a first above last gives an
// empty list.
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

}  // namespace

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
      return Numbers(0, 127) << "OFF"
                             << "PDL";
    case ItemList::PresetTempo:
      // Index i stands for tempo 40 + i: 120 is at index 80, 209 at 169 and "OFF" at 170.
      return Numbers(40, 209) << "OFF";
    case ItemList::MidiInChannel:
      return Numbers(1, 16) << "--";
    case ItemList::OutThru:
      return {"OUT", "THRU"};
    case ItemList::OpMode:
      // Two words come first, so set n is at index n + 1: "SET 01" at 2, "SET 40" at 41.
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
      // With this text at index 0, index l means loop l.
      QStringList out{"NO ASSIGN"};
      for (int l = 1; l <= 9; ++l) out << QString("LOOP%1").arg(l);
      return out;
    }
    case ItemList::GroupSelect: {
      QStringList out{"NO ASSIGN"};
      for (int c = 2; c <= 7; ++c) out << QString("C1 TO C%1").arg(c);
      return out;
    }
    case ItemList::PresetCopy: {
      QStringList out;
      for (int b = 1; b <= 60; ++b) {
        for (int p = 1; p <= 6; ++p) {
          // Preset p of bank b lands at index 6 * (b - 1) + p - 1, so bank 2 preset 3 is at 8. The
          // 360 entries fill 0..359, which puts the global preset at 360, equal to its image row.
          out << QString(b < 10 ? " BK0" : " BK") + QString::number(b) + " PRST" +
                     QString::number(p);
        }
      }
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
  // Every enumerator returns above; only a value cast from outside the enumeration gets here, and
  // it yields an empty list.
  return {};
}

}  // namespace lz9
