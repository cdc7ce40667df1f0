/*
 * Checks how three selection helpers settle input that fits no row, each against a real widget.
 * ComboTextCheck falls back to the first item, SelectItem clears the box, and ListSelectionClamp
 * takes the last allowed row. Signal spies check that the first and third do so without raising a
 * change.
 */
#include "ui/Common.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

namespace lz9 {
namespace {

std::unique_ptr<QComboBox> EditableBox(const QStringList& items) {
  auto box = std::make_unique<QComboBox>();
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  return box;
}

TEST(ComboTextCheck, TypedTextSelectsItsItemOrFallsBackToTheFirst) {
  struct Case {
    const char* typed;
    int index;
    // The match is exact: "12" only begins "120", "off" differs in case and " 120" has a leading
    // space, so all three end at index 0.
    const char* text;
  } cases[] = {{"120", 2, "120"}, {"OFF", 3, "OFF"}, {"12", 0, "40"},
               {"off", 0, "40"},  {"", 0, "40"},     {" 120", 0, "40"}};
  for (const auto& c : cases) {
    auto box = EditableBox({"40", "41", "120", "OFF"});
    QSignalSpy changed(box.get(), &QComboBox::currentIndexChanged);
    box->lineEdit()->setText(c.typed);
    ComboTextCheck(box.get());
    EXPECT_EQ(box->currentIndex(), c.index) << c.typed;
    EXPECT_EQ(box->currentText(), c.text) << c.typed;
    EXPECT_EQ(changed.count(), 0) << "raised a change for " << c.typed;
  }
}

TEST(SelectItem, OutOfListShowsNothingAndSameIndexDropsHalfTypedText) {
  auto box = EditableBox({"1", "2", "3"});
  SelectItem(box.get(), 1);
  EXPECT_EQ(box->currentText(), "2");
  box->lineEdit()->setText("2x");  // typed, not yet confirmed
  SelectItem(box.get(), 1);
  EXPECT_EQ(box->currentText(), "2");
  // With three items, 3 is the first index past the end.
  for (long long bad : {-1LL, 3LL, 200LL}) {
    SelectItem(box.get(), bad);
    EXPECT_EQ(box->currentIndex(), -1) << bad;
    EXPECT_TRUE(box->currentText().isEmpty()) << bad;
  }
}

TEST(ListSelectionClamp, LostOrTooFarSelectionTakesTheLastRow) {
  QListWidget list;
  for (int i = 0; i < 10; ++i) list.addItem(QString::number(i));
  QSignalSpy changed(&list, &QListWidget::currentRowChanged);
  struct Case {
    int current, last, expected;
  } cases[] = {{-1, 9, 9}, {4, 9, 4}, {9, 5, 5}, {0, 9, 0}};
  for (const auto& c : cases) {
    SelectRow(&list, c.current);
    EXPECT_EQ(ListSelectionClamp(&list, c.last), c.expected);
    EXPECT_EQ(list.currentRow(), c.expected);
  }
  // One spy covers all four cases, so SelectRow has to be silent as well as the clamp.
  EXPECT_EQ(changed.count(), 0);
}

}  // namespace
}  // namespace lz9
