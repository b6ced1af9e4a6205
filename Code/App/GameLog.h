#pragma once

class CLogFile;

// The game's log: the file "Zorvath.log" in the program's folder, written
// only when it exists at the first line (it is then emptied, its earlier
// lines kept in "Zorvath.previous.log" beside it, so that the log of a run
// that crashed survives the next start). Callable from any thread.
bool WriteLog(const char* text);

// Writes "<program> (v.<version>) started on <date and time>", the version
// being the running program's.
bool WriteLogBanner(const char* programName);

// The log object, the error sink of the loaders; null before the first line
// was written.
CLogFile* GetLog();
