// Builds controls from control rows into a host. The pages connect to the built controls
// themselves.
#pragma once

#include <vector>

#include "ui/layout/ControlHost.h"
#include "ui/layout/ControlTable.h"

namespace lz9 {

// Creates the rows whose creation order lies in first..last, in order: create,
// register, fetch back by name, apply the design properties.
void CreateControlRange(ControlHost& host, const std::vector<ControlRow>& rows, int first,
                        int last);

// Sets the keyboard focus order within each parent from the rows' tab indexes.
void ApplyTabOrder(ControlHost& host, const std::vector<ControlRow>& rows);

// Where two one-line labels of one parent and page stand side by side with overlapping
// rectangles, condenses the left one's text so that it ends before the right one's begins.
// Both rectangles stay as the rows give them.
void SeparateNeighbourCaptions(ControlHost& host, const std::vector<ControlRow>& rows);

}  // namespace lz9
