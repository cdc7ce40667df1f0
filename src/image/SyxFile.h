// The ".syx" file type of the open and save dialogs, and the message shown for
// an image, file or transfer whose frames are refused.
#pragma once

namespace lz9 {

inline constexpr char kSyxFileType[] = "Syx File (*.syx)";  // dialog filter
inline constexpr char kSyxExtension[] = "syx";
inline constexpr char kInvalidDataText[] = "Invalid Data !!!";

}  // namespace lz9
