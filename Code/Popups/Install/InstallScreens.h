#pragma once

#include "App/Screens/ScreenKind.h"

#include <initializer_list>

// Gives ScreenMakers the maker of every screen of the game, the start-up
// the capitals' loaders and the phases the encyclopedia's opener: the
// program calls it once at start, before the game initialises, after the
// menus (which make the wait screen) are installed.
void InstallScreens();
// The same for a program that stages a part of the game (the scene
// programs): only the makers of the kinds named, the capitals' loaders
// with the strategic map, no encyclopedia. Makers installed before stay.
void InstallScreens(std::initializer_list<ScreenKind> only);
