/*
 * Runs a task once for each index of a round, on the workers and on the thread that calls Join.
 * Start publishes a round, Join helps with it and waits until the last index is done, and the
 * destructor stops the workers. The counters and flags are shared under mutex_, while tasks run
 * outside it.
 */
#include "batch/worker_pool.h"

#include <utility>

namespace tornal {

WorkerPool::WorkerPool(int threads) {
  // Counting from 1 leaves a place for the thread in Join, which does all the work when threads is
  // 1.
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Start(std::size_t count, std::function<void(std::size_t)> task) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    task_ = std::move(task);
    count_ = count;
    next_ = 0;
    done_ = 0;
    ++round_;
    running_ = true;
  }
  started_.notify_all();
}

void WorkerPool::Join() {
  if (!running_) return;
  TakeTasks();
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return done_ == count_; });
  running_ = false;
}

// Each pass takes one index; the indices of a round run out, so the loop ends.
void WorkerPool::TakeTasks() {
  for (;;) {
    std::size_t i;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!running_ || next_ >= count_) return;
      i = next_++;
    }
    // The round's task stays until Join has seen every index done.
    task_(i);
    bool last;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      last = ++done_ == count_;
    }
    if (last) finished_.notify_all();
  }
}

void WorkerPool::Work() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Comparing rounds lets a worker that was busy during the notification still notice the new
      // round.
      started_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    TakeTasks();
  }
}

}  // namespace tornal
