// Which fonts this machine has. A missing one would be replaced by another without a word.
#pragma once

#include <string>

namespace bake {

bool fontInstalled(const std::string& family);

} // namespace bake
