// Keeps the textures of recent frames within a budget of bytes; the one unused for longest goes first.
#pragma once

#include "platform/result.h"
#include "platform/screen/bitmap.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace platform {

// Room for four or five views with all that is in them.
inline constexpr std::size_t textureBudget = std::size_t{48} << 20;

template <typename Texture>
class TextureCache {
public:
    using Upload = std::function<Result<Texture>(Bitmap)>;

    explicit TextureCache(Upload upload, std::size_t budget = textureBudget)
        : upload_(std::move(upload)), budget_(budget) {}

    // Makes what a frame lacks. The frame's own textures all stay, even beyond the budget.
    [[nodiscard]] std::optional<Failure> prepare(const Layers& layers) {
        ++frame_;
        made_.clear();
        std::size_t needed = 0;
        for (const Layer& layer : layers) {
            if (const auto found = entries_.find(layer.recipe); found != entries_.end()) {
                found->second.lastUse = frame_;
            } else if (std::ranges::find(made_, layer.recipe, &Layer::recipe) == made_.end()) {
                made_.push_back(layer);
                needed += bytesOf(layer.recipe);
            }
        }
        if (made_.empty()) return std::nullopt;
        makeRoom(needed);
        return load(made_);
    }

    // Of a layer that has been prepared.
    const Texture& operator[](const Layer& layer) const { return entries_.at(layer.recipe).texture; }
    // The layers whose textures the last frame lacked.
    const Layers& made() const { return made_; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUse = 0;
    };

    static std::size_t bytesOf(const Recipe& recipe) { return recipe.area() * sizeof(std::uint32_t); }

    void makeRoom(std::size_t needed) {
        while (!entries_.empty() && bytes_ + needed > budget_) {
            const auto oldest =
                std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
            if (oldest->second.lastUse == frame_) return;
            bytes_ -= bytesOf(oldest->first);
            entries_.erase(oldest);
        }
    }

    std::optional<Failure> load(Layers layers) {
        // With the largest begun first, the threads finish together.
        std::ranges::sort(layers, std::greater{}, [](const Layer& layer) { return layer.recipe.area(); });
        auto bitmaps = makeBitmaps(layers);
        if (!bitmaps) return bitmaps.failure();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            auto texture = upload_(std::move((*bitmaps)[i]));
            if (!texture) return texture.failure();
            entries_.emplace(layers[i].recipe, Entry{std::move(*texture), frame_});
            bytes_ += bytesOf(layers[i].recipe);
        }
        return std::nullopt;
    }

    Upload upload_;
    std::size_t budget_;
    std::map<Recipe, Entry> entries_;
    Layers made_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace platform
