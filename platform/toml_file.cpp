#include "platform/toml_file.h"

#include <string>
#include <system_error>

namespace platform {

Result<toml::table> readToml(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return toml::table{};
    if (type != std::filesystem::file_type::regular) return Failure{"not a readable file"};

    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& fault) {
        const auto line = fault.source().begin.line;
        return Failure{(line > 0 ? "line " + std::to_string(line) + ": " : "") + std::string(fault.description())};
    }
}

} // namespace platform
