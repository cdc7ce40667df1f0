/*
 * Converts titles between the image's fixed 16 bytes and Qt text, with TitleByte applied in both
 * directions, and builds the lines that show them.
 */
#include "image/TitleText.h"

#include <QList>
#include <algorithm>

namespace lz9 {

QString TitleChars(const EditorState& m, long long row, int offset) {
  // The whole title must fit in the row: offset 112 is the last accepted, as 112 + 16 = 128.
  if (row < 0 || row >= kRows || offset < 0 || offset + kTitleLength > kRowBytes) return QString();
  QString text;
  text.reserve(kTitleLength);
  for (int k = 0; k < kTitleLength; ++k) {
    text.append(QChar(TitleByte(m.SysExBuffer[row][offset + k])));
  }
  return text;
}

std::array<uint8_t, kTitleLength> TitleBytes(const QString& text) {
  std::array<uint8_t, kTitleLength> out;
  out.fill(kTitleSpace);
  const QList<uint> chars = text.toUcs4();
  for (int i = 0; i < kTitleLength && i < chars.size(); ++i) out[i] = TitleByte(chars[i]);
  return out;
}

QString TitleCounter(const QString& text) {
  // Capped, so 20 typed characters show as "16 / 16".
  return QString::number(std::min<qsizetype>(text.toUcs4().size(), kTitleLength)) +
         QStringLiteral(" / 16 ");
}

QString SongEntryLine(int step, const QString& title) {
  return QStringLiteral(" PRST") + QString::number(step + 1) + QStringLiteral(" : ") + title;
}

}  // namespace lz9
