/*
 * Checks the menu bar, the commands behind its items, the exit question and the Info window.
 * Expected menus and exit flows are tables; the tests walk the real actions by position and by
 * name, then trigger them and look at the dialogs, the window and the lock on the pages. That lock
 * is shared: Info and a transfer each hold it under a key of their own, and TabPanel1 is enabled
 * again only when neither holds it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/InfoWindow.h"
#include "app/MainMenuBar.h"
#include "support/TestWindow.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

// Separators have names too, so they are listed like items and the positions of a menu's actions
// match the table one to one.
struct MenuCase {
  const char* menu;
  const char* text;
  std::vector<std::pair<const char*, const char*>> items;  // name, text ("-": separator)
};

// Texts are compared as stored, so the & in "E&xit", which marks the underlined letter, is part of
// the expected text.
const MenuCase kMenus[] = {
    {"FileMenu",
     "File",
     {{"FileNew", "New"},
      {"FileOpen", "Open"},
      {"UntitledSeparator0", "-"},
      {"FileSaveAs", "Save As"},
      {"UntitledSeparator1", "-"},
      {"FileUpdate", "Update Firmware"},
      {"UntitledSeparator2", "-"},
      {"FileQuit", "E&xit"}}},
    {"DataMenu",
     "Dump/Load",
     {{"DataDump", "DUMP (To LZ-9)"},
      {"UntitledSeparator", "-"},
      {"DataLoad", "LOAD (From LZ-9)"}}},
    {"HelpMenu", "Help", {{"HelpInfo", "Info"}}},
};

TEST(Menus, TreeTextsAndNoShortcuts) {
  TestWindow t;
  MainMenuBar* bar = t.w->MenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(t.w->menuBar(), bar);
  const QList<QAction*> menus = bar->actions();
  // Must hold before the loop, which uses the same index for the actions and for kMenus.
  ASSERT_EQ(menus.size(), 3);
  for (int i = 0; i < 3; ++i) {
    const MenuCase& c = kMenus[i];
    SCOPED_TRACE(c.menu);
    EXPECT_EQ(menus[i]->objectName(), c.menu);
    EXPECT_EQ(menus[i]->text(), c.text);
    ASSERT_NE(menus[i]->menu(), nullptr);
    const QList<QAction*> items = menus[i]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(c.items.size()));
    for (size_t k = 0; k < c.items.size(); ++k) {
      const auto& [name, text] = c.items[k];
      EXPECT_EQ(items[k]->objectName(), name);
      // Commands are triggered by name, so looking a name up from the bar must lead to the very
      // action at this position. Two actions with one name would fail here for one of them.
      EXPECT_EQ(bar->findChild<QAction*>(name), items[k]);
      if (QString(text) == "-") {
        EXPECT_TRUE(items[k]->isSeparator()) << name;
      } else {
        EXPECT_EQ(items[k]->text(), text);
        EXPECT_TRUE(items[k]->shortcut().isEmpty()) << name;
        EXPECT_TRUE(items[k]->isEnabled()) << name;
        EXPECT_FALSE(items[k]->isCheckable()) << name;
      }
    }
  }
}

// Each item runs its own command, and a command that fails ends only itself: the window
// goes on and the next command runs.
TEST(Menus, EachItemRunsItsCommandAndAFailureEndsOnlyIt) {
  class ThrowingDialogs : public FakeDialogs {
   public:
    // Calls the base first so that the filter is recorded: filters.size() of 1 then proves that
    // the command got as far as the dialog before it threw.
    std::optional<QString> OpenFile(const QString& filter) override {
      FakeDialogs::OpenFile(filter);
      throw std::runtime_error("no file dialog");
    }
  };
  auto m = std::make_unique<EditorState>();
  ThrowingDialogs dialogs;
  FakeMidiSystem midi;
  MainWindow w(*m, dialogs, midi);
  // The exception has to be caught inside the command, because Qt doesn't support exceptions that
  // pass through its signal delivery.
  EXPECT_NO_THROW(Trigger(w, "FileOpen"));
  EXPECT_EQ(dialogs.filters.size(), 1);
  EXPECT_NO_THROW(Trigger(w, "FileUpdate"));  // no output chosen: a message, no dialog
  EXPECT_EQ(dialogs.shown, QStringList{"Select a MIDI OUT device !!!"});
  Trigger(w, "HelpInfo");
  EXPECT_NE(w.OpenInfo(), nullptr);
}

struct QuitCase {
  const char* what;
  bool edited;
  std::vector<Answer> answers;
  bool saveGood;
  bool asks;
  bool quits;
};

// The same rule as for New and Open: only a No, a completed save or an unchanged image lets the
// program end.
const QuitCase kQuits[] = {
    {"unchanged", false, {}, false, false, true},
    {"edited, No", true, {Answer::No}, false, true, true},
    {"edited, Cancel", true, {Answer::Cancel}, false, true, false},
    {"edited, Yes, saved", true, {Answer::Yes}, true, true, true},
    {"edited, Yes, save cancelled", true, {Answer::Yes}, false, true, false},
};

TEST(Menus, ExitAsksBeforeLosingEdits) {
  // A successful exit closes the only visible window, which by default would tell the application
  // to quit while tests are still running.
  QApplication::setQuitOnLastWindowClosed(false);
  for (const QuitCase& c : kQuits) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    TestWindow t;
    t.w->show();
    // Created before the trigger, as a spy counts only the signals sent after it exists.
    QSignalSpy quit(t.w.get(), &MainWindow::quitAccepted);
    // Flipping a bit always gives a different byte, whatever the image held, so the edit can't
    // happen to equal the baseline.
    if (c.edited) t.m->SysExBuffer[7][104] ^= 1;
    for (Answer a : c.answers) t.dialogs.yesNoCancel.push_back(a);
    t.dialogs.savePaths.push_back(c.saveGood ? dir.filePath("out.syx") : QString());
    MenuItem(*t.w, "FileQuit")->trigger();
    EXPECT_EQ(t.dialogs.shown, c.asks ? QStringList{" Do you want to save?"} : QStringList{});
    EXPECT_EQ(quit.count(), c.quits ? 1 : 0);
    EXPECT_EQ(t.w->isVisible(), !c.quits);
    EXPECT_EQ(QFile::exists(dir.filePath("out.syx")), c.saveGood);
  }
}

// The second HelpInfo must find the open window and not add another. While it is open only the
// pages are disabled; the menu items stay usable.
TEST(Info, OneWindowWhilePagesAreLocked) {
  TestWindow t;
  QTabWidget* tabs = Find<QTabWidget>(*t.w, "TabPanel1");
  ASSERT_NE(tabs, nullptr);
  Trigger(*t.w, "HelpInfo");
  Trigger(*t.w, "HelpInfo");
  EXPECT_EQ(t.w->findChildren<InfoWindow*>().size(), 1);
  InfoWindow* info = t.w->OpenInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isVisible());
  EXPECT_FALSE(tabs->isEnabled());
  EXPECT_TRUE(MenuItem(*t.w, "FileNew")->isEnabled());
  EXPECT_EQ(info->windowTitle(), "INFO");
  EXPECT_EQ(info->size(), QSize(400, 180));
  EXPECT_EQ(info->TitleLabel()->text(), "ZOV LZ-9 EDITOR");
  EXPECT_EQ(info->VersionLabel()->text(), "Version : V1.40");
  EXPECT_EQ(info->UseLabel()->text(), "Personal Use Only");
  EXPECT_FALSE(info->AboutLabel()->text().isEmpty());
  EXPECT_EQ(info->Canvas1()->pictureName(), "Lz9Logo");
  EXPECT_EQ(info->Canvas1()->geometry(), QRect(58, 36, 80, 80));
  // Every text fits its label.
  for (QLabel* l :
       {info->TitleLabel(), info->VersionLabel(), info->UseLabel(), info->AboutLabel()}) {
    // Both values are in pixels. The text width depends on the font in use, so a wider font can
    // make this fail without any change to the labels.
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
  }

  // Closing frees the pages and clears OpenInfo at once, even if the old window object is still
  // waiting to be deleted.
  info->close();
  EXPECT_TRUE(tabs->isEnabled());
  EXPECT_EQ(t.w->OpenInfo(), nullptr);
  // Info right after the close makes a fresh window.
  Trigger(*t.w, "HelpInfo");
  ASSERT_NE(t.w->OpenInfo(), nullptr);
  EXPECT_TRUE(t.w->OpenInfo()->isVisible());
  // Runs the pending deletions now. Afterwards only the new window may remain, and the late end of
  // the old one must not unlock the pages that the new one holds.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(t.w->findChildren<InfoWindow*>().size(), 1);
  EXPECT_FALSE(tabs->isEnabled());
}

// Tries both orders of release. First Info closes while the transfer still holds the pages; then
// the transfer lets go while a new Info window holds them. In both cases they stay disabled, and
// only the last release enables them.
TEST(Info, PagesStayLockedWhileAnotherWindowHoldsThem) {
  TestWindow t;
  QTabWidget* tabs = Find<QTabWidget>(*t.w, "TabPanel1");
  ASSERT_NE(tabs, nullptr);
  // Only the address is used, as the key of this holder; the value doesn't matter. Unlocking must
  // pass the same address.
  const int transfer = 0;
  EditorHost& host = *t.w;  // as a transfer window reaches it
  host.LockTabPanel(&transfer);
  Trigger(*t.w, "HelpInfo");
  t.w->OpenInfo()->close();
  EXPECT_FALSE(tabs->isEnabled());
  Trigger(*t.w, "HelpInfo");
  host.UnlockTabPanel(&transfer);
  EXPECT_FALSE(tabs->isEnabled());
  t.w->OpenInfo()->close();
  EXPECT_TRUE(tabs->isEnabled());
}

}  // namespace
}  // namespace lz9
