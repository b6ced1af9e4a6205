#pragma once

class CLogFile;

// The game's log: the file "Zorvath.log" in the program's folder, written
// only when it exists at the first line (it is then emptied). Callable from
// any thread.
bool WriteLog(const char* text);

// Writes "<program> (v.<version>) started on <date and time>".
bool WriteLogBanner(const char* programName);

// The log object, the error sink of the loaders; null before the first line
// was written.
CLogFile* GetLog();
