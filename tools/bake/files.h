// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& file);

// Makes the folder if need be. A reader sees the old file or the new one, never a part.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace bake
