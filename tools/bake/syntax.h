// The small notations inside attributes: lists of numbers, transforms, frame ranges and key poses.
#pragma once

#include "platform/result.h"
#include "stage/scene.h"

#include <string_view>
#include <vector>

namespace bake {

using platform::Failure;
using platform::Result;

// The pieces between any of the separators, without empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

Result<std::vector<float>> parseNumbers(std::string_view text);
Result<float> parseNumber(std::string_view text);
Result<stage::Matrix> parseTransform(std::string_view text);

// `frames` is how many the clip has.
Result<stage::FrameSet> parseFrames(std::string_view text, int frames);
Result<std::vector<stage::Key>> parseKeys(std::string_view text, int frames);

// The frames from `first` to `last`.
stage::FrameSet frameRange(int first, int last);

} // namespace bake
