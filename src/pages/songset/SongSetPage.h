#pragma once

namespace lz9 {

class Window1;

// The "SONG / SET" page: songs, their steps and titles, set lists, copies.
class SongSetPage {
 public:
  explicit SongSetPage(Window1& w);
  // Full redisplay steps, in this order.
  void DisplaySongSetLists();  // song and set lists; first song and set list selected
  void DisplayPresetInSong();  // the steps of the selected song
  void DisplaySongInSet();     // the songs of the selected set list

 private:
  Window1& w_;
};

}  // namespace lz9
