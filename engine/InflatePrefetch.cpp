#include "engine/InflatePrefetch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Zlib.h"

namespace pomarelle {

namespace {

// The worker inflates with InflateWhole itself, which must not wait for it.
thread_local bool onWorker = false;

struct Block {
    std::span<const std::uint8_t> Compressed;
    std::vector<std::uint8_t> Inflated;
    bool Done = false;
    bool Inflatable = false;
};

// One prefetch for the whole process. Entries are only added by Start and
// only removed by Release, so a pointer Find hands out stays put in between.
struct Prefetch {
    std::mutex Lock;
    std::condition_variable Progress;
    std::vector<Block> Blocks;
    std::thread Worker;
    std::atomic<bool> Stop{false};
    std::atomic<bool> Active{false}; // spares Find the lock when nothing was prefetched

    ~Prefetch() { End(); }

    void Run() {
        onWorker = true;
        for (Block& block : Blocks) {
            if (Stop) {
                break;
            }
            std::vector<std::uint8_t> bytes;
            bool inflatable = false;
            try {
                bytes = InflateWhole(block.Compressed);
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
        const std::lock_guard<std::mutex> hold(Lock);
        for (Block& block : Blocks) {
            block.Done = true; // skipped when stopped: inflated on demand
        }
        Progress.notify_all();
    }

    void End() {
        Stop = true;
        if (Worker.joinable()) {
            Worker.join();
        }
        Active = false;
        Blocks.clear();
        Blocks.shrink_to_fit();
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
    // The worker ends with the process at the latest; Release joins it.
    state.Worker = std::thread([&state] { state.Run(); });
}

const std::vector<std::uint8_t>* InflatePrefetch::Find(std::span<const std::uint8_t> block) {
    Prefetch& state = State();
    if (!state.Active || onWorker) {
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
