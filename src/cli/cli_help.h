#pragma once
// The help of meltora-cli: the whole usage, one command's help, the version.
#include <string>
#include <string_view>
#include <vector>

namespace meltora {

// "usage : meltora-cli [OPTIONS] ..." of command, followed by a pointer to its help; the
// whole usage when command is not one.
std::string Usage_Of(std::string_view command);

// The usage to show after a usage error in args: that of the command named there, else the
// whole usage.
std::string Usage_For(const std::vector<std::string>& args);

// help, help COMMANDE: the text written on standard output; empty when COMMANDE is not one.
std::string Help_Text(const std::vector<std::string>& arguments);

// "meltora-cli " and the program's version.
std::string Version_Text();

}  // namespace meltora
