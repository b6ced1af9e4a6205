// wavmake <list> <folder>: our sounds. Each line of the list that is neither
// blank nor a comment is "<NAME> <description>" (see Content/SoundSynth.h);
// the sound is written as <folder>/<NAME>.WAV, 22,050 Hz 16-bit, in stereo
// with --stereo. <folder>/sounds.list names them all for kydbpack --names.
#include "Content/Containers/KydbList.h"
#include "Content/Media/SoundSynth.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
  const bool stereo = argc == 4 && std::strcmp(argv[1], "--stereo") == 0;
  if (argc != 3 && !stereo)
  {
    std::fprintf(stderr, "usage: wavmake [--stereo] <list> <folder>\n");
    return 2;
  }
  const std::string list = argv[argc - 2];
  const std::string folder = argv[argc - 1];
  std::string error;
  std::ofstream names(folder + "/sounds.list", std::ios::trunc);
  const bool ok = ForEachListLine(
      list,
      [&](const std::string& text, std::string& reason)
      {
        std::istringstream words(text);
        std::string name;
        words >> name;
        std::string description;
        std::getline(words, description);
        std::vector<int16_t> samples;
        if (!SynthesizeSound(description, samples, reason))
          return false;
        if (stereo)
        {
          std::vector<int16_t> both;
          for (int16_t v : samples)
            both.insert(both.end(), {v, v});
          samples.swap(both);
        }
        names << name << ' ' << name << ".WAV\n";
        return WriteWavFile(folder + "/" + name + ".WAV", samples, kSynthRate, stereo ? 2 : 1, reason);
      },
      error);
  names.close();
  if (!ok || !names)
  {
    if (ok)
      error = "cannot write " + folder + "/sounds.list";
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
