#pragma once

// The screens of the sites a stack visits: the merchant's, the mage
// tower's, the mercenary camp's and the training camp's, opened from the
// map and when the server's visit command reaches the main view.
void InstallSiteScreens();
