/*
 * Lets the code that owns the capital loaders register a function that start-up calls later. This
 * keeps start-up independent of the screens: the opener must be set before LoadCapitalLoaders
 * runs, or the step succeeds without opening anything.
 */
#include "App/Startup/LoadCapitalLoaders.h"

#include "App/Startup/StartupErrors.h"
#include "Base/Settings/SettingsPaths.h"

#include <cstdio>
#include <utility>

namespace
{
CapitalLoadersOpener& CapitalOpener()
{
  // Created at the first call, so an opener can be set even while other static objects are still
  // being built.
  static CapitalLoadersOpener opener;
  return opener;
}
} // namespace

void SetCapitalLoadersOpener(CapitalLoadersOpener opener)
{
  CapitalOpener() = std::move(opener);
}

bool LoadCapitalLoaders(const char* imgs1, const char* imgs2, const char* sounds2, bool show)
{
  if (!CapitalOpener())
    return true;
  const std::string images = ComposePath(imgs1, "capital.dbi");
  const std::string clips = ComposePath(imgs2, "capital.ff");
  const std::string sounds = ComposePath(sounds2, "capital.wdb");
  if (CapitalOpener()(images, clips, sounds))
    return true;
  char text[1024];
  std::snprintf(text, sizeof text, "CityLoaders: Error initializing capitals\n\t %s\n\t %s\n\t %s",
                images.c_str(), clips.c_str(), sounds.c_str());
  LogError(text, show);
  return false;
}
