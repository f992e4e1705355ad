#pragma once

// Stands for another program on a headless display: a bare window without widgets. While it
// is active, the application has no active window, as when the user works elsewhere.

#include <QApplication>
#include <QTest>
#include <QWindow>

class OtherProgram {
public:
    OtherProgram() { m_window.resize(120, 80); }

    // The user goes to the other program; gives whether the application then has no active
    // window.
    bool Enter()
    {
        m_window.show();
        m_window.requestActivate();
        return QTest::qWaitFor([this] {
            return QGuiApplication::focusWindow() == &m_window && !QApplication::activeWindow();
        });
    }

    // The user comes back by a click on `window`; gives whether it is then active.
    static bool ReturnTo(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitFor([&window] { return window.isActiveWindow(); });
    }

private:
    QWindow m_window;
};
