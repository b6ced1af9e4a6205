#pragma once

// The screens of the sites a stack visits, opened from the map: the
// merchant's, the mage tower's, the mercenary camp's and the training
// camp's.
void InstallSiteScreens();
