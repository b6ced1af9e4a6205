// bench-links: SDL2::SDL2
// Start-up of the game, and of the scenario editor, until the log says
// "Menus started" (the editor's main menu shows), each beside a bare SDL program that opens the same window
// (640 x 480, full screen desktop, a renderer and a streaming texture) and writes one log line: the floor
// that any program showing that window pays. Both are started as new processes and timed in wall time from
// the start to the line in their log, the best of several runs, taken in turns. The game is ZV_GAME, or
// build/root/EXE/zorvath when it is not set, the editor ZV_EDITOR or the
// terramaker beside the game; each runs as a copy in a folder of its own
// (the installed data folders linked beside it),
// beside the settings with the introduction turned off (the intro video
// plays for its own length, which is no start-up work), and logs into
// Zorvath.log there. Without a display both run on SDL's dummy video
// driver.
#include "BenchCompare.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
// On a shared machine a start is now and then put aside for another
// process's work, the longer program more often: fifteen turns give each
// side more chances of a quiet start than seven did.
constexpr int kRuns = 15;
constexpr double kGiveUpSeconds = 30;

bool HasRenderNode()
{
  std::error_code error;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0)
      return true;
  return false;
}

// The baseline program: the window of the game's display, one log line, then
// it waits to be ended.
int RunBare(const char* logPath)
{
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                                        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_SHOWN);
  // The renderer a program would pick on this machine: without a render
  // node of a graphics device OpenGL draws on the processor, so SDL's
  // software renderer at once (as the game's window does).
  SDL_Renderer* renderer = window && HasRenderNode() ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer && window)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, 480)
               : nullptr;
  if (!texture)
    return 1;
  if (std::FILE* log = std::fopen(logPath, "w"))
  {
    std::fputs("Menus started\n", log);
    std::fclose(log);
  }
  for (;;)
  {
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
    }
    SDL_Delay(10);
  }
}

bool LogHasLine(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("Menus started") != std::string::npos;
}

// Starts the program (as the bare program when bareLog names its log), waits
// for the line in its log and ends it: the seconds it took, or a negative
// value when it ended or never logged the line.
double TimeToLine(std::string program, std::string bareLog, const std::string& logPath)
{
  std::remove(logPath.c_str());
  if (std::FILE* empty = std::fopen(logPath.c_str(), "w")) // the game only logs into an existing file
    std::fclose(empty);
  std::string bare = "--bare";
  char* argv[] = {program.data(), bareLog.empty() ? nullptr : bare.data(), bareLog.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
    return -1;
  double took = -1;
  for (;;)
  {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (LogHasLine(logPath))
    {
      took = seconds;
      break;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child)
      return -1;
    if (seconds > kGiveUpSeconds)
      break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return took;
}

// A copy of the program in the folder with the installed settings but for
// the introduction (a program reads the settings beside its own file); empty
// when the copy cannot be made.
std::string PrepareProgram(const std::string& installed, const std::string& folder)
{
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string copy = folder + "/" + fs::path(installed).filename().string();
  fs::copy_file(installed, copy, fs::copy_options::overwrite_existing, error);
  if (error)
    return std::string();
  std::ifstream in(fs::path(installed).parent_path() / "Zorvath.ini", std::ios::binary);
  std::ofstream out(folder + "/Zorvath.ini", std::ios::binary);
  std::string line;
  while (std::getline(in, line))
  {
    if (line.rfind("Intro=", 0) == 0)
      line = !line.empty() && line.back() == '\r' ? "Intro=0\r" : "Intro=0";
    out << line << '\n';
  }
  return in.eof() && out ? copy : std::string();
}

// The installed tree's data folders beside the copies' folders, where the
// settings' relative paths ("../Interf") lead from a copy.
bool LinkDataFolders(const std::string& installed, const std::string& base)
{
  namespace fs = std::filesystem;
  const fs::path exe = fs::absolute(fs::path(installed)).parent_path();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(exe.parent_path(), error))
  {
    if (entry.path() == exe || !entry.is_directory())
      continue;
    fs::create_directory_symlink(entry.path(), fs::path(base) / entry.path().filename(), error);
    if (error)
      return false;
  }
  return !error;
}

std::string SelfPath()
{
  char path[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}
}

int main(int argc, char** argv)
{
  if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0)
    return argc == 3 ? RunBare(argv[2]) : 1;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const char* gameSetting = std::getenv("ZV_GAME");
  const std::string installed = gameSetting ? gameSetting : "build/root/EXE/zorvath";
  const char* editorSetting = std::getenv("ZV_EDITOR");
  const std::string installedEditor =
      editorSetting ? editorSetting
                    : (std::filesystem::path(installed).parent_path() / "terramaker").string();
  const std::string base = "/tmp/bench_startup_" + std::to_string(getpid());
  const std::string game = PrepareProgram(installed, base + "/game");
  const std::string editor = PrepareProgram(installedEditor, base + "/editor");
  if (game.empty() || editor.empty() || !LinkDataFolders(installed, base))
  {
    std::fprintf(stderr, "%s or %s could not be copied into %s\n", installed.c_str(), installedEditor.c_str(),
                 base.c_str());
    return 1;
  }
  const std::string gameLog = base + "/game/Zorvath.log";
  const std::string editorLog = base + "/editor/Zorvath.log";
  const std::string bareLog = base + "/bare.log";
  const std::string self = SelfPath();
  double ours = 1e30, editorBest = 1e30, bare = 1e30;
  for (int run = 0; run < kRuns; ++run)
  {
    const double gameTook = TimeToLine(game, "", gameLog);
    const double editorTook = TimeToLine(editor, "", editorLog);
    const double bareTook = TimeToLine(self, bareLog, bareLog);
    if (gameTook < 0 || editorTook < 0 || bareTook < 0)
    {
      std::fprintf(stderr, "%s did not reach \"Menus started\"\n",
                   gameTook < 0     ? game.c_str()
                   : editorTook < 0 ? editor.c_str()
                                    : "the bare SDL program");
      std::filesystem::remove_all(base);
      return 1;
    }
    ours = std::min(ours, gameTook);
    editorBest = std::min(editorBest, editorTook);
    bare = std::min(bare, bareTook);
  }
  std::filesystem::remove_all(base);
  bench::PrintRatio("start-up to \"Menus started\" (wall time)", "bare SDL window", ours * 1e6, bare * 1e6);
  bench::PrintRatio("editor start-up to its main menu (wall time)", "bare SDL window", editorBest * 1e6,
                    bare * 1e6);
  return 0;
}
