// What Update Firmware reads: only a regular file, and nothing larger than the update can send.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "midi/MidiCommands.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

TEST(FirmwareFile, OnlyRegularFilesWithinTheLimitAreRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pipe = dir.filePath("fw.syx");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString large = dir.filePath("large.syx");
  {
    // One byte more than the most records the update holds; sparse, so nothing is written.
    QFile f(large);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(static_cast<qint64>(kFirmwareLast + 1) * kFirmwareRecordBytes + 1));
  }
  struct Case {
    const char* what;
    QString path;
    QString message;
  } cases[] = {{"a named pipe", pipe, "The firmware file cannot be read."},
               {"a device", "/dev/zero", "The firmware file cannot be read."},
               {"a directory", dir.path(), "The firmware file cannot be read."},
               {"too large", large, "Invalid Firmware File !!!"}};

  TestWindow t;
  t.midi.devices = {MidiDeviceInfo{"Out", false, true}};
  t.w = std::make_unique<MainWindow>(*t.m, t.dialogs, t.midi);
  QComboBox* out = Find<QComboBox>(*t.w, "ChooseMidiOut_PopMenu");
  ASSERT_NE(out, nullptr);
  out->setCurrentIndex(0);
  t.w->Midi().ChooseMidiOut_PopMenu_Change();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.dialogs.shown.clear();
    t.dialogs.openPaths = {c.path};
    Trigger(*t.w, "FileUpdate");
    EXPECT_EQ(t.dialogs.shown, QStringList{c.message});
    EXPECT_EQ(t.w->Midi().RunningFirmwareUpdate(), nullptr);
    EXPECT_TRUE(t.midi.opens.empty());
  }
}

}  // namespace
}  // namespace lz9
