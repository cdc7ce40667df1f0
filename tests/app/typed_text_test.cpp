// Text typed into a selector without Return is what every command sees: each command is
// triggered directly, as a shortcut does, with the focus still in the box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "image/SysExFrame.h"
#include "midi/MidiCommands.h"
#include "midi/TransferWindows.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

const QString kQuestion = " Do you want to save?";
constexpr int kMidiInChByte = 120;  // row 510
constexpr int kBpmByte = 46;        // preset rows; 47 holds the tempo's low part

class TypedText : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    t.midi.devices = {MidiDeviceInfo{"Both", true, true}};
    t.w = std::make_unique<MainWindow>(*t.m, t.dialogs, t.midi);
    t.w->show();
    t.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
  }

  // Shows the box's page, puts the focus in it and types `text` over its contents, no Return.
  void TypeInto(const char* name, const char* page, const char* text) {
    QComboBox* box = Find<QComboBox>(*t.w, name);
    ASSERT_NE(box, nullptr) << name;
    QTabWidget* tabs = Find<QTabWidget>(*t.w, "TabPanel1");
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabText(i) == QLatin1String(page)) tabs->setCurrentIndex(i);
    }
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->lineEdit()->hasFocus()) << name;
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QString::fromLatin1(text));
    ASSERT_EQ(box->currentText(), QString::fromLatin1(text));
  }

  void Trigger(const char* item) {
    QAction* action = MenuItem(*t.w, item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }

  void ChoosePorts() {
    for (const char* popup : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
      ChoosePopupRow(Find<QComboBox>(*t.w, popup), 0);
    }
  }

  QTemporaryDir dir;
  TestWindow t;
};

TEST_F(TypedText, SaveAsWritesTheTypedValue) {
  TypeInto("MidiInCh_CmbBox", "GLOBAL SETTING", "7");
  const QString path = dir.filePath("typed.syx");
  t.dialogs.savePaths = {path};
  Trigger("FileSaveAs");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(bytes.size(), kFileBytes);
  EXPECT_EQ(static_cast<uint8_t>(bytes[kGlobalRow * kFrameBytes + kFrameData + kMidiInChByte]), 6);
  EXPECT_EQ(t.m->SysExBuffer[kGlobalRow][kMidiInChByte], 6);
}

// New, Open and closing the window each count the typed value as an edit to ask about.
TEST_F(TypedText, CommandsThatDropTheImageAskAboutTheTypedValue) {
  struct Case {
    const char* what;
    std::function<void(TypedText&)> run;
  };
  const Case cases[] = {
      {"File New", [](TypedText& f) { f.Trigger("FileNew"); }},
      {"File Open", [](TypedText& f) { f.Trigger("FileOpen"); }},
      {"E&xit", [](TypedText& f) { f.Trigger("FileQuit"); }},
      {"closing the window", [](TypedText& f) { f.t.w->close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.dialogs.shown.clear();
    // The value typed last time was taken in; type a different one each time.
    const char* value = t.m->SysExBuffer[kGlobalRow][kMidiInChByte] == 6 ? "9" : "7";
    TypeInto("MidiInCh_CmbBox", "GLOBAL SETTING", value);
    c.run(*this);  // the question is cancelled: the window stays, the image too
    ASSERT_EQ(t.dialogs.shown, QStringList{kQuestion});
    EXPECT_TRUE(t.w->isVisible());
    EXPECT_EQ(t.m->SysExBuffer[kGlobalRow][kMidiInChByte], value[0] - '1');
  }
}

TEST_F(TypedText, DumpSendsTheTypedTempo) {
  ChoosePorts();
  TypeInto("BpmPBpm_CmbBox", "PRESET SETTING", "140");
  t.dialogs.yesNo = {true};
  Trigger("DataDump");
  DumpWindow* dump = t.w->Midi().RunningDump();
  ASSERT_NE(dump, nullptr);
  dump->StartTimer_Action();
  dump->TransferTimer_Action();
  ASSERT_FALSE(t.midi.sent.empty());
  const std::vector<uint8_t>& frame = t.midi.sent[0].bytes;
  ASSERT_EQ(frame.size(), static_cast<size_t>(kFrameBytes));
  EXPECT_EQ(frame[kFrameRowLow], 0);
  EXPECT_EQ(frame[kFrameData + kBpmByte], 3);
  EXPECT_EQ(frame[kFrameData + kBpmByte + 1], 12);
  dump->Abort();
}

// A copy clicked without the focus leaving the box (a shortcut, an accessibility tool) copies
// the record as the screen shows it.
TEST_F(TypedText, PresetCopyCopiesTheTypedTempo) {
  EnterSelectorText(*t.w, "PresetCopy_CmbBox",
                    Find<QComboBox>(*t.w, "PresetCopy_CmbBox")->itemText(2));
  const int64_t target = t.m->PresetCopy;
  ASSERT_GT(target, 0);
  TypeInto("BpmPBpm_CmbBox", "PRESET SETTING", "140");
  t.dialogs.yesNo = {true};
  Find<QPushButton>(*t.w, "PresetCopy_Btn")->click();
  EXPECT_EQ(t.m->SysExBuffer[0][kBpmByte], 3);
  EXPECT_EQ(t.m->SysExBuffer[target][kBpmByte], 3);
  EXPECT_EQ(t.m->SysExBuffer[target][kBpmByte + 1], 12);
}

}  // namespace
}  // namespace lz9
