#pragma once

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QRect;
class QString;

namespace lz9 {

class EditorHost;

// The page's controls, resolved once from the built window.
struct SongSetControls {
  // Songs: the song list, the steps of the selected song, the presets a step may take.
  QListWidget* List_Song = nullptr;
  QListWidget* List_PresetInSong = nullptr;
  QListWidget* List_AvPreset = nullptr;
  QLineEdit* TxtSongTitle = nullptr;
  QLabel* SongTitleNumber = nullptr;  // the title's character counter
  QComboBox* BpmSBpm_CmbBox = nullptr;
  QComboBox* SongCopy_CmbBox = nullptr;
  QPushButton* SongCopy_Btn = nullptr;
  // Set lists: the set lists, the songs of the selected one, the songs a position may take.
  QListWidget* List_Set = nullptr;
  QListWidget* List_SongInSet = nullptr;
  QListWidget* List_AvSong = nullptr;
  QComboBox* SetCopy_CmbBox = nullptr;
  QPushButton* SetCopy_Btn = nullptr;
};

// The "SONG / SET" page: songs, their steps and titles, set lists, copies.
class SongSetPage {
 public:
  explicit SongSetPage(EditorHost& w);
  const SongSetControls& Controls() const { return c_; }

  // Full redisplay steps, in this order.
  void DisplaySongSetLists();  // song and set lists; first song and set list selected
  void DisplayPresetInSong();  // the steps of the selected song
  void DisplaySongInSet();     // the songs of the selected set list
  // The title of song `song` in the title field, with its counter.
  void DisplaySongTitle(long long song);

  // The user's actions on the page's controls.
  void List_Song_Change();
  void List_PresetInSong_Change();
  void List_AvPreset_DoubleClick();
  void TxtSongTitle_KeyUp();
  void BpmSBpm_CmbBox_TextChanged();
  void List_Set_Change();
  void List_SongInSet_Change();
  void List_AvSong_DoubleClick();
  void SongCopy_CmbBox_TextChanged();
  void SetCopy_CmbBox_TextChanged();
  void SongCopy_Btn_Action();
  void SetCopy_Btn_Action();
  // The cell background of each of the six lists, before its item is drawn on top.
  static void List_CellBackgroundPaint(QPainter* g, int row, int column, const QRect& cell);

 private:
  void Connect();
  // Rewrites the lines of song `song` in both song lists and in the shown set
  // list with `title` in place of its stored title.
  void RelabelSong(long long song, const QString& title);
  // The copy target chosen in `selector`: its item index after the text check.
  static void ChooseCopyTarget(QComboBox* selector, int64_t& target);
  // The selected row of `list` (of `rows`) as a copy's source once the user confirms the copy
  // onto `target`; -1 when there is no source or target, or the user declines.
  int ConfirmedCopySource(QListWidget* list, int rows, long long target);

  EditorHost& w_;
  SongSetControls c_;
};

}  // namespace lz9
