#pragma once

#include <string>

namespace fb {

// Replaces this process with the program `name` that lies beside its own executable, passing it
// the same arguments (argv[0] included). Returns only when that failed, with the reason.
std::string replaceWithSibling(const std::string& name, char** argv);

}  // namespace fb
