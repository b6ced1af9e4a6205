#include "Platform/Os/MessageBox.h"

#include "Platform/Os/CThreadQueue.h"
#include "Platform/Os/EndSignals.h"
#include "Platform/Os/PlatformLog.h"
#include "Platform/Os/WindowMessages.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
struct Settler
{
  int id;
  std::function<void()> settle;
};

std::mutex g_settlersLock;
std::vector<Settler> g_settlers; // under g_settlersLock
int g_nextSettler = 1;           // under g_settlersLock

// Runs outside the lock: a settle may itself add or remove one.
void SettleBeforeBox()
{
  std::unique_lock lock(g_settlersLock);
  const std::vector<Settler> settlers = g_settlers;
  lock.unlock();
  for (const Settler& settler : settlers)
    settler.settle();
}

struct Button
{
  int id;
  const char* label;
};

std::vector<Button> ButtonsOf(UINT type)
{
  switch (type & MB_TYPEMASK)
  {
  case MB_OKCANCEL:
    return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
  case MB_ABORTRETRYIGNORE:
    return {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
  case MB_YESNOCANCEL:
    return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
  case MB_YESNO:
    return {{IDYES, "Yes"}, {IDNO, "No"}};
  case MB_RETRYCANCEL:
    return {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
  default:
    return {{IDOK, "OK"}};
  }
}

std::size_t DefaultIndex(UINT type, std::size_t count)
{
  const std::size_t index = (type & MB_DEFMASK) >> 8;
  return index < count ? index : 0;
}

constexpr std::uint32_t kEndCheckMilliseconds = 20;

// Waits for a message to the box's caller. Once an end signal is taken the
// box closes: what its thread forked is ended each time one shows (the
// window system may try again after a failed box), checking at short
// intervals.
void WaitWhileBoxShows(pid_t showerTask)
{
  if (!EndSignalTaken())
  {
    WaitMessage();
    return;
  }
  if (showerTask != 0)
    for (pid_t child : ForkedChildren(showerTask))
      kill(child, SIGKILL);
  WaitMessage(kEndCheckMilliseconds);
}

bool IsHeadless(const char* driver)
{
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool HasDisplay()
{
  if (SDL_WasInit(SDL_INIT_VIDEO))
    return !IsHeadless(SDL_GetCurrentVideoDriver());
  if (IsHeadless(std::getenv("SDL_VIDEODRIVER")))
    return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

Uint32 IconFlags(UINT type)
{
  switch (type & MB_ICONMASK)
  {
  case MB_ICONERROR:
    return SDL_MESSAGEBOX_ERROR;
  case MB_ICONWARNING:
    return SDL_MESSAGEBOX_WARNING;
  default:
    return SDL_MESSAGEBOX_INFORMATION;
  }
}
}

int MessageBox(HWND, const char* text, const char* caption, UINT type)
{
  SettleBeforeBox();
  const std::vector<Button> buttons = ButtonsOf(type);
  const std::size_t defaultIndex = DefaultIndex(type, buttons.size());
  const std::string utf8Text = text ? text : "";
  const std::string utf8Caption = caption ? caption : "";
  if (HasDisplay() && !EndSignalTaken())
  {
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
      Uint32 flags = i == defaultIndex ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
      if (buttons[i].id == IDCANCEL || (buttons.size() == 1))
        flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
      data.push_back(SDL_MessageBoxButtonData{flags, buttons[i].id, buttons[i].label});
    }
    const SDL_MessageBoxData box{
        IconFlags(type), nullptr, utf8Caption.c_str(), utf8Text.c_str(), static_cast<int>(data.size()),
        data.data(),     nullptr};
    const int chosen = RunModalLoop(
        [&box]
        {
          int button = 0;
          return SDL_ShowMessageBox(&box, &button) == 0 ? button : 0;
        });
    if (chosen > 0)
      return chosen;
  }
  PlatformLog("Message box \"%s\": %s -> %s", utf8Caption.c_str(), utf8Text.c_str(),
              buttons[defaultIndex].label);
  return buttons[defaultIndex].id;
}

int AddBeforeMessageBox(std::function<void()> settle)
{
  std::lock_guard lock(g_settlersLock);
  g_settlers.push_back(Settler{g_nextSettler, std::move(settle)});
  return g_nextSettler++;
}

void RemoveBeforeMessageBox(int id)
{
  std::lock_guard lock(g_settlersLock);
  std::erase_if(g_settlers, [id](const Settler& settler) { return settler.id == id; });
}

int RunModalLoop(const std::function<int()>& show)
{
  std::shared_ptr<CThreadQueue> queue = CThreadQueue::ForCurrentThread();
  std::atomic<bool> done{false};
  std::atomic<pid_t> showerTask{0};
  int result = 0;
  std::thread shower(
      [&]
      {
        // The window system's box may run in a forked child with its own
        // connection to the display: it must not outlive this process.
        ForksDieWithThisThread();
        showerTask = gettid();
        result = show();
        done = true;
        MSG wake{};
        wake.message = WM_NULL;
        queue->Post(wake);
      });
  bool quit = false;
  int quitCode = 0;
  const auto dispatchWaiting = [&]
  {
    MSG msg;
    while (PeekMessage(&msg, true))
    {
      if (msg.message == WM_QUIT)
      {
        quit = true;
        quitCode = static_cast<int>(msg.wParam);
      }
      else
      {
        DispatchMessage(&msg);
      }
    }
  };
  while (!done)
  {
    WaitWhileBoxShows(showerTask);
    dispatchWaiting();
  }
  // The loop may have seen the box done before its wake came: once the
  // thread has ended, what it posted is taken too, so that no wake is left
  // in front of the quit that waited for the box.
  shower.join();
  dispatchWaiting();
  if (quit)
    PostQuitMessage(quitCode);
  return result;
}
