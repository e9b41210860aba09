#pragma once

#include <string>

// $XDG_CONFIG_HOME when it holds an absolute path, else $HOME/.config;
// empty when neither is usable.
std::string XdgConfigHome();
