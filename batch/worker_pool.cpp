#include "batch/worker_pool.h"

namespace tornal {

WorkerPool::WorkerPool(int threads) {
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

void WorkerPool::ForEachTogether(std::size_t count, const std::function<void(std::size_t)>& task) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    done_ = 0;
    ++round_;
  }
  started_.notify_all();
  TakeTasks();
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return done_ == count_; });
  task_ = nullptr;
}

// Each pass takes one index; the indices of a round run out, so the loop ends.
void WorkerPool::TakeTasks() {
  for (;;) {
    std::size_t i;
    const std::function<void(std::size_t)>* task;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (task_ == nullptr || next_ >= count_) return;
      i = next_++;
      task = task_;
    }
    (*task)(i);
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
      started_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    TakeTasks();
  }
}

}  // namespace tornal
