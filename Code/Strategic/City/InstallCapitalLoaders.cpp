/*
 * Hands the start-up a callback that opens the capital loaders when it is called; the pool is
 * fetched at that moment, not when the callback is installed.
 */
#include "Strategic/City/InstallCapitalLoaders.h"

#include "App/GameLog.h"
#include "App/Startup/LoadCapitalLoaders.h"
#include "ImgLib/ImgLibPools.h"
#include "Strategic/City/CityLoaders.h"

void InstallCapitalLoaders()
{
  SetCapitalLoadersOpener(
      [](const std::string& images, const std::string& clips, const std::string& sounds)
      {
        return CityLoaders::Open([](const std::string& line) { WriteLog(line.c_str()); }, images.c_str(),
                                 clips.c_str(), sounds.c_str(), ImgLibPools::Get(ImgLibPools::kCapital));
      });
}
