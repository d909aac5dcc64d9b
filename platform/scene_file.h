// The file that the bake writes for each scene: its tree and its pictures, with a checksum.
#pragma once

#include "platform/result.h"
#include "stage/scene.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform {

using SharedScene = std::shared_ptr<const stage::Scene>;

std::vector<std::byte> packScene(const stage::Scene& scene);

// The scene's pictures point into `bytes`, which `storage` keeps alive. Damaged bytes are a failure.
Result<SharedScene> unpackScene(std::span<const std::byte> bytes, std::shared_ptr<const void> storage);

Result<SharedScene> loadScene(const std::filesystem::path& file);

} // namespace platform
