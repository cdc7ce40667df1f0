#pragma once

#include <cstdint>

class QString;

namespace lz9 {

class EditorHost;

// The "SONG / SET" page: songs, their steps and titles, set lists, copies.
class SongSetPage {
 public:
  explicit SongSetPage(EditorHost& w);
  // Full redisplay steps, in this order.
  void DisplaySongSetLists();  // song and set lists; first song and set list selected
  void DisplayPresetInSong();  // the steps of the selected song
  void DisplaySongInSet();     // the songs of the selected set list
  // The title of song `song` in the title field, with its counter.
  void DisplaySongTitle(long long song);

  // Event operations (also reached through the window's named handlers).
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

 private:
  // Rewrites the lines of song `song` in both song lists and in the shown set
  // list with `title` in place of its stored title.
  void RelabelSong(long long song, const QString& title);
  // The copy target chosen in selector `box`: its item index after the text check.
  void ChooseCopyTarget(const char* box, int64_t& target);
  // The selected row of `list` (of `rows`) as a copy's source once the user confirms the copy
  // onto `target`; -1 when there is no source or target, or the user declines.
  int ConfirmedCopySource(const char* list, int rows, long long target);

  EditorHost& w_;
};

}  // namespace lz9
