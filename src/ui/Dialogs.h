// Modal questions, messages and file dialogs. The real implementation uses
// QMessageBox and QFileDialog; tests script the answers with a fake.
#pragma once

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

}  // namespace lz9
