#pragma once

#include <sys/types.h>

#include <vector>

// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) end the
// calling thread's message loop through a quit message with the code 128 +
// the signal, so that the program ends as when the player quits: nothing
// is left written half-way. Called on the thread of the loop before any
// other thread starts (they inherit the blocked signals); later calls do
// nothing. The signals are taken by a thread of their own, which first ends
// the processes this one forked (the window system's message box runs in
// one, holding its own connection to the display). A second signal ends
// the process at once.
void QuitOnEndSignals();

// True once an end signal was taken: the program is ending and shows
// nothing new.
bool EndSignalTaken();

// The processes forked by any thread of this process, or by the one thread
// of the id given (all of them where the kernel lists no children by thread).
std::vector<pid_t> ForkedChildren(pid_t task = 0);

// The processes the calling thread forks from now on are killed when it
// ends, however it ends (the process killed outright included).
void ForksDieWithThisThread();
