// Threads that answer the lines of a window together: the caller and threads - 1 workers, each
// taking the next index until none is left. The workers may start on a window while the caller
// does something else, such as writing the window before.
#ifndef TORNAL_BATCH_WORKER_POOL_H_
#define TORNAL_BATCH_WORKER_POOL_H_

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tornal {

class WorkerPool {
 public:
  // Requires: threads >= 1.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Calls task(i) once for every i in [0, count), on every thread, and returns when all are
  // done. task must not throw. Alone, the caller calls it straight, with no std::function
  // between.
  template <typename Task>
  void ForEach(std::size_t count, const Task& task) {
    if (workers_.empty()) {
      for (std::size_t i = 0; i < count; ++i) task(i);
      return;
    }
    Start(count, task);
    Join();
  }

  // Whether there are threads besides the caller's.
  bool Shared() const { return !workers_.empty(); }

  // Sets the workers on task(i) for every i in [0, count) and returns at once; Join ends the
  // round. task must not throw and must outlive the round. Requires: Shared(), no round running.
  void Start(std::size_t count, std::function<void(std::size_t)> task);
  // The caller takes the tasks left, then waits for the round's last. No round: returns.
  void Join();

 private:
  void Work();
  void TakeTasks();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  std::function<void(std::size_t)> task_;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t done_ = 0;
  std::uint64_t round_ = 0;
  bool running_ = false;
  bool stopping_ = false;
};

}  // namespace tornal

#endif  // TORNAL_BATCH_WORKER_POOL_H_
