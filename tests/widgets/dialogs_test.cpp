// The real message boxes: which answer the keyboard gives. The factory-reset
// question must not be answered Yes by a hasty Enter or Escape.
#include "shell/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the box as soon as it is open (from the box's own event loop).
bool AskAndAnswer(const std::function<void(QMessageBox&)>& answer)
{
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
    QtDialogs dialogs;
    return dialogs.WarningYesNo(nullptr, QStringLiteral("Werkseinstellungen laden"), QStringLiteral("?"));
}

TEST(QtDialogsTest, YesNoQuestionDefaultsToNo)
{
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        bool yes;
    } cases[] = {
        {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, false},
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
        {"Yes clicked", [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, true},
        {"No clicked", [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AskAndAnswer(c.answer), c.yes) << c.what;

    bool defaultIsNo = false;
    AskAndAnswer([&](QMessageBox& b) {
        defaultIsNo = b.defaultButton() == b.button(QMessageBox::No);
        b.button(QMessageBox::No)->click();
    });
    EXPECT_TRUE(defaultIsNo);
}

} // namespace
