// Keyboard only: one Tab chain through every enabled control in reading
// order and back to the connect button, Shift+Tab the same backwards, on
// both pages and with or without a sensor; the shortcuts of the file menu and
// of reading and writing the settings.
#include "tests/widgets/main_form_fixture.h"

#include "shell/trend_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

namespace {

class KeyboardTest : public MainFormFixture {
protected:
    void Activate()
    {
        QApplication::setActiveWindow(form.get());
        ui().bMainConnect->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), ui().bMainConnect);
    }

    static QString Name(QWidget* w)
    {
        if (!w)
            return QStringLiteral("(nothing)");
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    // The controls the focus visits from the connect button until it is
    // back there (at most 40 steps), the connect button last.
    QStringList Walk(Qt::Key key)
    {
        QStringList visited;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << Name(QApplication::focusWidget());
            if (QApplication::focusWidget() == ui().bMainConnect)
                break;
        }
        return visited;
    }

    QStringList Expected(const std::vector<QWidget*>& page)
    {
        QStringList names{Name(ui().cbReadR7TAuto), Name(ui().PageControl1->tabBar())};
        for (QWidget* w : page)
            names << Name(w);
        names << Name(ui().bMainConnect);
        return names;
    }

    // The outputs are one stop: the selected one (the arrow keys choose).
    std::vector<QWidget*> Fields()
    {
        QWidget* output = ui().rbSetSwitch1->isChecked() ? ui().rbSetSwitch1 : ui().rbSetSwitch2;
        return {output, ui().eSetSetpoint, ui().cbSetUnit, ui().eSetResetpoint, ui().eSetSetDelay,
                ui().eSetResetDelay, ui().cbSetMode};
    }
    std::vector<QWidget*> TrendControls()
    {
        CTrendPanel* t = ui().gbTrend;
        return {t->spanChoice, t->pauseButton, t->csvButton, t->pngButton};
    }

    static QStringList Reversed(QStringList names)
    {
        // Backwards from the connect button: the same controls the other way
        // round, ending at the connect button again.
        names.removeLast();
        std::reverse(names.begin(), names.end());
        names << QStringLiteral("bMainConnect");
        return names;
    }
};

TEST_F(KeyboardTest, OneChainWithoutASensor)
{
    Build();
    Activate();
    std::vector<QWidget*> page = Fields();
    for (QWidget* w : TrendControls())
        page.push_back(w);  // the settings buttons are disabled
    const QStringList expected = Expected(page);
    EXPECT_EQ(Walk(Qt::Key_Tab), expected);
    EXPECT_EQ(Walk(Qt::Key_Backtab), Reversed(expected));
}

TEST_F(KeyboardTest, OneChainWithASensor)
{
    Build();
    Connect();
    ui().rbSetSwitch2->setChecked(true);
    Activate();
    std::vector<QWidget*> page = Fields();
    for (QWidget* w : {ui().bSetRead, ui().bSetWrite, ui().bSetFactSettings})
        page.push_back(w);
    for (QWidget* w : TrendControls())
        page.push_back(w);
    const QStringList expected = Expected(page);
    EXPECT_EQ(Walk(Qt::Key_Tab), expected);
    EXPECT_EQ(Walk(Qt::Key_Backtab), Reversed(expected));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join('|').toStdString();
}

TEST_F(KeyboardTest, OneChainOnTheFirmwarePage)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Build();
    ui().PageControl1->setCurrentWidget(ui().tsFirmware);
    Activate();
    const QStringList expected = Expected({ui().bFirmChoose, ui().bFirmUpdate, ui().reFirmStatus});
    EXPECT_EQ(Walk(Qt::Key_Tab), expected);
    EXPECT_EQ(Walk(Qt::Key_Backtab), Reversed(expected));
}

// Arrow keys on the page tab switch the page; Tab then goes into the page
// shown.
TEST_F(KeyboardTest, PageTabLeadsIntoThePageShown)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Build();
    Activate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui().PageControl1->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(ui().PageControl1->currentWidget(), ui().tsFirmware);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui().bFirmChoose);
}

TEST_F(KeyboardTest, FileMenuHasTheStandardShortcuts)
{
    Build();
    const auto orFallback = [](QKeySequence::StandardKey key, const QKeySequence& fallback) {
        return QKeySequence(key).isEmpty() ? fallback : QKeySequence(key);
    };
    EXPECT_EQ(ui().Oeffnen1->shortcut(), orFallback(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    EXPECT_EQ(ui().Speichern1->shortcut(),
              orFallback(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    EXPECT_EQ(ui().Beenden1->shortcut(), orFallback(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    // Every shortcut of the window is a different key.
    QList<QKeySequence> keys;
    for (QAction* a : form->findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            keys << a->shortcut();
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (!b->shortcut().isEmpty())
            keys << b->shortcut();
    EXPECT_GE(keys.size(), 5);
    for (qsizetype i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys.count(keys[i]), 1) << keys[i].toString().toStdString();

    // Pressed, Ctrl+O opens the preset dialog (cancelled here).
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.front().kind, ScriptedDialogs::Kind::Open);
}

TEST_F(KeyboardTest, ReadAndWriteByKeyboardCheckTheFieldFirst)
{
    Build();
    // Without a sensor the keys do nothing.
    Activate();
    QTest::keyClick(ui().bMainConnect, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(ui().StatusBar->currentMessage(), "");

    Connect();
    Activate();
    EXPECT_TRUE(ui().bSetRead->toolTip().contains(form->ReadShortcut().toString(QKeySequence::NativeText)));
    EXPECT_TRUE(ui().bSetWrite->toolTip().contains(form->WriteShortcut().toString(QKeySequence::NativeText)));

    // A new switch point typed, then Ctrl+Enter in the field: the field is
    // left (and checked) and the value written, as with a click.
    ui().eSetSetpoint->setFocus(Qt::TabFocusReason);
    ui().eSetSetpoint->setText(QStringLiteral("6.5"));
    QTest::keyClick(ui().eSetSetpoint, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join('|').toStdString();
    EXPECT_EQ(ui().StatusBar->currentMessage(), "Einstellungen von Schaltausgang 1 geschrieben.");
    EXPECT_EQ(sensor->ReadEeprom(0x90 + 3, 2), (std::vector<std::uint8_t>{0x1D, 0x4C}));  // 7500 counts

    // Text that is no number is refused when the field is left, before the
    // write reads the fields: the held value comes back and is written.
    ui().eSetSetpoint->setFocus(Qt::TabFocusReason);
    ui().eSetSetpoint->setText(QStringLiteral("abc"));
    QTest::keyClick(ui().eSetSetpoint, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.Texts().front().startsWith("abc")) << dialogs.Texts().join('|').toStdString();
    EXPECT_EQ(ui().eSetSetpoint->text(), "6.5");
    EXPECT_EQ(form->session.Data().rawSettings[0].switchPoint, 7500);

    // Ctrl+R reads the selected output again.
    dialogs.Clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ui().StatusBar->currentMessage(), "Einstellungen von Schaltausgang 1 gelesen.");
    EXPECT_EQ(ui().eSetSetpoint->text(), "6.5");
}

} // namespace
