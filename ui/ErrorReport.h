#pragma once

#include <exception>
#include <utility>

// The application's error report: a message box with the error's message followed by ".",
// titled "Starfold", with a critical icon and one OK button. The program goes on afterwards.
void ShowErrorReport(const std::exception& error);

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
