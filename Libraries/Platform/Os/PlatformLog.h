#pragma once

// Where the platform layer writes what it cannot show (message boxes without
// a display, refused paths). The program points it at its log file; until
// then lines go to standard error.
using PlatformLogSink = void (*)(const char* line);

void SetPlatformLogSink(PlatformLogSink sink);
void PlatformLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
