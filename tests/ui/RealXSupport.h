#pragma once

// Driving the viewer on a real X server with a window manager (run by real-x.sh under Xvfb
// and openbox): xdotool sends real key events and moves between windows as the user's
// clicks do.

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Runs xdotool; gives whether it succeeded.
inline bool XDoTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

// How long a test waits for the window manager to hand an activation over, ms: a machine
// busy with other tests can take seconds.
inline constexpr int kActivationWait = 15000;

// Makes `window` active through the window manager, as a click on it does, and waits until
// the application has taken the activation; a window manager that refuses is asked again.
inline bool ActivateThroughTheWindowManager(QWidget& window)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                QString::number(window.winId())})
            && QTest::qWaitFor([&window] { return window.isActiveWindow(); }, kActivationWait))
            return true;
    }
    return false;
}
