/*
 * Reads files whole, and replaces them by way of a draft that is renamed over the target.
 */
#include "tools/bake/files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Beside the target, so the rename stays within one file system; the random ending keeps
    // simultaneous writers apart.
    const std::filesystem::path draft = file.string() + '.' + std::to_string(std::random_device{}());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closed before the check, as buffered bytes may fail only now.
    out.close();
    if (out) std::filesystem::rename(draft, file, error);
    const bool replaced = out && !error;
    if (!replaced) std::filesystem::remove(draft, error);
    return replaced;
}

} // namespace bake
