// The whole-image operations: the default image, the SysEx frame stream and
// the validation and commit of a loaded image. Plain code over EditorState.
#pragma once

#include <cstdint>

#include "image/EditorState.h"

namespace lz9 {

// Sets m.BitTestReturn to 1 when bit `bit` (0..7) of `value` is set, else 0.
void BitTest(EditorState& m, int64_t value, int64_t bit);

// Builds the default image as 512 frames in m.FileBufferTest; nothing else changes.
void InitialLoad(EditorState& m);

// Rebuilds m.OutBuffer (70656 bytes) from the image.
void MakeOutputFile(EditorState& m);

// Validates m.InBuffer[0..70655] as 512 frames: cleans the titles, unpacks the
// frames into m.FileBufferTest and sets m.ErrorCheck to 0 (valid) or 1.
void CheckInput(EditorState& m);

// Commits m.FileBufferTest as the last frames, the image and the baseline.
void ArrangeData(EditorState& m);

// The unsaved-change test: sets m.ChangeCheck to 1 when the image differs from
// the baseline in any byte, else 0.
void SysExChange(EditorState& m);

// True when every byte of the image is 0..127. A frame carries its row bytes
// unescaped, so a byte of 128 or more (an F7 above all) would break the frame
// on the wire: the dump must refuse such an image.
bool ImageIsSendable(const EditorState& m);

}  // namespace lz9
