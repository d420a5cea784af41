#pragma once
// Keeps the user's hands off the window while a firmware update runs. The
// update lets the window repaint between its steps; whatever the user clicks
// or types meanwhile is dropped at once (not kept and replayed afterwards,
// when it would switch the page away from the log or toggle a setting), and
// a request to close the window is refused so the outcome can be read.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class CUpdateInputGuard final : public QObject {
    Q_OBJECT

public:
    // `refusedClose` runs each time a close of `window` is refused.
    CUpdateInputGuard(QWidget* window, std::function<void()> refusedClose);
    ~CUpdateInputGuard() override;
    CUpdateInputGuard(const CUpdateInputGuard&) = delete;
    CUpdateInputGuard& operator=(const CUpdateInputGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> refusedClose_;
};
