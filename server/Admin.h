#pragma once
// Operator commands, run against the store directly (the server may be running meanwhile):
//   admin title-set KEY FILE    title data KEY = the text of FILE
//   admin content-put KEY FILE  FILE becomes downloadable content under KEY
//   admin players               one line per player
//   admin ban ID                bans a player and ends its session
//   admin stats                 counts of what the store holds
#include <string>
#include <vector>

#include "ServerOptions.h"

namespace sfserver {

int RunAdmin(const ServerOptions& options, const std::vector<std::string>& words);

}  // namespace sfserver
