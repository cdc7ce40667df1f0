#include "midi/PortMidiSystem.h"

namespace lz9 {

PortMidiSystem::PortMidiSystem() = default;
PortMidiSystem::~PortMidiSystem() = default;
int PortMidiSystem::CountDevices() { return 0; }
std::optional<MidiDeviceInfo> PortMidiSystem::GetDeviceInfo(int) { return std::nullopt; }
int PortMidiSystem::OpenOutput(int, int32_t, int32_t, std::unique_ptr<MidiStream>*) { return -1; }
int PortMidiSystem::OpenInput(int, int32_t, std::unique_ptr<MidiStream>*) { return -1; }

}  // namespace lz9
