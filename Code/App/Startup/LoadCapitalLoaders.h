#pragma once

#include <functional>
#include <string>

// The capital screen's loaders: its pictures ("capital.dbi"), the clips of
// its moving layers ("capital.ff") and their sounds ("capital.wdb"). The
// screens that own the loaders give the opener (the strategic screens'
// installer); the application opens them once at start-up.
using CapitalLoadersOpener =
    std::function<bool(const std::string& images, const std::string& clips, const std::string& sounds)>;
void SetCapitalLoadersOpener(CapitalLoadersOpener opener);

// Opens "capital.dbi" of the first picture folder, "capital.ff" of the
// second and "capital.wdb" of the sound folder; a failure is logged (and
// shown when asked) as "CityLoaders: Error initializing capitals" with the
// three paths. Without an opener there is nothing to open: true.
bool LoadCapitalLoaders(const char* imgs1, const char* imgs2, const char* sounds2, bool show);
