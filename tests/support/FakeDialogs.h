// Dialogs with scripted answers; records every text it was shown.
//
// A real dialog runs an event loop of its own until the user answers: timers go on, a quit
// can arrive, deferred deletions run. `during` models that: it runs while the dialog is up,
// with the dialog's text (a file dialog's is its filter), before the scripted answer is given.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#include "ui/Dialogs.h"

namespace lz9 {

class FakeDialogs : public Dialogs {
 public:
  QStringList shown;                           // every message and question, in order
  std::deque<bool> yesNo;                      // answers to YesNo; empty: No
  std::deque<Answer> yesNoCancel;              // answers to YesNoCancel; empty: Cancel
  std::deque<QString> openPaths;               // a null QString, or none left: cancelled
  std::deque<QString> savePaths;               // a null QString, or none left: cancelled
  QStringList filters;                         // filters the file dialogs were given
  std::function<void(const QString&)> during;  // runs while a dialog is up
  int open = 0;                                // dialogs up now
  int mostOpen = 0;                            // the most ever up at once

  void Message(const QString& text) override {
    shown << text;
    Up(text);
  }
  bool YesNo(const QString& text) override {
    shown << text;
    Up(text);
    if (yesNo.empty()) return false;
    bool a = yesNo.front();
    yesNo.pop_front();
    return a;
  }
  Answer YesNoCancel(const QString& text) override {
    shown << text;
    Up(text);
    if (yesNoCancel.empty()) return Answer::Cancel;
    Answer a = yesNoCancel.front();
    yesNoCancel.pop_front();
    return a;
  }
  std::optional<QString> OpenFile(const QString& filter) override {
    filters << filter;
    Up(filter);
    return Path(openPaths);
  }
  std::optional<QString> SaveFile(const QString& filter, const QString&) override {
    filters << filter;
    Up(filter);
    return Path(savePaths);
  }

  // Runs the event loop for `ms` as a dialog's own loop would, `step` first; an exit of the
  // application's loops ends it at once, as it ends a dialog's.
  static void RunNestedLoop(int ms, const std::function<void()>& step = {}) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (step) QTimer::singleShot(0, &loop, step);
    loop.exec();
  }

 private:
  void Up(const QString& text) {
    ++open;
    mostOpen = std::max(mostOpen, open);
    // A copy: the step may replace `during` for the dialogs that follow.
    if (const auto step = during) step(text);
    --open;
  }
  static std::optional<QString> Path(std::deque<QString>& paths) {
    if (paths.empty()) return std::nullopt;
    const QString p = paths.front();
    paths.pop_front();
    if (p.isNull()) return std::nullopt;
    return p;
  }
};

}  // namespace lz9
