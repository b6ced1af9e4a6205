#pragma once

class CLogFile;

// Writes a report of the process heap and of every memory pool into the log,
// one line per call of WriteLine.
void WriteMemoryLog(CLogFile& log);
