// Keeps the textures of recent frames within a budget of bytes; the one unused for longest goes first.
#pragma once

#include "platform/result.h"
#include "platform/screen/bitmap.h"
#include "platform/screen/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// Room for four or five views with all that is in them.
inline constexpr std::size_t textureBudget = std::size_t{48} << 20;
// At most this much is made ahead at once.
inline constexpr std::size_t aheadBudget = std::size_t{8} << 20;

// Decoding that a texture cache does ahead, which the cache's thread or the frame that first needs it runs.
struct AheadJob {
    explicit AheadJob(std::function<Result<std::vector<Bitmap>>()> decode) : task(std::move(decode)) {}

    // Runs it unless another thread has begun it.
    void run() {
        if (!claimed.exchange(true)) task();
    }

    std::packaged_task<Result<std::vector<Bitmap>>()> task;
    std::atomic<bool> claimed = false;
};

// One thread that runs jobs in the order they come. On its end, the jobs not begun are dropped.
class AheadWorker {
public:
    AheadWorker() : thread_([this] { work(); }) {}
    ~AheadWorker() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    AheadWorker(const AheadWorker&) = delete;
    AheadWorker& operator=(const AheadWorker&) = delete;

    void add(std::shared_ptr<AheadJob> job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            const std::shared_ptr<AheadJob> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job->run();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<AheadJob>> jobs_;
    bool stopping_ = false;
    std::thread thread_; // last, so that it starts when the rest is ready
};

template <typename Texture>
class TextureCache {
public:
    using Upload = std::function<Result<Texture>(Bitmap)>;

    explicit TextureCache(Upload upload, std::size_t budget = textureBudget)
        : upload_(std::move(upload)), budget_(budget) {}

    // Makes what a frame lacks. The frame's own textures all stay, even beyond the budget.
    [[nodiscard]] std::optional<Failure> prepare(const Layers& layers) {
        ++frame_;
        for (const Layer& layer : layers) {
            if (const auto found = entries_.find(layer.recipe); found != entries_.end()) found->second.lastUse = frame_;
        }
        takeAhead(true, layers);
        made_.clear();
        std::size_t needed = 0;
        for (const Layer& layer : layers) {
            if (!entries_.contains(layer.recipe) &&
                std::ranges::find(made_, layer.recipe, &Layer::recipe) == made_.end()) {
                made_.push_back(layer);
                needed += bytesOf(layer.recipe);
            }
        }
        if (made_.empty()) return std::nullopt;
        makeRoom(needed);
        return load(made_);
    }

    // Begins to decode, on a thread of the cache's own, what later frames will need and the cache lacks, in the
    // order given. A frame that needs one of them waits for it, or decodes it itself if the thread has not begun it.
    void makeAhead(const Layers& layers) {
        if constexpr (hasThreads) startAhead(layers);
    }

    // Of a layer that has been prepared.
    const Texture& operator[](const Layer& layer) const { return entries_.at(layer.recipe).texture; }
    // The layers whose textures the last frame lacked.
    const Layers& made() const { return made_; }

private:
    // A picture to decode ahead. The stage may let its pictures go before the decoding is done, so it decodes a
    // copy. Whichever thread claims it first decodes it.
    struct Ahead {
        Layer layer;
        std::unique_ptr<stage::Picture> picture;
        std::vector<std::byte> bytes;
        std::shared_ptr<AheadJob> job;
        std::future<Result<std::vector<Bitmap>>> bitmap;
    };

    void startAhead(const Layers& layers) {
        takeAhead(false);
        std::size_t bytes = 0;
        for (const Ahead& ahead : ahead_) bytes += bytesOf(ahead.layer.recipe);
        for (const Layer& layer : layers) {
            if (layer.recipe.kind != Recipe::Kind::Picture || entries_.contains(layer.recipe) ||
                std::ranges::find(ahead_, layer.recipe, [](const Ahead& ahead) { return ahead.layer.recipe; }) !=
                    ahead_.end())
                continue;
            if ((bytes += bytesOf(layer.recipe)) > aheadBudget) return;
            Ahead& ahead = ahead_.emplace_back(Ahead{layer, std::make_unique<stage::Picture>(*layer.picture)});
            ahead.bytes.assign(layer.picture->webp.begin(), layer.picture->webp.end());
            ahead.picture->webp = ahead.bytes;
            ahead.layer.picture = ahead.picture.get();
            ahead.job = std::make_shared<AheadJob>([layer = ahead.layer] { return makeBitmaps({&layer, 1}); });
            ahead.bitmap = ahead.job->task.get_future();
            worker().add(ahead.job);
        }
    }

    // Keeps what has been decoded ahead: all that is done, and, waiting for it, all that this frame needs. A failure
    // is left for the frame that needs the picture to find.
    void takeAhead(bool waitForNeeded, const Layers& needed = {}) {
        std::erase_if(ahead_, [&](Ahead& ahead) {
            const bool wanted =
                waitForNeeded && std::ranges::find(needed, ahead.layer.recipe, &Layer::recipe) != needed.end();
            if (!wanted && ahead.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            ahead.job->run();
            auto bitmaps = ahead.bitmap.get();
            if (!bitmaps || entries_.contains(ahead.layer.recipe)) return true;
            makeRoom(bytesOf(ahead.layer.recipe));
            if (auto texture = upload_(std::move(bitmaps->front()))) {
                entries_.emplace(ahead.layer.recipe, Entry{std::move(*texture), frame_});
                bytes_ += bytesOf(ahead.layer.recipe);
            }
            return true;
        });
    }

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
    std::deque<Ahead> ahead_;
    std::unique_ptr<AheadWorker> worker_; // made at the first call for it, and stopped before `ahead_` goes

    AheadWorker& worker() {
        if (!worker_) worker_ = std::make_unique<AheadWorker>();
        return *worker_;
    }
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace platform
