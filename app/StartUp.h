#pragma once

// Start-up of the viewer, apart from the message loop and the windows (CreateForms), so that
// tests start the viewer exactly as the program does.

// The help file the application names; no command of the program opens it.
inline constexpr char kHelpFile[] = "Starfold.hlp";

// Sets the application's title ("Starfold"), icon and help file, and points the toolkit's
// own user settings at nothing, so that the program writes no file. Needs the application
// object.
void InitializeApplication();
