#include "ui/layout/WindowFactory.h"

namespace lz9 {

void CreateControlRange(ControlHost&, const std::vector<ControlRow>&, int, int) {}
void ApplyTabOrder(ControlHost&, const std::vector<ControlRow>&) {}

}  // namespace lz9
