/*
 * Runs modal Qt dialogs over parent_ and reduces each outcome to a bool, an Answer or an optional
 * path. Leaving a dialog without choosing gives the declining result: No, Cancel or nullopt.
 */
#include <QFileDialog>
#include <QMessageBox>

#include "ui/Dialogs.h"

namespace lz9 {

void QtDialogs::Message(const QString& text) { QMessageBox::information(parent_, QString(), text); }

bool QtDialogs::YesNo(const QString& text) {
  // The last No is the default button, so Return on an untouched box declines.
  return QMessageBox::question(parent_, QString(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

Answer QtDialogs::YesNoCancel(const QString& text) {
  const auto b = QMessageBox::question(parent_, QString(), text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                       QMessageBox::Cancel);
  if (b == QMessageBox::Yes) return Answer::Yes;
  if (b == QMessageBox::No) return Answer::No;
  return Answer::Cancel;
}

std::optional<QString> QtDialogs::OpenFile(const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtDialogs::SaveFile(const QString& filter, const QString& extension) {
  QFileDialog dialog(parent_, QString(), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Applies only to a name typed without a suffix: with extension "txt", "mix" becomes "mix.txt"
  // but "mix.bak" stays.
  dialog.setDefaultSuffix(extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace lz9
