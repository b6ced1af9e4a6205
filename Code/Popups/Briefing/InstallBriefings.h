#pragma once

// Gives the game phase its two briefing pages: the opening one and the one
// called up again from the map. Called by InstallScreens.
void InstallBriefings();
