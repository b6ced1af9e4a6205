#pragma once

// Gives the start-up the opener of the capital screen's loaders: the
// program's capital pictures, clips and sounds, in the pool "Capital", with
// their errors written to the game's log.
void InstallCapitalLoaders();
