#include "platform/toml_file.h"

#include <string>
#include <system_error>

namespace platform {
namespace {

// Many times what any of our files holds. The parser recurses at each dot of a key, and an endless one would crash it.
constexpr std::uintmax_t mostBytes = 32 << 10;

} // namespace

Result<toml::table> readToml(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return toml::table{};
    if (type != std::filesystem::file_type::regular) return Failure{"not a readable file"};
    if (std::filesystem::file_size(file, error) > mostBytes) return Failure{"the file is too large"};

    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& fault) {
        const auto line = fault.source().begin.line;
        return Failure{(line > 0 ? "line " + std::to_string(line) + ": " : "") + std::string(fault.description())};
    }
}

} // namespace platform
