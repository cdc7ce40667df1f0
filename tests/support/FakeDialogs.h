// Dialogs with scripted answers; records every text it was shown.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "ui/Dialogs.h"

namespace lz9 {

class FakeDialogs : public Dialogs {
 public:
  QStringList shown;                         // every message and question, in order
  std::deque<bool> yesNo;                    // answers to YesNo; empty: No
  std::deque<Answer> yesNoCancel;            // answers to YesNoCancel; empty: Cancel
  std::deque<QString> openPaths;  // a null QString, or none left: cancelled
  std::deque<QString> savePaths;  // a null QString, or none left: cancelled
  QStringList filters;                       // filters the file dialogs were given

  void Message(const QString& text) override { shown << text; }
  bool YesNo(const QString& text) override {
    shown << text;
    if (yesNo.empty()) return false;
    bool a = yesNo.front();
    yesNo.pop_front();
    return a;
  }
  Answer YesNoCancel(const QString& text) override {
    shown << text;
    if (yesNoCancel.empty()) return Answer::Cancel;
    Answer a = yesNoCancel.front();
    yesNoCancel.pop_front();
    return a;
  }
  std::optional<QString> OpenFile(const QString& filter) override {
    filters << filter;
    if (openPaths.empty()) return std::nullopt;
    const QString p = openPaths.front();
    openPaths.pop_front();
    if (p.isNull()) return std::nullopt;
    return p;
  }
  std::optional<QString> SaveFile(const QString& filter, const QString&) override {
    filters << filter;
    if (savePaths.empty()) return std::nullopt;
    const QString p = savePaths.front();
    savePaths.pop_front();
    if (p.isNull()) return std::nullopt;
    return p;
  }
};

}  // namespace lz9
