#include "midi/MidiCommands.h"

#include "app/Window1.h"

namespace lz9 {

MidiCommands::MidiCommands(Window1& w) : w_(w) { (void)w_; }
MidiCommands::~MidiCommands() = default;
bool MidiCommands::_DataDump_Action() { return true; }
bool MidiCommands::_DataLoad_Action() { return true; }
bool MidiCommands::_FileUpdate_Action() { return true; }
bool MidiCommands::LoadRunning() const { return false; }
bool MidiCommands::TransferRunning() const { return false; }
void MidiCommands::RaiseTransferWindow() {}
void MidiCommands::CloseAll() {}

}  // namespace lz9
