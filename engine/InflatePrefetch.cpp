#include "engine/InflatePrefetch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Zlib.h"

namespace pomarelle {

namespace {

struct Block {
    std::span<const std::uint8_t> Compressed;
    std::vector<std::uint8_t> Inflated;
    bool Done = false;
    bool Inflatable = false;
};

// Workers inflating at once: the blocks that come first are wanted first,
// and one worker alone is slower than the code that waits for them.
std::size_t WorkerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores / 2, 1, 2);
}

// One prefetch for the whole process. Entries are only added by Start and
// only removed by Release, so a pointer Find hands out stays put in between.
// Each worker takes the next block nobody has taken, so blocks are done
// roughly in their order.
struct Prefetch {
    std::mutex Lock;
    std::condition_variable Progress;
    std::vector<Block> Blocks;
    std::vector<std::thread> Workers;
    std::atomic<std::size_t> Next{0};
    std::atomic<bool> Stop{false};
    std::atomic<bool> Active{false}; // spares Find the lock when nothing was prefetched

    ~Prefetch() { End(); }

    void Run() {
        for (std::size_t i = Next++; i < Blocks.size() && !Stop; i = Next++) {
            Block& block = Blocks[i];
            std::vector<std::uint8_t> bytes;
            bool inflatable = false;
            try {
                bytes = InflateWhole(block.Compressed, SIZE_MAX, ZlibCheck::BuiltIn);
                inflatable = true;
            } catch (...) {
                // Inflated again on demand, where the error is reported.
            }
            const std::lock_guard<std::mutex> hold(Lock);
            block.Inflated = std::move(bytes);
            block.Inflatable = inflatable;
            block.Done = true;
            Progress.notify_all();
        }
    }

    void End() {
        Stop = true;
        for (std::thread& worker : Workers) {
            worker.join();
        }
        Workers.clear();
        Active = false;
        Blocks.clear();
        Blocks.shrink_to_fit();
        Next = 0;
        Stop = false;
    }
};

Prefetch& State() {
    static Prefetch state;
    return state;
}

} // namespace

void InflatePrefetch::Start(std::vector<std::span<const std::uint8_t>> blocks) {
    Prefetch& state = State();
    state.End();
    for (const auto& compressed : blocks) {
        state.Blocks.push_back(Block{compressed, {}, false, false});
    }
    state.Active = true;
    // The workers end with the process at the latest; Release joins them.
    for (std::size_t i = 0; i < WorkerCount(); ++i) {
        state.Workers.emplace_back([&state] { state.Run(); });
    }
}

const std::vector<std::uint8_t>* InflatePrefetch::Find(std::span<const std::uint8_t> block) {
    Prefetch& state = State();
    if (!state.Active) {
        return nullptr;
    }
    std::unique_lock<std::mutex> hold(state.Lock);
    for (Block& entry : state.Blocks) {
        if (entry.Compressed.data() == block.data() && entry.Compressed.size() == block.size()) {
            state.Progress.wait(hold, [&entry] { return entry.Done; });
            return entry.Inflatable ? &entry.Inflated : nullptr;
        }
    }
    return nullptr;
}

void InflatePrefetch::Release() {
    State().End();
}

} // namespace pomarelle
