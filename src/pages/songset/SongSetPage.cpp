#include "pages/songset/SongSetPage.h"

#include "app/Window1.h"

namespace lz9 {

SongSetPage::SongSetPage(Window1& w) : w_(w) { (void)w_; }
void SongSetPage::DisplaySongSetLists() {}
void SongSetPage::DisplayPresetInSong() {}
void SongSetPage::DisplaySongInSet() {}

}  // namespace lz9
