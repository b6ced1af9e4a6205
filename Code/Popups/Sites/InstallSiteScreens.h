#pragma once

// The screens of the sites a stack visits, opened from the map: the
// merchant's so far.
void InstallSiteScreens();
