#pragma once

#include <exception>
#include <utility>

class QWidget;

// The application's error report: a message box with the error's message followed by ".",
// titled "Starfold", with a critical icon and one OK button. The program goes on afterwards.
void ShowErrorReport(const std::exception& error);

// True once for the window that an error report has just handed the activation back to:
// Qt re-activates the window under a closing message box, and that is no activation of
// the form's own (see TFormDlg).
bool IsReturnFromErrorReport(QWidget* window);

// Runs a handler's body; any error goes to the error report instead of unwinding through
// Qt's frames, which Qt leaves undefined.
template <typename Body> void Guarded(Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ShowErrorReport(error);
    }
}
