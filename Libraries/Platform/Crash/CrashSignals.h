#pragma once

#include "Platform/Crash/CrashContext.h"

// Called once, on the faulting thread, for the first fault of the process.
// After it returns the fault takes its default course and the program ends.
using CrashReporter = void (*)(const CrashContext& context);

// Catches faults (bad memory access, bad instruction, arithmetic fault,
// abort, breakpoint) and C++ exceptions that nobody catches, on every thread.
void InstallCrashHandler(CrashReporter reporter);
