// Modal questions, messages and file dialogs. The real implementation uses
// QMessageBox and QFileDialog; tests script the answers with a fake.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

namespace lz9 {

enum class Answer { Yes, No, Cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Message(const QString& text) = 0;
  // Yes/No box; true only for Yes.
  virtual bool YesNo(const QString& text) = 0;
  virtual Answer YesNoCancel(const QString& text) = 0;
  // File dialogs filtered by `filter` (e.g. "Syx File (*.syx)"); nullopt when cancelled.
  virtual std::optional<QString> OpenFile(const QString& filter) = 0;
  virtual std::optional<QString> SaveFile(const QString& filter, const QString& extension) = 0;
};

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Message(const QString& text) override;
  bool YesNo(const QString& text) override;
  Answer YesNoCancel(const QString& text) override;
  std::optional<QString> OpenFile(const QString& filter) override;
  std::optional<QString> SaveFile(const QString& filter, const QString& extension) override;

 private:
  QWidget* parent_;
};

// Every dialog of the program passes through one of these, which knows whether one is open.
// What must not appear on top of another dialog (a quit's questions, a transfer's result)
// waits for allClosed instead.
class TrackedDialogs : public QObject, public Dialogs {
  Q_OBJECT

 public:
  explicit TrackedDialogs(Dialogs& inner) : inner_(inner) {}
  bool AnyOpen() const { return open_ > 0; }

  void Message(const QString& text) override {
    const Open open(*this);
    inner_.Message(text);
  }
  bool YesNo(const QString& text) override {
    const Open open(*this);
    return inner_.YesNo(text);
  }
  Answer YesNoCancel(const QString& text) override {
    const Open open(*this);
    return inner_.YesNoCancel(text);
  }
  std::optional<QString> OpenFile(const QString& filter) override {
    const Open open(*this);
    return inner_.OpenFile(filter);
  }
  std::optional<QString> SaveFile(const QString& filter, const QString& extension) override {
    const Open open(*this);
    return inner_.SaveFile(filter, extension);
  }

 signals:
  // The last open dialog has closed. Emitted as the dialog returns: listeners connect queued,
  // so that its caller goes on first.
  void allClosed();

 private:
  // Counts one dialog for as long as it is open, also when it ends by an exception.
  class Open {
   public:
    explicit Open(TrackedDialogs& d) : d_(d) { ++d_.open_; }
    ~Open() {
      if (--d_.open_ == 0) emit d_.allClosed();
    }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

   private:
    TrackedDialogs& d_;
  };

  Dialogs& inner_;
  int open_ = 0;
};

}  // namespace lz9
