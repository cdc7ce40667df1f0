/*
 * Drives New, Open and Save As through the window's menu items and checks what the user is asked,
 * what reaches the disk and what happens to the image. Each test puts the editor into a known
 * state, queues its answers and paths in the scripted dialogs, and only then triggers the item,
 * because the dialogs are used up while the command runs. Results are read from three places: the
 * messages in `shown`, the files in a temporary directory, and SysExBuffer beside its baseline
 * SysExBufferOld. OutBuffer is shared with the editor, so a stream needed later is copied out of
 * it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "image/DeviceImage.h"
#include "midi/MidiCommands.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

// These texts are compared as whole strings, so the blank at the start of the question counts.
const QString kQuestion = " Do you want to save?";
const QString kInvalid = "Invalid Data !!!";
const QString kCannotWrite = "The file could not be written.";
const QString kCannotRead = "The file could not be read.";
const QString kFilter = "Syx File (*.syx)";

// A preset title byte: a field the user edits, and valid in any image.
constexpr int kRow = 5;
// The tests compare this one byte to tell three images apart: 'Q' is an unsaved edit, 'Z' came
// from a written file, and anything else is the image from before either.
constexpr int kByte = 104;

// GoogleTest builds a new fixture for each test, so no edit, queued answer or file passes from one
// test to the next.
class FileCommands : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, which is why the bodies use these two
  // lookups without a null check.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_NE(Find<QListWidget>(*t.w, "List_Preset"), nullptr);
    ASSERT_NE(Find<QComboBox>(*t.w, "SongCopy_CmbBox"), nullptr);
  }

  QString Path(const char* name) const { return dir.filePath(name); }

  // A valid file: the default image with one title letter changed.
  QString WriteMarkedFile(const char* name, uint8_t mark) {
    // MakeOutputFile encodes the editor's own image, so the mark has to go into SysExBuffer for a
    // moment. Putting the copy back leaves the image unedited while OutBuffer keeps the marked
    // stream; without it, the "unchanged" cases would start with an edit.
    const ImageRows saved = t.m->SysExBuffer;
    t.m->SysExBuffer[kRow][kByte] = mark;
    MakeOutputFile(*t.m);
    t.m->SysExBuffer = saved;
    return WriteBytes(name,
                      QByteArray(reinterpret_cast<const char*>(t.m->OutBuffer.data()), kFileBytes));
  }

  // WriteOnly truncates an existing file. The bytes are flushed when f is destroyed on return, so
  // the caller can hand the path to a command at once.
  QString WriteBytes(const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return Path(name);
  }

  // A file that can't be opened reads as an empty array, the same as an empty file. Tests that
  // need the difference check existence or size as well.
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Changes the image but not the baseline, which is what makes the editor ask before it drops the
  // image.
  void Edit() { t.m->SysExBuffer[kRow][kByte] = 'Q'; }

  // Members are destroyed in reverse order, so the window goes before the directory is removed.
  QTemporaryDir dir;
  TestWindow t;
};

// What the save dialog returns: None is a null path, meaning cancelled; Good is a writable path;
// Failing is a path inside a directory that doesn't exist, so the write itself fails.
enum class SaveTo { None, Good, Failing };

// The fields up to `save` set up the case; those from `asks` on are the expected outcome. `runs`
// tells whether New or Open went ahead, and `writes` whether out.syx exists afterwards.
struct FlowCase {
  const char* what;
  bool edited;
  bool fromDevice;
  std::vector<Answer> answers;
  SaveTo save;
  bool asks;
  bool runs;
  bool writes;
  QString message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.what; }

// The command is stopped by Cancel and also by a Yes whose save didn't complete, since going on
// would lose the edits. The device cases are asked about although nothing was edited: SysExType 1
// alone is enough.
const FlowCase kFlows[] = {
    {"unchanged", false, false, {}, SaveTo::None, false, true, false, {}},
    {"edited, Yes, saved", true, false, {Answer::Yes}, SaveTo::Good, true, true, true, {}},
    {"edited, Yes, save cancelled",
     true,
     false,
     {Answer::Yes},
     SaveTo::None,
     true,
     false,
     false,
     {}},
    {"edited, Yes, save failed",
     true,
     false,
     {Answer::Yes},
     SaveTo::Failing,
     true,
     false,
     false,
     kCannotWrite},
    {"edited, No", true, false, {Answer::No}, SaveTo::None, true, true, false, {}},
    {"edited, Cancel", true, false, {Answer::Cancel}, SaveTo::None, true, false, false, {}},
    {"from the device, No", false, true, {Answer::No}, SaveTo::None, true, true, false, {}},
    {"from the device, Cancel",
     false,
     true,
     {Answer::Cancel},
     SaveTo::None,
     true,
     false,
     false,
     {}},
};

// Combine pairs each flow with both commands: 2 commands times 8 flows gives 16 tests. The bool is
// true for Open.
class NewOpenFlow : public FileCommands,
                    public ::testing::WithParamInterface<std::tuple<bool, FlowCase>> {};

TEST_P(NewOpenFlow, AsksSavesAndRunsAsAnswered) {
  const auto& [open, c] = GetParam();
  // Done before Edit, so the file differs from the edited image in the marked byte: 'Z' afterwards
  // can only have come from the file.
  const QString opened = open ? WriteMarkedFile("in.syx", 'Z') : QString();
  if (c.edited) Edit();
  if (c.fromDevice) t.m->SysExType = 1;
  // Selections other than 0 make the reset visible. SongCopy is also set directly, so the state
  // starts at 4 however the selector passes on its change.
  Find<QListWidget>(*t.w, "List_Preset")->setCurrentRow(3);
  Find<QComboBox>(*t.w, "SongCopy_CmbBox")->setCurrentIndex(4);
  t.m->SongCopy = 4;
  const ImageRows before = t.m->SysExBuffer;
  // The expected file content is taken now, because a command that runs replaces the image and
  // this stream could not be built again afterwards.
  MakeOutputFile(*t.m);
  const QByteArray stream(reinterpret_cast<const char*>(t.m->OutBuffer.data()), kFileBytes);
  for (Answer a : c.answers) t.dialogs.yesNoCancel.push_back(a);
  const QString saved = c.save == SaveTo::Good      ? Path("out.syx")
                        : c.save == SaveTo::Failing ? Path("missing/dir/out.syx")
                                                    : QString();
  // A path is queued in every case, also where no save is expected. If the editor saved after a
  // No, out.syx would still be missing, but a Yes shows which path was used.
  t.dialogs.savePaths.push_back(saved);
  if (open) t.dialogs.openPaths.push_back(opened);

  Trigger(*t.w, open ? "FileOpen" : "FileNew");

  // The order matters: the question comes first, and a failed save reports after it.
  QStringList expected;
  if (c.asks) expected << kQuestion;
  if (!c.message.isEmpty()) expected << c.message;
  EXPECT_EQ(t.dialogs.shown, expected);
  EXPECT_EQ(QFile::exists(Path("out.syx")), c.writes);
  if (c.writes) {
    EXPECT_EQ(Read(Path("out.syx")), stream);
  }
  // A command that ran leaves image and baseline equal, so the next New or Open has nothing to ask
  // about, and it sets type and selections back to 0. A stopped one must leave all of that as it
  // was.
  if (c.runs) {
    if (open) {
      EXPECT_EQ(t.m->SysExBuffer[kRow][kByte], 'Z');
    } else {
      EXPECT_NE(t.m->SysExBuffer[kRow][kByte], 'Q');
    }
    EXPECT_TRUE(t.m->SysExBuffer == t.m->SysExBufferOld);
    EXPECT_EQ(t.m->SysExType, 0);
    EXPECT_EQ(Find<QListWidget>(*t.w, "List_Preset")->currentRow(), 0);
    EXPECT_EQ(Find<QComboBox>(*t.w, "SongCopy_CmbBox")->currentIndex(), 0);
    EXPECT_EQ(t.m->SongCopy, 0);
  } else {
    EXPECT_TRUE(t.m->SysExBuffer == before);
    EXPECT_EQ(t.m->SysExType, c.fromDevice ? 1 : 0);
    EXPECT_EQ(Find<QListWidget>(*t.w, "List_Preset")->currentRow(), 3);
    EXPECT_EQ(t.m->SongCopy, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(All, NewOpenFlow,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kFlows)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "edited,
                           // Yes, saved" becomes Open_edited__Yes__saved. The cast is needed
                           // because isalnum is undefined for negative char values.
                           std::string n = std::string(std::get<0>(info.param) ? "Open_" : "New_") +
                                           std::get<1>(info.param).what;
                           for (char& ch : n) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

// Save As doesn't move the baseline, so the edit still counts as unsaved after it. The question
// depends on comparing the two images, not on a flag: putting the old byte back is enough to
// silence it.
TEST_F(FileCommands, QuestionReturnsAfterSaveAndVanishesWhenEditUndone) {
  Edit();
  t.dialogs.savePaths.push_back(Path("out.syx"));
  Trigger(*t.w, "FileSaveAs");
  Trigger(*t.w, "FileNew");  // Cancel (no scripted answer)
  EXPECT_EQ(t.dialogs.shown, QStringList{kQuestion});
  t.m->SysExBuffer[kRow][kByte] = t.m->SysExBufferOld[kRow][kByte];
  t.dialogs.shown.clear();
  Trigger(*t.w, "FileNew");
  EXPECT_TRUE(t.dialogs.shown.isEmpty());
}

// An empty message means that the refusal is silent, as for the missing file.
struct BadFile {
  const char* what;
  int length;       // -1: no file at that path; -2: a directory; -3: a named pipe; -4: /dev/zero;
                    // -5: a 200 MB file
  bool breakFrame;  // a right-length file whose first frame does not start with F0
  QString message;
};

const BadFile kBadFiles[] = {
    {"one byte short", kFileBytes - 1, false, kInvalid},
    {"one byte long", kFileBytes + 1, false, kInvalid},
    {"empty", 0, false, kInvalid},
    {"refused frames", kFileBytes, true, kInvalid},
    {"missing file", -1, false, {}},
    {"a directory", -2, false, kCannotRead},
    // Neither may block the program or be read without end.
    {"a named pipe", -3, false, kCannotRead},
    {"a device", -4, false, kCannotRead},
    {"a 200 MB file", -5, false, kInvalid},
};

// One window serves all cases, so a case that changed the image or baseline would also disturb
// those after it.
TEST_F(FileCommands, OpenRefusesBadFilesAndChangesNothing) {
  for (const BadFile& c : kBadFiles) {
    SCOPED_TRACE(c.what);
    t.dialogs.shown.clear();
    QString path = Path(c.what);
    if (c.length == -2) {
      ASSERT_TRUE(QDir(dir.path()).mkpath(c.what));
    } else if (c.length == -3) {
      // Nothing opens the other end of the pipe, so a plain blocking open for reading would hang
      // here.
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (c.length == -4) {
      path = QStringLiteral("/dev/zero");
    } else if (c.length == -5) {
      QFile f(path);  // sparse: no 200 MB written
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(200LL * 1024 * 1024));
    } else if (c.length >= 0) {
      WriteMarkedFile("valid.syx", 'Z');
      // Starting from a valid stream leaves one defect per case. The long file gains one zero
      // byte, and the broken frame keeps the right length, so only a look at the content can
      // refuse it.
      QByteArray bytes = Read(Path("valid.syx"));
      bytes.resize(c.length, '\x00');
      if (c.breakFrame) bytes[0] = 0x00;
      WriteBytes(c.what, bytes);
    }
    // The edit makes the question certain in every pass, and the No lets Open get as far as the
    // file.
    Edit();
    t.m->SysExType = 0;
    Find<QComboBox>(*t.w, "SongCopy_CmbBox")->setCurrentIndex(4);
    t.m->SongCopy = 4;
    const ImageRows image = t.m->SysExBuffer;
    const ImageRows baseline = t.m->SysExBufferOld;
    t.dialogs.yesNoCancel.push_back(Answer::No);
    t.dialogs.openPaths.push_back(path);
    Trigger(*t.w, "FileOpen");
    QStringList expected{kQuestion};
    if (!c.message.isEmpty()) expected << c.message;
    EXPECT_EQ(t.dialogs.shown, expected);
    // Both images are compared, since a file that was half accepted could show in either one.
    EXPECT_TRUE(t.m->SysExBuffer == image);
    EXPECT_TRUE(t.m->SysExBufferOld == baseline);
    EXPECT_EQ(t.m->SongCopy, 4);
    EXPECT_EQ(Find<QComboBox>(*t.w, "SongCopy_CmbBox")->currentIndex(), 4);
  }
}

// No open path is queued, which the fake treats as a cancelled dialog. The recorded filter proves
// that the dialog was reached.
TEST_F(FileCommands, CancelledOpenDialogChangesNothing) {
  Edit();
  const ImageRows image = t.m->SysExBuffer;
  t.dialogs.yesNoCancel.push_back(Answer::No);
  Trigger(*t.w, "FileOpen");
  EXPECT_EQ(t.dialogs.shown, QStringList{kQuestion});
  EXPECT_EQ(t.dialogs.filters, QStringList{kFilter});
  EXPECT_TRUE(t.m->SysExBuffer == image);
}

TEST_F(FileCommands, SaveAsWritesTheWholeStreamAndChangesNoState) {
  WriteBytes("out.syx", QByteArray(kFileBytes * 2, 'x'));  // a longer file is replaced
  Edit();
  t.m->SysExType = 1;
  const ImageRows baseline = t.m->SysExBufferOld;
  t.dialogs.savePaths.push_back(Path("out.syx"));
  Trigger(*t.w, "FileSaveAs");
  const QByteArray written = Read(Path("out.syx"));
  // The size is checked first: leftovers of the longer file would show here, and so would a
  // missing file, which reads as empty.
  ASSERT_EQ(written.size(), kFileBytes);
  EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(t.m->OutBuffer.data()), kFileBytes));
  EXPECT_EQ(t.dialogs.filters, QStringList{kFilter});
  EXPECT_TRUE(t.m->SysExBufferOld == baseline);
  EXPECT_EQ(t.m->SysExType, 1);
  EXPECT_TRUE(t.dialogs.shown.isEmpty());

  // Opened and saved again at once: the same bytes.
  t.dialogs.yesNoCancel.push_back(Answer::No);
  // The No above is needed because the save left both the edit and SysExType in place, so Open
  // still asks.
  t.dialogs.openPaths.push_back(Path("out.syx"));
  Trigger(*t.w, "FileOpen");
  t.dialogs.savePaths.push_back(Path("again.syx"));
  Trigger(*t.w, "FileSaveAs");
  EXPECT_EQ(Read(Path("again.syx")), written);
}

// A cancelled save is silent, while a path that can't be written gives exactly one message. The
// directory of that path isn't created either.
TEST_F(FileCommands, FailedOrCancelledSaveLeavesNoFile) {
  t.dialogs.savePaths.push_back(QString());
  Trigger(*t.w, "FileSaveAs");
  EXPECT_TRUE(t.dialogs.shown.isEmpty());
  t.dialogs.savePaths.push_back(Path("missing/out.syx"));
  Trigger(*t.w, "FileSaveAs");
  EXPECT_EQ(t.dialogs.shown, QStringList{kCannotWrite});
  EXPECT_FALSE(QFile::exists(Path("missing/out.syx")));
}

// A load fills the buffers that File Open reads into, and commits its own image
// at the end: New and Open wait for it instead of asking or loading.
TEST(FileCommandsDuringLoad, NewAndOpenDoNothingWhileALoadRuns) {
  // State, dialogs and MIDI system are passed by reference and declared before the window, so they
  // outlive it.
  auto m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  midi.devices = {MidiDeviceInfo{"Both", true, true}};
  midi.answerRequests = false;  // a silent device: the load keeps running
  MainWindow w(*m, dialogs, midi);
  for (const char* popup : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
    ASSERT_NE(Find<QComboBox>(w, popup), nullptr);
    Find<QComboBox>(w, popup)->setCurrentIndex(0);
  }
  // Both devices have to be chosen before DataLoad, so the change handlers are called directly.
  w.Midi().ChooseMidiIn_PopMenu_Change();
  w.Midi().ChooseMidiOut_PopMenu_Change();
  dialogs.yesNo = {true};
  Trigger(w, "DataLoad");
  // If no load were running, the checks below would prove nothing.
  ASSERT_TRUE(w.Midi().LoadRunning());

  m->SysExBuffer[kRow][kByte] = 'Q';
  const ImageRows image = m->SysExBuffer;
  dialogs.shown.clear();
  dialogs.filters.clear();
  for (const char* item : {"FileNew", "FileOpen"}) {
    SCOPED_TRACE(item);
    // The queued No would let a command that wrongly asks carry on, so the fault would show in the
    // image or in the filters as well as in the messages.
    dialogs.yesNoCancel.push_back(Answer::No);
    Trigger(w, item);
  }
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_TRUE(dialogs.filters.isEmpty());
  EXPECT_TRUE(m->SysExBuffer == image);
  EXPECT_TRUE(w.Midi().LoadRunning());
}

}  // namespace
}  // namespace lz9
