// Keeps the textures of recent frames within a budget of bytes; the one unused for longest goes first.
#pragma once

#include "platform/result.h"
#include "platform/screen/bitmap.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Room for four or five views with all that is in them.
inline constexpr std::size_t textureBudget = std::size_t{48} << 20;
// Pictures decoded ahead of their frames, at a time: enough for the next few frames of what plays, and few enough
// that those not shown after all cost little memory and no painting thread its core.
inline constexpr std::size_t mostForeseen = 4;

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
        if (auto failure = adoptForeseen()) return failure;
        std::size_t needed = 0;
        for (const Layer& layer : layers) {
            if (const auto found = entries_.find(layer.recipe); found != entries_.end()) {
                found->second.lastUse = frame_;
            } else if (foreseen_.contains(layer.recipe)) {
                // Half made already, so it is quicker to wait for it than to begin again.
                made_.push_back(layer);
                if (auto failure = adopt(std::move(foreseen_.extract(layer.recipe).mapped()))) return failure;
            } else if (std::ranges::find(made_, layer.recipe, &Layer::recipe) == made_.end()) {
                made_.push_back(layer);
                needed += bytesOf(layer.recipe);
            }
        }
        if (made_.empty()) return std::nullopt;
        makeRoom(needed);
        return load(made_);
    }

    // Begins to make, on other threads, textures that frames to come are likely to need, soonest first; keeps
    // those already made from being the next to go.
    void foresee(const Layers& layers) {
        for (const Layer& layer : layers) {
            if (const auto found = entries_.find(layer.recipe); found != entries_.end()) {
                found->second.lastUse = frame_;
            } else if (worthForeseeing(layer.recipe)) {
                foreseenBytes_ += bytesOf(layer.recipe);
                foreseen_.emplace(layer.recipe, Forecast::begin(layer));
            }
        }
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

    // A texture being decoded on a thread of its own, from a copy of the bytes, which the scene may let go first.
    struct Forecast {
        stage::Picture picture;
        std::vector<std::byte> bytes;
        Layer layer;
        std::future<Result<std::vector<Bitmap>>> bitmap;

        static std::unique_ptr<Forecast> begin(const Layer& layer) {
            auto forecast = std::make_unique<Forecast>(
                *layer.picture, std::vector(layer.picture->webp.begin(), layer.picture->webp.end()), layer);
            forecast->picture.webp = forecast->bytes;
            forecast->layer.picture = &forecast->picture;
            forecast->bitmap =
                std::async(std::launch::async, [layer = &forecast->layer] { return makeBitmaps(std::span(layer, 1)); });
            return forecast;
        }
    };

    // A guess never pushes out a texture that is in use.
    bool worthForeseeing(const Recipe& recipe) const {
        return recipe.kind == Recipe::Kind::Picture && foreseen_.size() < mostForeseen &&
               bytes_ + foreseenBytes_ + bytesOf(recipe) <= budget_ && !foreseen_.contains(recipe);
    }

    // Takes in the textures decoded ahead that are ready.
    std::optional<Failure> adoptForeseen() {
        for (auto forecast = foreseen_.begin(); forecast != foreseen_.end();) {
            if (forecast->second->bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++forecast;
                continue;
            }
            auto taken = std::move(forecast->second);
            forecast = foreseen_.erase(forecast);
            if (auto failure = adopt(std::move(taken))) return failure;
        }
        return std::nullopt;
    }

    std::optional<Failure> adopt(std::unique_ptr<Forecast> forecast) {
        auto bitmaps = forecast->bitmap.get();
        if (!bitmaps) return bitmaps.failure();
        const Recipe& recipe = forecast->layer.recipe;
        foreseenBytes_ -= bytesOf(recipe);
        makeRoom(bytesOf(recipe));
        auto texture = upload_(std::move(bitmaps->front()));
        if (!texture) return texture.failure();
        entries_.emplace(recipe, Entry{std::move(*texture), frame_});
        bytes_ += bytesOf(recipe);
        return std::nullopt;
    }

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
    std::map<Recipe, std::unique_ptr<Forecast>> foreseen_;
    Layers made_;
    std::size_t bytes_ = 0;
    std::size_t foreseenBytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace platform
