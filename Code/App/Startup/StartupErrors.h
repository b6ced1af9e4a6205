#pragma once

// How the start-up reports a failure: the text goes to the game's log and,
// when asked (the "DisplayErrors" setting), into a box with the error icon.
void LogError(const char* text, bool show);

// LogError, then the program ends (the quit message is posted).
void ReportStartupError(const char* text, bool show);
