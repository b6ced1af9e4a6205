#include "MenuScene.h"

#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Client/Session/CKelClient.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Start/CGameMenus.h"
#include "TestFiles.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace zvmenus
{
namespace fs = std::filesystem;

namespace
{
// Under the sanitizers the same work costs a share that no fixed factor
// gives (their checks slow our code, not the X and GL libraries beside it):
// the players' build holds the game to 5% of a core, the sanitizers' tree to
// a bound that its slower drawing stays well under while a loop that polls
// without waiting takes a whole core in either. The map's animations cost
// the sanitizers' tree about 40% of a core on a quiet machine and over half
// on a loaded one, so its bound is three quarters.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_MENU_SCENE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_MENU_SCENE_SANITIZED 1
#endif
#ifdef ZV_MENU_SCENE_SANITIZED
constexpr double kMenuSceneIdleShare = 0.75;
#else
constexpr double kMenuSceneIdleShare = 0.05;
#endif

// The scenes' ports: below 32768, where the system's range for the local
// ends of outgoing connections begins.
constexpr int kScenePortFirst = 20000;
constexpr int kScenePortEnd = 32000;

// A lock on the port's own file in the machine's temporary folder, held by
// this process alone (not by the programs it starts) until it ends; -1 when
// another process holds it.
int LockScenePort(const fs::path& folder, int port)
{
  const std::string path = (folder / std::to_string(port)).string();
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0)
    return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0)
  {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether a game could listen on the port now, as the game's own listener
// binds it.
bool ScenePortIsFree(int port)
{
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool free = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return free;
}
}

CMenuScene::CMenuScene(const std::string& exeFolder, const std::string& work, const std::string& prefix)
    : SceneKit(work), m_prefix(prefix)
{
  const fs::path exe = fs::path(work) / "EXE";
  fs::create_directories(exe);
  fs::create_directories(fs::path(work) / "Scenarios");
  fs::remove_all(GetSaveFolder());
  fs::create_directories(GetSaveFolder());
  std::istringstream in(zvtest::SettingsForCopy(fs::path(exeFolder) / "Zorvath.ini"));
  std::ofstream out(exe / "Zorvath.ini");
  std::string line;
  while (std::getline(in, line))
  {
    if (line.rfind("scenarios=", 0) == 0)
      line = "scenarios=" + (fs::path(work) / "Scenarios").string();
    else if (line.rfind("savegame=", 0) == 0)
      line = "savegame=" + GetSaveFolder();
    out << line << "\n";
  }
  std::ofstream(exe / "Zorvath.log").close();
  m_exe = exe.string() + "/";
}

bool CMenuScene::SetLanguage(int language) const
{
  return SetSetting("Language", std::to_string(language));
}

std::string CMenuScene::GetSetting(const std::string& key) const
{
  std::ifstream in(fs::path(m_exe) / "Zorvath.ini");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + "=", 0) == 0)
      return line.substr(key.size() + 1);
  return "";
}

bool CMenuScene::SetSetting(const std::string& key, const std::string& value) const
{
  const fs::path path = fs::path(m_exe) / "Zorvath.ini";
  std::ifstream in(path);
  std::string text;
  std::string line;
  bool set = false;
  while (std::getline(in, line))
  {
    if (line.rfind(key + "=", 0) == 0)
    {
      line = key + "=" + value;
      set = true;
    }
    text += line + "\n";
  }
  in.close();
  std::ofstream(path) << text;
  return set;
}

namespace
{
// The frames a clip moved on while it was watched, told from its frame
// number at every step of the script (the steps come more often than the
// clip's frames).
struct ClipWatch
{
  int last = -1;
  long advanced = 0;

  void Look(const CSmackAnim* clip)
  {
    if (clip == nullptr || clip->GetFrameCount() <= 0)
      return;
    const int frame = clip->GetFrame();
    if (last >= 0)
      advanced += (frame - last + clip->GetFrameCount()) % clip->GetFrameCount();
    last = frame;
  }
};

// Fails the scene when the clip moved on faster than its frame time allows
// or stood nearly still over the seconds watched.
void CheckClipPace(CMenuScene& scene, const std::string& where, const CSmackAnim* clip, long advanced,
                   double seconds)
{
  if (clip == nullptr || clip->GetFrameTime() == 0)
  {
    scene.Fail("no clip moves at " + where);
    return;
  }
  const double expected = seconds * 1000.0 / clip->GetFrameTime();
  std::printf("clip at %s: %ld frames in %.1f s, %.1f at its frame time of %u ms\n", where.c_str(), advanced,
              seconds, expected, clip->GetFrameTime());
  // A loaded machine may make it late (it then paces on from where it is),
  // never early; a third of its frames still tells a clip that moves from
  // one that waits for input.
  if (advanced > expected + 2.0 || advanced * 3.0 < expected)
    scene.Fail("the clip at " + where + " showed " + std::to_string(advanced) +
               " frames where its frame time gives " + std::to_string(static_cast<long>(expected)));
}
} // namespace

