// The settings program's reading of outside files: a settings file as it
// comes, loaded into the window's state (its name as the window shows it)
// and saved back (which rewrites it), then loaded again; and the same bytes as a game program whose version
// mark is looked for.
#include "Support/FuzzFiles.h"

#include "Config/Profile/CProfileFile.h"
#include "Config/Settings/CConfigSettings.h"
#include "Config/Settings/NameText.h"
#include "Config/Version/GameVersion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("Zorvath.ini", data, size);
  const CProfileFile file(path);
  const CConfigSettings settings(file);
  const SConfigState state = settings.Load();
  settings.Save(state);
  // What the window saved it shows again, but for the lists the save stopped
  // before.
  SConfigState again = settings.Load();
  again.scrollChoice = state.scrollChoice;
  again.opponentChoice = state.opponentChoice;
  if (state.playerChoice == SConfigState::kNoChoice)
    again.playerChoice = state.playerChoice;
  again.defPlayer = state.defPlayer;
  // The name as the window shows it comes back as the bytes it was.
  if (NameText::FromUtf8(NameText::ToUtf8(state.defPlayer)) != state.defPlayer)
    std::abort();
  if (!(again == state))
    std::abort();
  const std::string version = GameVersion::Read(zvfuzz::WriteScratchFile("zorvath", data, size));
  if (version.empty() || version.size() > GameVersion::kMaxLength)
    std::abort();
  return 0;
}
