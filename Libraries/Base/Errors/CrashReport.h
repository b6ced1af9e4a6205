#pragma once

#include "Platform/Crash/CrashContext.h"

#include <cstdint>

// The crash report: a plain-text account of a fault appended to the file
// named as the program's own path followed by ".crash.txt".

// Installs the handler that writes the report when the program faults or an
// exception escapes; nothing when disabled (the "-NOCRASH" switch).
void InstallCrashReport(bool enabled);

// Appends the report of the fault; does nothing when disabled or when the
// file cannot be opened (or another report is being written into it).
// Always answers 0: the fault then takes its default course.
int WriteCrashReport(const CrashContext* context, bool enabled);

// The name of an exception code, or null for a code outside the table.
const char* CrashExceptionName(std::uint32_t code);