zvtest::LoopScript::Step MeasureIdleCpu(CMenuScene& scene, zvtest::LoopScript& script,
                                        const std::string& where, std::function<bool()> ready,
                                        std::function<CSmackAnim*()> clip)
{
  struct Meter
  {
    bool running = false;
    std::clock_t cpu = 0;
    std::chrono::steady_clock::time_point wall;
    ClipWatch watch;
  };
  auto meter = std::make_shared<Meter>();
  return [&scene, &script, where, ready = std::move(ready), clip = std::move(clip), meter]
  {
    constexpr auto kSpan = std::chrono::seconds(3);
    if (!meter->running)
    {
      // Settled first: what the screen's opening still draws is not idling.
      if (script.StepAge() < 1500 || !ready())
        return false;
      meter->running = true;
      meter->cpu = std::clock();
      meter->wall = std::chrono::steady_clock::now();
      if (clip)
        meter->watch.Look(clip());
      return false;
    }
    if (clip)
      meter->watch.Look(clip());
    const auto span = std::chrono::steady_clock::now() - meter->wall;
    if (span < kSpan)
      return false;
    const double seconds = std::chrono::duration<double>(span).count();
    if (clip)
      CheckClipPace(scene, where, clip(), meter->watch.advanced, seconds);
    const double share = static_cast<double>(std::clock() - meter->cpu) / CLOCKS_PER_SEC / seconds;
    std::printf("idle at %s: %.1f%% of a core (at most %.0f%% in this build)\n", where.c_str(), share * 100.0,
                kMenuSceneIdleShare * 100.0);
    if (share > kMenuSceneIdleShare)
      scene.Fail("idle at " + where + " the game used " +
                 std::to_string(static_cast<int>(share * 100.0 + 0.5)) + "% of a core");
    return true;
  };
}

void CMenuScene::CheckLanguage(int language)
{
  if (CKelmora::GetInstance().GetSettings().GetLanguage() != language)
    Fail("the game does not run in language " + std::to_string(language));
}

int LanguageArgument(int argc, char** argv)
{
  if (argc < 4)
    return 0;
  const std::string text = argv[3];
  return text == "0" || text == "1" || text == "2" ? text[0] - '0' : -1;
}

std::string LanguagePrefix(const std::string& prefix, int language)
{
  const char* const tags[] = {"", "fr-", "de-"};
  return language >= 1 && language <= 2 ? prefix + tags[language] : prefix;
}

void CMenuScene::Click(CMenuBase* menu, const char* control)
{
  CDialogInterf* dialog = menu != nullptr ? menu->GetDialog() : nullptr;
  if (dialog == nullptr || dialog->FindControl(control) == nullptr)
  {
    Fail(std::string("no control ") + control);
    return;
  }
  SceneKit::Click(CentreOf(dialog, control));
}

void CMenuScene::TypeInto(CMenuBase* menu, const char* control, const char* text)
{
  Click(menu, control);
  for (int i = 0; i < 64; ++i)
  {
    zvtest::PushKey(true, SDLK_BACKSPACE);
    zvtest::PushKey(false, SDLK_BACKSPACE);
  }
  zvtest::PushText(text);
}

int CMenuScene::Finish(int runCode, const std::string& gaveUp) const
{
  const int status = SceneKit::Finish(gaveUp, m_prefix);
  return runCode == 0 ? status : 1;
}

CMenuScreens* Screens()
{
  auto* menus = dynamic_cast<CGameMenus*>(CKelmora::GetInstance().GetMenuPhase());
  return menus != nullptr ? &menus->GetScreens() : nullptr;
}

CPhaseGame* GamePhase()
{
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  CKelClient* client = network != nullptr ? network->GetClient() : nullptr;
  return client != nullptr ? dynamic_cast<CPhaseGame*>(client->GetPhase()) : nullptr;
}

std::string EditText(CMenuBase* menu, const char* control)
{
  auto* edit = menu != nullptr && menu->GetDialog() != nullptr
                   ? dynamic_cast<CEditBoxInterf*>(menu->GetDialog()->FindControl(control))
                   : nullptr;
  return edit != nullptr && edit->GetText() != nullptr ? edit->GetText() : "";
}

