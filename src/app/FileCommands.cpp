// File New, Open and Save As, and the unsaved-change question they share with
// quitting.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

#include "app/MainWindow.h"
#include "image/DeviceImage.h"
#include "image/RegularFile.h"
#include "image/SyxFile.h"
#include "midi/MidiCommands.h"

namespace lz9 {
namespace {

const QString kSyxFilter = QString::fromLatin1(kSyxFileType);
const QString kSaveQuestion = QStringLiteral(" Do you want to save?");
const QString kInvalidData = QString::fromLatin1(kInvalidDataText);
const QString kCannotRead = QStringLiteral("The file could not be read.");
const QString kCannotWrite = QStringLiteral("The file could not be written.");

}  // namespace

bool MainWindow::MayDiscardImage() {
  SysExChange(state_);
  if (state_.ChangeCheck == 0 && state_.SysExType == 0) return true;
  switch (dialogs_.YesNoCancel(kSaveQuestion)) {
    case Answer::Yes:
      // Keeping the edits was asked for: without a written file nothing may be lost.
      return MenuSaveAs();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

void MainWindow::ReplaceImage(void (MainWindow::*command)()) {
  // The load fills the same buffers; it has to end before another image comes in.
  if (Midi().LoadRunning()) {
    Midi().RaiseTransferWindow();
    return;
  }
  if (MayDiscardImage()) (this->*command)();
}

void MainWindow::MenuNew() {
  InitialLoad(state_);
  InstallImage(0);
}

void MainWindow::MenuOpen() {
  const auto path = dialogs_.OpenFile(kSyxFilter);
  state_.ErrorCheck = 0;
  if (!path || !QFileInfo::exists(*path)) return;
  // Only a regular file of the image's size is read; a larger one is refused unread.
  std::vector<uint8_t> bytes;
  switch (ReadRegularFile(QFile::encodeName(*path).toStdString(), kFileBytes, &bytes)) {
    case FileReadResult::Unreadable:
      dialogs_.Message(kCannotRead);
      return;
    case FileReadResult::TooLarge:
      state_.ErrorCheck = 1;
      break;
    case FileReadResult::Ok:
      if (bytes.size() != static_cast<size_t>(kFileBytes)) state_.ErrorCheck = 1;
      break;
  }
  if (state_.ErrorCheck == 1) {
    dialogs_.Message(kInvalidData);
    return;
  }
  InstallStream(bytes.data(), 0);
}

bool MainWindow::InstallStream(const uint8_t* stream, int sysExType) {
  std::copy_n(stream, kFileBytes, state_.InBuffer.begin());
  state_.ErrorCheck = 0;
  CheckInput(state_);
  if (state_.ErrorCheck == 1) {
    dialogs_.Message(kInvalidData);
    return false;
  }
  InstallImage(sysExType);
  return true;
}

bool MainWindow::MenuSaveAs() {
  MakeOutputFile(state_);
  const auto path = dialogs_.SaveFile(kSyxFilter, QString::fromLatin1(kSyxExtension));
  if (!path) return false;
  // Written whole or not at all: a failed write leaves the old file as it was.
  QSaveFile file(*path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<const char*>(state_.OutBuffer.data()),
                                  kFileBytes) == kFileBytes &&
                       file.commit();
  if (!written) {
    file.cancelWriting();
    dialogs_.Message(kCannotWrite);
  }
  return written;
}

}  // namespace lz9
