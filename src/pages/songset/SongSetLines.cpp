#include "pages/songset/SongSetLines.h"

namespace lz9 {

QString TitleChars(const Module1& m, long long row, int offset) {
  if (row < 0 || row >= kRows || offset < 0 || offset + 16 > kRowBytes) return QString();
  QString text;
  text.reserve(16);
  for (int k = 0; k < 16; ++k) {
    const uint8_t b = m.SysExBuffer[row][offset + k];
    text.append(b >= 32 && b <= 125 ? QChar(b) : QChar(' '));
  }
  return text;
}

QString SongEntryLine(const Module1& m, int step) {
  if (step < 0 || step > 5) return QString();
  const long long row = m.PresetInSong[step];
  const QString title = (row >= 0 && row <= 359) ? TitleChars(m, row, 104) : QString();
  return QStringLiteral(" PRST") + QString::number(step + 1) + QStringLiteral(" : ") + title;
}

}  // namespace lz9
