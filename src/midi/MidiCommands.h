#pragma once

namespace lz9 {

class Window1;

// The MIDI port popups and the three transfers: dump, load, firmware update.
class MidiCommands {
 public:
  explicit MidiCommands(Window1& w);
  ~MidiCommands();
  // Menu actions; each returns true when it ran to its end.
  bool _DataDump_Action();
  bool _DataLoad_Action();
  bool _FileUpdate_Action();
  // True while a load from the device is running (File New and Open wait for it).
  bool LoadRunning() const;
  // True while any transfer window is open.
  bool TransferRunning() const;
  // Brings the open transfer window to the front.
  void RaiseTransferWindow();
  // Ends any transfer and closes its streams (the program is quitting).
  void CloseAll();

 private:
  Window1& w_;
};

}  // namespace lz9