CMenuLobby* LobbyOfTwo()
{
  CMenuLobby* lobby = Shown<CMenuLobby>(21);
  if (lobby == nullptr)
    return nullptr;
  int players = 0;
  for (const CMenuLobby::Slot& slot : lobby->GetPlayers())
    players += slot.free || slot.client == 0 ? 0 : 1;
  return players >= 2 ? lobby : nullptr;
}

pid_t StartProcess(const std::vector<std::string>& arguments)
{
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0)
  {
    // The game blocks its end signals for the thread that waits for them;
    // the other run (and its X server) must hear them again.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int ReserveScenePorts(int count)
{
  const fs::path folder = fs::temp_directory_path() / "zorvath-scene-ports";
  std::error_code failed;
  fs::create_directories(folder, failed);
  fs::permissions(folder, fs::perms::all, failed);
  const int span = kScenePortEnd - kScenePortFirst - count;
  // Runs started together begin their search at different places.
  for (int tried = 0; count > 0 && tried < span; ++tried)
  {
    const int first = kScenePortFirst + static_cast<int>((getpid() + tried) % span);
    std::vector<int> locks;
    bool reserved = true;
    for (int port = first; reserved && port < first + count; ++port)
    {
      const int lock = LockScenePort(folder, port);
      if (lock >= 0)
        locks.push_back(lock);
      reserved = lock >= 0 && ScenePortIsFree(port);
    }
    if (reserved)
      return first; // the locks stay held until the process ends
    for (const int lock : locks)
      close(lock);
  }
  return -1;
}

void AddTwoRunEndSteps(zvtest::LoopScript& script, bool host, const pid_t& other, int& otherStatus)
{
  if (host)
    script.Add("the other player's run ends",
               [&other, &otherStatus]
               {
                 int status = 0;
                 if (waitpid(other, &status, WNOHANG) != other)
                   return false;
                 otherStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                 return true;
               });
  script.Add("the game ends",
             []
             {
               CKelmora::GetInstance().Quit();
               return true;
             });
}

void CheckOtherRun(CMenuScene& scene, bool host, pid_t other, int otherStatus)
{
  if (!host)
    return;
  if (other > 0 && otherStatus < 0)
  {
    int status = 0;
    if (waitpid(other, &status, 0) == other)
      otherStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }
  if (otherStatus != 0)
    scene.Fail("the joining player's run ended with " + std::to_string(otherStatus));
}

void AddBackToMainMenuSteps(CMenuScene& scene, zvtest::LoopScript& script, const std::string& prefix)
{
  script.Add(prefix + "the game is left for the menus",
             []
             {
               if (GamePhase() == nullptr)
                 return false;
               CKelmora::GetInstance().ReturnToMenus();
               return true;
             });
  script.Add(prefix + "the main menu stands on its own dialog and palette; single play",
             [&scene, &script, prefix]
             {
               CMenuBase* menu = Shown<CMenuBase>(2);
               if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
                 return false;
               if (CKelmora::GetInstance().IsInterfPaletteSet())
                 scene.Fail(prefix + "the main menu has the game's palette");
               scene.Shoot(prefix + "main-menu");
               scene.ExpectNoBlackBox(prefix + "main-menu");
               scene.Click(menu, "BTN_SINGLE");
               return true;
             });
}

void AddSingleSkirmishSteps(CMenuScene& scene, zvtest::LoopScript& script, const std::string& prefix)
{
  const auto click = [&scene, &script](std::uint32_t state, const char* control)
  {
    return [&scene, &script, state, control]
    {
      CMenuBase* menu = Shown<CMenuBase>(state);
      if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
        return false;
      scene.Click(menu, control);
      return true;
    };
  };
  script.Add(prefix + "the single-play menu, new skirmish", click(4, "BTN_NEW_SKIRMISH"));
  script.Add(prefix + "the new skirmish, the first sample scenario", click(8, "BTN_LOAD"));
  script.Add(prefix + "the race offered",
             [&scene, &script]
             {
               CMenuRace* race = Shown<CMenuRace>(10);
               if (race == nullptr || !race->GetTurntable().IsShowingRace() || !CMenuScene::Presented() ||
                   script.StepAge() < 300)
                 return false;
               scene.Click(race, "BTN_CONTINUE");
               return true;
             });
  script.Add(prefix + "the lord offered", click(21, "BTN_CONTINUE"));
  script.Add(prefix + "the single-play game's map",
             [&scene, &script, prefix]
             {
               CPhaseGame* phase = GamePhase();
               CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
               if (phase == nullptr || phase->GetCurrentScreen() == nullptr || network == nullptr ||
                   network->IsNetworkGame() || !CMenuScene::Presented() || script.StepAge() < 1500)
                 return false;
               return scene.Shoot(prefix + "single-game");
             });
}
}
