// Editing the settings page: the focus-lost checks of the four fields, the
// switching function, and that a field's check runs before the click of the
// control that takes the focus.
#include "tests/widgets/main_form_fixture.h"

#include <QApplication>
#include <QTest>

namespace {

// Connected to the default simulated sensor (one decimal; output 1 read as
// 5.0, 4.5, 2000, 100), then auto-read off so that choosing an output shows
// the values held for it.
class FormEditingTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        Build();
        Connect();
        ui().cbReadR7TAuto->setChecked(false);
        dialogs.Clear();
    }
};

TEST_F(FormEditingTest, LeavingAPointField)
{
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
        const char* message; // "" for none
    } cases[] = {
        {"7,5", 7.5, "7.5", ""},
        {"7.5", 7.5, "7.5", ""},
        {"12", 12.0, "12.0", ""}, // outside the range: refused only by a write
        {"-1", -1.0, "-1.0", ""},
        {"abc", 5.0, "5.0", "abc ist kein numerischer Wert."},
        {" ", 5.0, "5.0", "  ist kein numerischer Wert."},
        {"", 5.0, "", ""}, // nothing happens: the held value stays, the field stays empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form->session.AllSettings()[0].switchPoint = 5.0;
        dialogs.Clear();
        ui().eSetSetpoint->setText(QString::fromUtf8(c.typed));
        form->eSetSetpointExit();
        EXPECT_EQ(form->session.AllSettings()[0].switchPoint, c.stored);
        EXPECT_EQ(ui().eSetSetpoint->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs.Texts().join(""), QString::fromUtf8(c.message));
    }
}

TEST_F(FormEditingTest, LeavingADelayField)
{
    struct Case {
        const char* typed;
        std::uint16_t stored;
        const char* shown;
        bool message;
    } cases[] = {
        {"12.9", 12, "12", false},
        {"0", 0, "0", false},
        {"65000", 65000, "65000", false},
        {"65001", 65001, "", false},  // held, shown as no value
        {"65535", 65535, "", false},
        {"65535.9", 65535, "", false},
        {"65536", 2000, "2000", true}, // does not fit: refused, never wrapped to 0
        {"70000", 2000, "2000", true},
        {"-5", 2000, "2000", true},
        {"-0,5", 2000, "2000", true},
        {"1e9", 2000, "2000", true},
        {"0x10", 2000, "2000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form->session.AllSettings()[0].switchDelay = 2000;
        dialogs.Clear();
        ui().eSetSetDelay->setText(QString::fromUtf8(c.typed));
        form->eSetSetDelayExit();
        EXPECT_EQ(form->session.AllSettings()[0].switchDelay, c.stored);
        EXPECT_EQ(ui().eSetSetDelay->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs.Texts(),
                  c.message ? QStringList{QString::fromUtf8(c.typed) + " ist kein numerischer Wert."}
                            : QStringList{});
    }
}

TEST_F(FormEditingTest, UnreadableTextForAnOutputWithoutValueLeavesTheFieldEmpty)
{
    form->session.AllSettings()[1] = SwitchSettings{};
    ui().rbSetSwitch2->setChecked(true); // output 2 holds nothing
    ui().eSetResetpoint->setText("x");
    form->eSetResetpointExit();
    EXPECT_EQ(dialogs.Texts(), QStringList{"x ist kein numerischer Wert."});
    EXPECT_EQ(ui().eSetResetpoint->text(), "");
    EXPECT_EQ(form->session.AllSettings()[1].resetPoint, kNoPoint);
}

TEST_F(FormEditingTest, SwitchingFunctionLabelsAndStoredMode)
{
    const struct {
        int entry;
        const char* sp;
        const char* rp;
    } cases[] = {
        {3, "Fenster High:", "Fenster Low:"},
        {4, "Fenster High:", "Fenster Low:"},
        {2, "Schaltpunkt:", "Rückschaltpunkt:"},
        {0, "Schaltpunkt:", "Rückschaltpunkt:"},
    };
    for (const auto& c : cases) {
        ui().cbSetMode->setCurrentIndex(c.entry);
        form->cbSetModeChange();
        EXPECT_EQ(ui().lSP->text(), QString::fromUtf8(c.sp)) << c.entry;
        EXPECT_EQ(ui().lRP->text(), QString::fromUtf8(c.rp)) << c.entry;
    }
    form->session.AllSettings()[0].mode = 0;
    ui().cbSetMode->setCurrentIndex(4);
    form->cbSetModeExit();
    EXPECT_EQ(form->session.AllSettings()[0].mode, 3);
    ui().cbSetMode->setCurrentIndex(0); // the empty entry keeps the held mode
    form->cbSetModeExit();
    EXPECT_EQ(form->session.AllSettings()[0].mode, 3);
}

// A radio button reacts only to clicks on its circle and caption, not on the
// empty rest of its row.
QPoint Indicator(const QWidget* w)
{
    return QPoint(6, w->height() / 2);
}

// Typing into a field and clicking the other output with the mouse: the
// field's check stores what was typed for output 1 before output 2 is shown.
TEST_F(FormEditingTest, FieldCheckRunsBeforeTheClickThatTakesTheFocus)
{
    form->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(form->isActiveWindow());

    ui().eSetSetpoint->setFocus();
    ui().eSetSetpoint->selectAll();
    QTest::keyClicks(ui().eSetSetpoint, "7,5");
    ui().eSetSetDelay->setFocus(); // leaves the point field through the keyboard
    ui().eSetSetDelay->selectAll();
    QTest::keyClicks(ui().eSetSetDelay, "65536");
    QTest::mouseClick(ui().rbSetSwitch2, Qt::LeftButton, {}, Indicator(ui().rbSetSwitch2));

    ASSERT_TRUE(ui().rbSetSwitch2->isChecked());
    // Stored for output 1: the check ran while output 1 was still selected.
    EXPECT_EQ(form->session.AllSettings()[0].switchPoint, 7.5);
    EXPECT_EQ(form->session.AllSettings()[1].switchPoint, 8.0);
    EXPECT_EQ(form->session.AllSettings()[0].switchDelay, 2000); // 65536 refused, the held delay kept
    EXPECT_EQ(dialogs.Texts(), QStringList{"65536 ist kein numerischer Wert."});
    EXPECT_EQ(ui().eSetSetpoint->text(), "8.0"); // output 2's own value, read on connecting

    QTest::mouseClick(ui().rbSetSwitch1, Qt::LeftButton, {}, Indicator(ui().rbSetSwitch1));
    EXPECT_EQ(ui().eSetSetpoint->text(), "7.5");
    EXPECT_EQ(ui().eSetSetDelay->text(), "2000");
}

} // namespace
