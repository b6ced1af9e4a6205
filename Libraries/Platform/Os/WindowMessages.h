#pragma once

#include "Platform/Os/WinTypes.h"

#include <cstdint>

// Windows of our message layer. A window belongs to the thread that created
// it: only that thread destroys it, sends to it and runs its procedure. Any
// thread may post to any window; a post to a window that is gone fails.

// Creates a window owned by the calling thread. The procedure gets every
// message dispatched or sent to the window.
HWND CreateMessageWindow(WNDPROC proc, const char* title);
// Sends WM_DESTROY, then forgets the window, its timers and its paint
// request. Only the owner thread may destroy; a window being destroyed can
// not be destroyed again.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
// Replaces the window procedure and answers the previous one (null on failure).
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc);
bool SetWindowUserData(HWND hwnd, void* data);
void* GetWindowUserData(HWND hwnd);

// Posts to the window's thread (to the calling thread when hwnd is null).
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window procedure at once; owner thread only: a window of another
// thread refuses it with 0 and a line in the platform log.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Asks the calling thread's loop to end with the code.
void PostQuitMessage(int exitCode);

// The calling thread's queue.
bool PeekMessage(MSG* msg, bool remove);
// Blocks for the next message; false when it is WM_QUIT.
bool GetMessage(MSG* msg);
// Blocks until a message, a paint request or a due timer is there.
void WaitMessage();
// The same, but for at most the milliseconds given.
void WaitMessage(std::uint32_t maxMilliseconds);
LRESULT DispatchMessage(const MSG* msg);
// What a window does with messages its procedure leaves alone: WM_CLOSE
// destroys the window, WM_PAINT validates it.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A timer of the window: WM_TIMER with the id every period (at least 10 ms),
// or a call of proc when one is given. Setting an existing id restarts it.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, std::uint32_t milliseconds, TIMERPROC proc);
bool KillTimer(HWND hwnd, UINT_PTR id);

// Painting: an invalid window gets WM_PAINT when its queue is otherwise idle;
// UpdateWindow paints at once. BeginPaint answers the drawing context handed
// to paint handlers; EndPaint validates the window.
bool InvalidateWindow(HWND hwnd);
bool UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd);
void EndPaint(HWND hwnd);

// One process-wide number per name (names compare without regard to case),
// from 0xC000 up; 0 for a null or empty name or when the numbers run out.
UINT RegisterWindowMessage(const char* name);
